// Terms shown to the player, looked up by key in the current language's file
// (<folder>/<language>.json, one JSON object of key to text), with {0}, {1} formats through fmt.
#pragma once

#include <fmt/args.h>
#include <fmt/format.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace gravetap::engine {

class Localisation {
public:
    static constexpr std::string_view DefaultLanguage = "English";

    /// No terms: every lookup answers with its key.
    Localisation() = default;
    /// A language whose terms are given, for tests and tools.
    Localisation(std::string language, std::unordered_map<std::string, std::string> terms)
        : _language(std::move(language)), _terms(std::move(terms)) {}

    /// Reads `language` from `folder`. A missing or broken file is logged and leaves the language
    /// without terms, so the game shows keys instead of stopping.
    [[nodiscard]] static Localisation Load(const std::filesystem::path& folder,
                                           std::string_view language = DefaultLanguage);

    [[nodiscard]] const std::string& CurrentLanguage() const noexcept { return _language; }
    /// The languages of the folder this was loaded from: the names of its .json files, sorted.
    [[nodiscard]] std::vector<std::string> Languages() const;
    /// Switches to one of Languages(). Any other name (a typo, a path) is logged and refused, and
    /// the current language stays.
    bool SetLanguage(std::string_view language);
    [[nodiscard]] bool HasTerm(std::string_view key) const;
    /// The term, or the key itself when the language has none (logged).
    [[nodiscard]] std::string GetTerm(std::string_view key) const;

    /// The term with its {0}, {1}, ... replaced by `args`; a term whose format does not fit the
    /// arguments is logged and shown unformatted.
    template <typename... Args>
    [[nodiscard]] std::string Format(std::string_view key, const Args&... args) const {
        std::string term = GetTerm(key);
        fmt::dynamic_format_arg_store<fmt::format_context> store;
        (store.push_back(args), ...);
        return FormatStored(key, std::move(term), store);
    }

private:
    [[nodiscard]] static Localisation ReadTerms(const std::filesystem::path& folder, std::string_view language);
    [[nodiscard]] static std::string FormatStored(std::string_view key, std::string term,
                                                  const fmt::dynamic_format_arg_store<fmt::format_context>& store);

    std::filesystem::path _folder;
    std::string _language;
    std::unordered_map<std::string, std::string> _terms;
};

}  // namespace gravetap::engine
