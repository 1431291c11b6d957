// The shipped languages are complete: every English term exists in each of them and keeps every
// argument the English text formats, so no player sees a key or loses a number.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <string>

#include "app/ShippedData.h"
#include "engine/files/Files.h"
#include "engine/localisation/Localisation.h"

namespace gravetap::engine {
namespace {

// A missing file gives a null value, which the callers' is_object checks turn into a failure that
// names the language. Text that is not valid JSON throws from parse and fails the test.
nlohmann::json ReadLanguage(const std::string& language) {
    const auto text = Files::ReadAll(app::ShippedDataDir() / "i18n" / (language + ".json"));
    return text ? nlohmann::json::parse(*text) : nlohmann::json();
}

std::set<std::string> Placeholders(const std::string& text) {
    // A digit must follow the opening brace, and the match runs to the first closing one, so a
    // format such as ":00" stays part of the placeholder. Static, so the pattern is compiled once.
    static const std::regex placeholder(R"(\{[0-9]+[^}]*\})");
    std::set<std::string> found;
    for (auto match = std::sregex_iterator(text.begin(), text.end(), placeholder); match != std::sregex_iterator();
         ++match) {
        found.insert(match->str());
    }
    return found;
}

TEST(LanguageFiles, AtLeastThreeLanguagesShipAndEachTranslatesEveryEnglishTermWithItsArguments) {
    const Localisation english = Localisation::Load(app::ShippedDataDir() / "i18n");
    const std::vector<std::string> languages = english.Languages();
    ASSERT_GE(languages.size(), 3U);
    const nlohmann::json englishTerms = ReadLanguage("English");
    ASSERT_TRUE(englishTerms.is_object());
    for (const std::string& language : languages) {
        const nlohmann::json terms = ReadLanguage(language);
        ASSERT_TRUE(terms.is_object()) << language;
        for (const auto& [key, text] : englishTerms.items()) {
            // Must stop the test at once: reading a key that is absent from a const object is
            // undefined, and get would throw on a value that is not a string.
            ASSERT_TRUE(terms.contains(key) && terms[key].is_string()) << language << " lacks " << key;
            const std::string translated = terms[key].get<std::string>();
            EXPECT_FALSE(translated.empty()) << language << " " << key;
            for (const std::string& argument : Placeholders(text.get<std::string>())) {
                // The placeholder has to appear exactly as in English, format included: "{1}" in
                // place of "{1:00}" fails. Its position in the sentence is free.
                EXPECT_NE(translated.find(argument), std::string::npos)
                    << language << " " << key << " drops " << argument;
            }
        }
        // Every English key was found above, so equal sizes mean that the two sets of keys are the
        // same.
        EXPECT_EQ(terms.size(), englishTerms.size()) << language << " has terms English does not";
    }
}

TEST(LanguageFiles, PlaceholdersAreFoundWithTheirFormats) {
    EXPECT_EQ(Placeholders("{0} of {1:00} and {}"), (std::set<std::string>{"{0}", "{1:00}"}));
}

}  // namespace
}  // namespace gravetap::engine
