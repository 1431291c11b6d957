// Loading a language file and formatting its terms. Failures never stop the game: a player who sees
// a key instead of a sentence can still play.
#include "engine/localisation/Localisation.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/files/Files.h"
#include "engine/logging/Log.h"

namespace gravetap::engine {

Localisation Localisation::Load(const std::filesystem::path& folder, std::string_view language) {
    Localisation loaded = ReadTerms(folder, language);
    // ReadTerms leaves the folder empty in what it returns. Without this line Languages() would
    // find nothing to list and SetLanguage would refuse every name.
    loaded._folder = folder;
    return loaded;
}

std::vector<std::string> Localisation::Languages() const {
    std::vector<std::string> languages;
    // Taking the error code makes a folder that cannot be opened give an empty list instead of an
    // exception.
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(_folder, error)) {
        // The match is case-sensitive: "English.json" gives "English", while "English.JSON" is
        // passed over, as is a directory with a matching name.
        if (entry.path().extension() == ".json" && entry.is_regular_file(error)) {
            languages.push_back(entry.path().stem().string());
        }
    }
    // Directory order is unspecified, so sorting keeps the list the same from run to run.
    std::ranges::sort(languages);
    return languages;
}

bool Localisation::SetLanguage(std::string_view language) {
    // Only a name listed in the folder: a saved or typed name never becomes a path of its own.
    const std::vector<std::string> languages = Languages();
    if (std::ranges::find(languages, language) == languages.end()) {
        Log::Error("Localisation: no language \"{}\" in {}; {} stays", language, _folder.string(), _language);
        return false;
    }
    // True means the name was listed, not that its terms loaded: an unreadable file still
    // switches, to a language without terms. Only the name and terms are taken over, because the
    // loaded object has no folder.
    Localisation loaded = ReadTerms(_folder, language);
    _language = std::move(loaded._language);
    _terms = std::move(loaded._terms);
    return true;
}

Localisation Localisation::ReadTerms(const std::filesystem::path& folder, std::string_view language) {
    const std::filesystem::path file = folder / (std::string(language) + ".json");
    std::unordered_map<std::string, std::string> terms;
    const std::optional<std::string> text = Files::ReadAll(file);
    if (!text) {
        Log::Error("Localisation: no terms for {}: cannot read {}", language, file.string());
        return Localisation(std::string(language), std::move(terms));
    }
    try {
        const nlohmann::json parsed = nlohmann::json::parse(*text);
        if (!parsed.is_object()) {
            // Caught below, so a file holding, say, an array ends like a malformed one: logged,
            // with no terms.
            throw std::runtime_error("the file is not a JSON object of terms");
        }
        for (const auto& [key, value] : parsed.items()) {
            if (value.is_string()) {
                terms.emplace(key, value.get<std::string>());
            } else {
                Log::Error("Localisation: {}: term \"{}\" is not a text; left out", file.string(), key);
            }
        }
    } catch (const std::exception& error) {
        Log::Error("Localisation: no terms for {}: {}: {}", language, file.string(), error.what());
        // Whatever was gathered before the exception goes too, so a failed read never leaves part
        // of a language.
        terms.clear();
    }
    return Localisation(std::string(language), std::move(terms));
}

// Unlike GetTerm, this logs nothing when the key is absent.
bool Localisation::HasTerm(std::string_view key) const {
    return _terms.contains(std::string(key));
}

std::string Localisation::GetTerm(std::string_view key) const {
    const auto found = _terms.find(std::string(key));
    if (found == _terms.end()) {
        Log::Warn("Localisation: {} has no term \"{}\"", _language, key);
        return std::string(key);
    }
    return found->second;
}

// Formats are checked only here, at run time: "Wave {0} of {1}" given one argument throws inside
// fmt and comes back with its braces. Surplus arguments are ignored.
std::string Localisation::FormatStored(std::string_view key, std::string term,
                                       const fmt::dynamic_format_arg_store<fmt::format_context>& store) {
    try {
        return fmt::vformat(term, store);
    } catch (const fmt::format_error& error) {
        Log::Error("Localisation: term \"{}\" does not format: {}", key, error.what());
        return term;
    }
}

}  // namespace gravetap::engine
