// Terms by key from a language file, {0} formats, and the keys shown instead of stopping the game
// when a file, a term or a format is wrong.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/ShippedData.h"
#include "engine/files/Files.h"
#include "engine/localisation/Localisation.h"
#include "engine/ui/TextLabel.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace gravetap::engine {
namespace {

TEST(Localisation, TheShippedEnglishTermsLoadAndFormatTheirArguments) {
    const Localisation english = Localisation::Load(app::ShippedDataDir() / "i18n");
    EXPECT_EQ(english.CurrentLanguage(), "English");
    // Checked first because a missing term is shown as its key, which would make the comparison
    // below fail with a less clear message.
    ASSERT_TRUE(english.HasTerm("BarricadeBrokenWindowText"));
    EXPECT_EQ(english.Format("BarricadeBrokenWindowText", 7), "The barricades fell! Waves taken back: 7");
}

TEST(Localisation, PositionalArgumentsMayComeInAnyOrder) {
    const Localisation terms("English", {{"Pair", "{1} before {0}"}, {"Plain", "no arguments"}});
    // The numbers count the arguments from zero: "a" is {0} and 42.5 is {1}, whatever their order
    // in the text.
    EXPECT_EQ(terms.Format("Pair", "a", 42.5), "42.5 before a");
    EXPECT_EQ(terms.Format("Plain", 3), "no arguments") << "extra arguments are ignored";
    EXPECT_EQ(terms.GetTerm("Plain"), "no arguments");
}

TEST(Localisation, WhatIsMissingOrBrokenIsReportedAndTheKeyOrTheTermShownInstead) {
    // Has to exist before the lookups below, whose warnings it collects.
    const tests::LogCapture log(spdlog::level::warn);
    const Localisation terms("English", {{"TooMany", "{0} and {1}"}});
    EXPECT_EQ(terms.GetTerm("Unknown"), "Unknown");
    // The term is left whole, not half filled as "1 and {1}".
    EXPECT_EQ(terms.Format("TooMany", 1), "{0} and {1}") << "a format short of arguments is shown as written";
    EXPECT_NE(log.Text().find("Unknown"), std::string::npos);
    EXPECT_NE(log.Text().find("TooMany"), std::string::npos);

    tests::TempFolder folder;
    // Broken stops in the middle of a value and cannot be parsed at all, while Mixed is valid JSON
    // with one value that is not text. No file is written for Missing.
    Files::WriteAtomically(folder.Path() / "Broken.json", "{ \"Key\": ");
    Files::WriteAtomically(folder.Path() / "Mixed.json", R"({"Key": "text", "Number": 4})");
    for (const char* language : {"Missing", "Broken"}) {
        const Localisation loaded = Localisation::Load(folder.Path(), language);
        // The language asked for is kept as the current one even though none of its terms could be
        // loaded.
        EXPECT_EQ(loaded.CurrentLanguage(), language);
        EXPECT_EQ(loaded.GetTerm("Key"), "Key") << language;
    }
    const Localisation mixed = Localisation::Load(folder.Path(), "Mixed");
    EXPECT_EQ(mixed.GetTerm("Key"), "text") << "one bad term costs that term only";
    EXPECT_FALSE(mixed.HasTerm("Number"));
}


TEST(Localisation, ALabelShowingATermShowsItAgainInAnotherLanguageAndPlainTextForgetsIt) {
    const Localisation english("English", {{"Title", "Shop"}});
    const Localisation german("German", {{"Title", "Laden"}});
    TextLabel title;
    // The label keeps the key as well as the text, so Relocalise can look the key up again in the
    // terms it is handed.
    title.SetTerm(english, "Title");
    EXPECT_EQ(title.Text(), "Shop");
    title.Relocalise(german);
    EXPECT_EQ(title.Text(), "Laden");

    TextLabel counter;
    counter.SetTerm(english, "Title");
    // Setting plain text drops the key. If the key stayed, the next change of language would
    // overwrite the number with "Laden".
    counter.SetText("1,2 K");
    counter.Relocalise(german);
    EXPECT_EQ(counter.Text(), "1,2 K") << "a label given its own text no longer shows the term";
    EXPECT_TRUE(counter.Term().empty());
}

}  // namespace
}  // namespace gravetap::engine
