// The preferences, language and cheats windows in the whole headless game, reached by clicking
// widget paths as a finger would: the language chosen is saved and back at the next start, the
// ads switch reaches the ads, the wave table is written whole, and the progress reset deletes the
// saves (never what a link in the saves folder points at) but keeps the cheat settings, which the
// ads and the collection follow from the start.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "app/drive/DriveSession.h"
#include "app/drive/ScenePath.h"
#include "engine/files/Files.h"
#include "engine/localisation/Localisation.h"
#include "engine/scene/SceneObject.h"
#include "engine/signals/Connection.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "game/progression/PuzzleItem.h"
#include "game/progression/PuzzleManager.h"
#include "game/save/ProfileManager.h"
#include "game/services/AdsManager.h"
#include "game/services/AnalyticsEventsFile.h"
#include "game/services/CheatManager.h"
#include "game/services/SoundController.h"
#include "game/shared/Helper.h"
#include "game/shared/Signals.h"
#include "game/waves/ZombieManager.h"
#include "tests/app/FakeScreenshotWriter.h"
#include "tests/app/HeadlessGame.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace gravetap::windows {
namespace {

using json = nlohmann::ordered_json;

// Steers a whole headless game through a DriveSession with JSON commands and checks the replies,
// the scene and the files in the saves folder. The fixture's constructor runs the game past the
// loading screen. Click sends a command and then lets half a second of game time pass, while Text
// and Type find their widget by path and work on it directly. To see what lasts, a test builds a
// second GameSession over the same folder and looks at what it loaded. The last test needs its
// settings on disk before the game is built, so it does without the fixture.
constexpr const char* Preferences = "WindowsCanvas/PreferencesWindow/Panel/";
constexpr const char* Cheats = "WindowsCanvas/CheatsWindow/Panel/";

class DrivePreferencesTest : public ::testing::Test {
protected:
    DrivePreferencesTest() {
        _languageChanged = game.session.Game().GetSignals().Get<shared::LanguageChangedSignal>()
                               .Connect<&DrivePreferencesTest::OnLanguageChanged>(*this);
        // EXPECT and not ASSERT: a fatal gtest assertion returns from its function and cannot be
        // used in a constructor.
        EXPECT_EQ(Send({{"cmd", "advance"}, {"seconds", 2}})["ok"], true);  // past the loading screen
    }

    // The command is turned into text first, so the drive's parsing is part of what is tested.
    json Send(const json& command) { return drive.Handle(command.dump()); }

    /// Clicks and lets the windows' animations finish.
    void Click(const std::string& path) {
        const json reply = Send({{"cmd", "click"}, {"path", path}});
        ASSERT_EQ(reply["ok"], true) << reply.dump();
        ASSERT_EQ(Send({{"cmd", "advance"}, {"seconds", 0.5}})["ok"], true);
    }

    // Tests compare the whole array, so a window left open fails them as well as a missing one.
    json Windows() { return Send({{"cmd", "state"}})["windows"]; }

    // Takes the first label on the object or below it, so the path of a button gives its caption.
    // A missing object is recorded as a failure and gives an empty text, because a function that
    // returns a value cannot use ASSERT.
    std::string Text(const std::string& path) {
        const engine::SceneObject* object = app::FindByPath(game.session.GetScene(), path);
        EXPECT_NE(object, nullptr) << path;
        const auto* label = object != nullptr ? object->GetComponentInChildren<engine::TextLabel>() : nullptr;
        return label != nullptr ? label->Text() : "";
    }

    // Sets the field's text directly, without the keyboard focus that the drive's type command
    // needs. The field has to accept the text, even one that the button beside it will refuse
    // later.
    void Type(const std::string& path, const std::string& text) {
        engine::SceneObject* object = app::FindByPath(game.session.GetScene(), path);
        ASSERT_NE(object, nullptr) << path;
        ASSERT_TRUE(object->GetComponent<engine::InputField>()->SetText(text));
    }

    /// From the first page to the named one with the page buttons.
    void OpenCheatsPage(int nextClicks) {
        // The window opens on Currencies; one step on is Waves, two is Switches and three is
        // Debug.
        Click("PreferencesCanvas/CheatsButton");
        for (int i = 0; i < nextClicks; ++i) {
            Click(std::string(Cheats) + "NextButton");
        }
    }

    // Built with the same helper the game has for its saves path, so the tests follow if that path
    // changes.
    [[nodiscard]] std::filesystem::path SavesFolder() const {
        return shared::Helper::SavesDirectoryPath(engine::PersistentStorage(game.saves.Path()));
    }

    void OnLanguageChanged() { ++languageChanges; }

    tests::HeadlessGame game;
    tests::FakeScreenshotWriter screenshots;
    // Declared after the game and the screenshot writer, because it is constructed from them and
    // members are built in order of declaration.
    app::DriveSession drive{game.session, game.clock, screenshots};
    int languageChanges = 0;

private:
    // Declared after the game, so it is destroyed before the session whose signal it is connected
    // to.
    engine::Connection _languageChanged;
};

TEST_F(DrivePreferencesTest, TheMusicAndSoundButtonsSwitchTheGamesSoundAndTheNextStartKeepsThem) {
    Click("PreferencesCanvas/PreferencesButton");
    Click(std::string(Preferences) + "MusicButton");
    Click(std::string(Preferences) + "SoundButton");
    const json sound = Send({{"cmd", "state"}, {"parts", {"sound"}}})["sound"];
    EXPECT_EQ(sound["music"], false);
    EXPECT_EQ(sound["sound"], false);
    EXPECT_EQ(Text(std::string(Preferences) + "MusicButton"), "Music: Off");
    // Only the sound goes back on. The two switches now differ, so a restart that mixed them up or
    // fell back to one default for both would be noticed.
    Click(std::string(Preferences) + "SoundButton");
    EXPECT_EQ(Send({{"cmd", "state"}, {"parts", {"sound"}}})["sound"]["sound"], true);
    Click(std::string(Preferences) + "CloseButton");
    ASSERT_EQ(Send({{"cmd", "quit"}})["ok"], true);

    const app::SessionOptions options = tests::DefaultSessionOptions(game.saves.Path());
    engine::Random random{3};
    // Stands for the next start: a new session over the same saves folder, with the clock and
    // audio of the first.
    app::GameSession restarted(options, game.clock, random, game.audio);
    restarted.RunFrame(tests::HeadlessGame::FrameSeconds);
    EXPECT_FALSE(restarted.Game().GetSoundController().MusicOn());
    EXPECT_TRUE(restarted.Game().GetSoundController().SoundOn());
}

TEST_F(DrivePreferencesTest, ChoosingALanguageBringsThePreferencesBackInItAndTheNextStartKeepsIt) {
    Click("PreferencesCanvas/PreferencesButton");
    EXPECT_EQ(Windows(), json::array({"PreferencesWindow"}));
    EXPECT_EQ(Text(std::string(Preferences) + "FacebookButton"), "Log in") << "nobody is logged in";
    EXPECT_EQ(Text(std::string(Preferences) + "MusicButton"), "Music: On");

    Click(std::string(Preferences) + "LanguageButton");
    EXPECT_EQ(Windows(), json::array({"LanguageWindow"}));
    for (const char* language : {"English", "German", "Spanish"}) {
        // Each button is captioned with the language's own entry name, the same word that ends its
        // path.
        EXPECT_EQ(Text(std::string("WindowsCanvas/LanguageWindow/Panel/") + language), language);
    }
    Click("WindowsCanvas/LanguageWindow/Panel/German");
    EXPECT_EQ(Windows(), json::array({"PreferencesWindow"}));
    // Exactly one signal for one choice; a second would make the listeners rebuild their texts
    // twice.
    EXPECT_EQ(languageChanges, 1);
    EXPECT_EQ(game.session.Game().GetLocalisation().CurrentLanguage(), "German");
    EXPECT_EQ(Text(std::string(Preferences) + "LanguageButton"), "Sprache");
    EXPECT_EQ(Text(std::string(Preferences) + "FacebookButton"), "Anmelden");
    EXPECT_EQ(Text("HudCanvas/Hud/HudContent/BottomButtons/UnitsHud/UnitsButton"), "Einheiten")
        << "the HUD's captions, built at start, follow the language";
    EXPECT_EQ(Text("WindowsCanvas/UpgradesWindow/Panel/Title"), "Laden") << "and so do the windows' titles";

    Click(std::string(Preferences) + "CloseButton");
    EXPECT_EQ(Windows(), json::array());

    const app::SessionOptions options = tests::DefaultSessionOptions(game.saves.Path());
    engine::Random random{3};
    // No pause or quit came before this, so the choice must have been on disk already while the
    // first session was still running.
    app::GameSession restarted(options, game.clock, random, game.audio);
    EXPECT_EQ(restarted.Game().GetLocalisation().CurrentLanguage(), "German");
}

TEST_F(DrivePreferencesTest, TheZombieCounterSpeaksTheLanguageChosenWithTheSameCount) {
    const std::string english = Text("HudCanvas/Hud/ZombiesLeft");
    // rfind with position 0 matches only at the start, so this checks the prefix. The cut below
    // relies on it.
    ASSERT_EQ(english.rfind("Zombies: ", 0), 0U) << english;
    Click("PreferencesCanvas/PreferencesButton");
    Click(std::string(Preferences) + "LanguageButton");
    Click("WindowsCanvas/LanguageWindow/Panel/Spanish");
    // The count is what follows the first space: "Zombies: 20" gives "20" and so "Zombis: 20" is
    // expected. The three clicks let 1.5 s of game time pass, and the count has to stand still
    // through them.
    EXPECT_EQ(Text("HudCanvas/Hud/ZombiesLeft"), "Zombis: " + english.substr(english.find(' ') + 1));
}

TEST_F(DrivePreferencesTest, ASavedLanguageThatIsNoLanguageFileLeavesEnglish) {
    const tests::LogCapture log(spdlog::level::err);
    const std::filesystem::path file = SavesFolder() / "language.json";
    // A path leading out of the language folder, a plain name without a language file, and a
    // number where a text belongs.
    for (const char* saved : {R"({"language": "../config/game"})", R"({"language": "Klingon"})", R"({"language": 3})"}) {
        // Written before each session is built, since the saved language is in force as soon as
        // the constructor returns.
        engine::Files::WriteAtomically(file, saved);
        engine::Random random{3};
        app::GameSession restarted(tests::DefaultSessionOptions(game.saves.Path()), game.clock, random, game.audio);
        EXPECT_EQ(restarted.Game().GetLocalisation().CurrentLanguage(), "English") << saved;
    }
}

TEST_F(DrivePreferencesTest, TheCheatsPagesWrapAndTheAdsSwitchTurnsTheAdsOffAndIsSaved) {
    OpenCheatsPage(0);
    EXPECT_EQ(Windows(), json::array({"CheatsWindow"}));
    // Collects every active page, not just the first, so two pages showing at once would fail the
    // comparisons too.
    const auto activePages = [this] {
        std::vector<std::string> active;
        for (const char* page : {"Currencies", "Waves", "Switches", "Debug"}) {
            if (app::FindByPath(game.session.GetScene(), std::string(Cheats) + page)->ActiveSelf()) {
                active.emplace_back(page);
            }
        }
        return active;
    };
    EXPECT_EQ(activePages(), std::vector<std::string>{"Currencies"});
    Click(std::string(Cheats) + "PreviousButton");
    EXPECT_EQ(activePages(), std::vector<std::string>{"Debug"}) << "back from the first is the last";
    Click(std::string(Cheats) + "NextButton");
    EXPECT_EQ(activePages(), std::vector<std::string>{"Currencies"}) << "on from the last is the first";
    // From Currencies over Waves to Switches.
    Click(std::string(Cheats) + "NextButton");
    Click(std::string(Cheats) + "NextButton");
    EXPECT_EQ(activePages(), std::vector<std::string>{"Switches"});

    // The slider's left end is 0: off.
    const engine::SceneObject* slider =
        app::FindByPath(game.session.GetScene(), std::string(Cheats) + "Switches/AdsSlider");
    ASSERT_NE(slider, nullptr);
    const auto& rect = slider->GetComponent<engine::RectTransform>();
    ASSERT_NE(rect, nullptr);
    const std::array<glm::vec2, 4> corners = rect->Layout().ScreenCorners();
    // Two units in from the left edge, halfway between the corners 0 and 3, so the point lies on
    // the slider and still close to its zero end.
    const glm::vec2 leftEnd{corners[0].x + 2.0F, (corners[0].y + corners[3].y) / 2.0F};
    // Sent as a raw press and release, because the place on the slider decides the value and a
    // click by path names no place.
    ASSERT_EQ(Send({{"cmd", "pointer"}, {"x", leftEnd.x}, {"y", leftEnd.y}, {"down", true}})["ok"], true);
    ASSERT_EQ(Send({{"cmd", "pointer"}, {"x", leftEnd.x}, {"y", leftEnd.y}, {"down", false}})["ok"], true);
    EXPECT_FALSE(game.session.Game().GetCheatManager().AdsEnabled());
    EXPECT_EQ(Send({{"cmd", "state"}})["ad"]["enabled"], false);
    // Read without a pause or quit first: the switch is saved as soon as it is moved.
    const auto saved = engine::Files::ReadAll(SavesFolder() / "cheatSettings");
    ASSERT_TRUE(saved);
    EXPECT_EQ(nlohmann::json::parse(*saved)["adsEnabled"], false);
}

TEST_F(DrivePreferencesTest, CurrencyCheatsAddWhatWasTypedAndRefuseWhatIsNoAmount) {
    OpenCheatsPage(0);
    save::ProfileManager& profile = game.session.Game().GetProfileManager();
    const bignum::InfInt goldBefore(profile.Gold());
    EXPECT_EQ(Send({{"cmd", "type"}, {"text", "1500"}})["ok"], false) << "no field has the keyboard yet";
    // The click gives the field the keyboard, so the same kind of command that was refused a line
    // earlier is accepted now.
    Click(std::string(Cheats) + "Currencies/GoldField");
    const json typed = Send({{"cmd", "type"}, {"text", "1500000"}, {"enter", true}});
    ASSERT_EQ(typed["ok"], true) << typed.dump();
    EXPECT_EQ(typed["text"], "1500000");
    EXPECT_EQ(Text(std::string(Cheats) + "Currencies/GoldView"), "1,5 Mln") << "the end of the edit shows the amount";
    Click(std::string(Cheats) + "Currencies/AddGoldButton");
    // Compared as a full number: the view shortens 1500000 to "1,5 Mln", but the gold added is
    // exact.
    EXPECT_EQ(profile.Gold(), goldBefore + bignum::InfInt::TryParse("1500000").value());

    const tests::LogCapture log(spdlog::level::warn);
    // Nothing, letters, a negative amount, and digits with a letter after them; the last shows
    // that a leading number is not taken on its own.
    for (const char* refused : {"", "abc", "-5", "12x"}) {
        const std::string before = profile.Gold().ToFullString();
        Type(std::string(Cheats) + "Currencies/GoldField", refused);
        Click(std::string(Cheats) + "Currencies/AddGoldButton");
        EXPECT_EQ(profile.Gold().ToFullString(), before) << refused;
    }
}

TEST_F(DrivePreferencesTest, CalculateFromFirstWritesEveryWaveFromTheThirdAndRefusesABadNumber) {
    OpenCheatsPage(1);
    // Beside the saves and not among them: the table goes to a Configs folder under the storage
    // root.
    const std::filesystem::path file = game.saves.Path() / "Configs" / "calculations.json";
    const tests::LogCapture log(spdlog::level::warn);
    // Empty, a word, zero, a negative number, one above the upper limit, and a fraction. None of
    // them may even create the file.
    for (const char* refused : {"", "two", "0", "-4", "100001", "7.5"}) {
        Type(std::string(Cheats) + "Waves/WaveField", refused);
        Click(std::string(Cheats) + "Waves/CalculateFromFirstButton");
        EXPECT_FALSE(std::filesystem::exists(file)) << refused;
    }

    Type(std::string(Cheats) + "Waves/WaveField", "12");
    Click(std::string(Cheats) + "Waves/CalculateFromFirstButton");
    const auto text = engine::Files::ReadAll(file);
    ASSERT_TRUE(text);
    // The ordered json type keeps the members as they stand in the file; the plain one would sort
    // them, and the check of the first key below would mean nothing.
    const json table = json::parse(*text);
    // Waves 3 to 12 make 12 - 3 + 1 = 10 rows, so wave 3 is row 0 and wave 12 is row 9.
    ASSERT_EQ(table["waves"].size(), 10U);
    waves::ZombieManager& waves = game.session.Game().GetZombieManager();
    for (int wave = 3; wave <= 12; ++wave) {
        const json& row = table["waves"][static_cast<std::size_t>(wave - 3)];
        EXPECT_EQ(row.begin().key(), "wave-number") << "the members in the order of the log";
        EXPECT_EQ(row["wave-number"], wave);
        // The HP is written as text with all its digits, so no precision is lost in a JSON number.
        EXPECT_EQ(row["wave-hp"], waves.CalculateWaveHP(wave).ToFullString());
        EXPECT_EQ(row["zombie-count"], waves.CalculateZombieCount(wave));
    }

    // Below the first calculated wave the table is empty, not missing.
    Type(std::string(Cheats) + "Waves/WaveField", "2");
    Click(std::string(Cheats) + "Waves/CalculateFromFirstButton");
    EXPECT_EQ(json::parse(*engine::Files::ReadAll(file))["waves"], json::array());
}

TEST_F(DrivePreferencesTest, AGradeButtonSetsTheItemInThePuzzleFieldAndAnUnknownIdChangesNothing) {
    OpenCheatsPage(3);
    progression::PuzzleManager& puzzles = game.session.Game().GetPuzzleManager();
    ASSERT_FALSE(puzzles.GetAllPuzzles().empty());
    // Any item will do; its id is taken from the game, so the test does not depend on a particular
    // puzzle.
    progression::PuzzleItem& item = *puzzles.GetAllPuzzles().front();
    Type(std::string(Cheats) + "Debug/PuzzleIdField", item.Id());
    Click(std::string(Cheats) + "Debug/Silver");
    EXPECT_EQ(item.Level(), shared::PuzzleLevel::Silver);

    const tests::LogCapture log(spdlog::level::warn);
    Type(std::string(Cheats) + "Debug/PuzzleIdField", "NoSuchItem");
    Click(std::string(Cheats) + "Debug/Diamond");
    // Still Silver: the unknown id neither falls back to the first item nor keeps hold of the one
    // set before.
    EXPECT_EQ(item.Level(), shared::PuzzleLevel::Silver);
    EXPECT_NE(log.Text().find("NoSuchItem"), std::string::npos);
}

TEST_F(DrivePreferencesTest, UnixTimeLogsTheEnteredDateWithEmptyFieldsAsTheFirstSecondsOf1900) {
    OpenCheatsPage(3);
    struct Case {
        const char* day;
        const char* month;
        const char* year;
        const char* expected;
    };
    // The results are in milliseconds, and both dates carry the time 01:01:01 UTC. The start of
    // 1900 is -2208988800 s; adding 3661 s gives -2208985139 s, the first row. Empty fields thus
    // count as day 1, month 1 and year 1900. The 31st of February is made of good numbers but is
    // no date, while "x" is no number, and each gets its own message.
    const Case cases[] = {
        {"", "", "", "-2208985139000"},
        {"4", "1", "2027", "1799024461000"},
        {"31", "2", "2027", "no such date"},
        {"x", "", "", "whole numbers only"},
    };
    for (const Case& test : cases) {
        // A new capture for each row, so the output of an earlier one cannot satisfy a later one.
        // It starts at info level to catch the result as well as the refusals.
        const tests::LogCapture log(spdlog::level::info);
        Type(std::string(Cheats) + "Debug/DayField", test.day);
        Type(std::string(Cheats) + "Debug/MonthField", test.month);
        Type(std::string(Cheats) + "Debug/YearField", test.year);
        Click(std::string(Cheats) + "Debug/UnixTimeButton");
        EXPECT_NE(log.Text().find(test.expected), std::string::npos) << test.day << "." << test.month << "." << test.year
                                                                    << "\n" << log.Text();
    }
}

TEST_F(DrivePreferencesTest, TestAnalyticsWritesOneTestEventToTheEventsFile) {
    const std::filesystem::path events = SavesFolder() / services::AnalyticsEventsFile::FileName;
    // Counts the quoted word in the raw file, moving on one character after each hit. A file that
    // is not there yet reads as empty and counts as 0.
    const auto TestEvents = [&events] {
        const std::string text = engine::Files::ReadAll(events).value_or("");
        int count = 0;
        for (std::size_t at = text.find("\"Test\""); at != std::string::npos; at = text.find("\"Test\"", at + 1)) {
            ++count;
        }
        return count;
    };
    // Counted beforehand, because only the difference made by the click matters: the game may have
    // written events already.
    const int before = TestEvents();
    OpenCheatsPage(3);
    Click(std::string(Cheats) + "Debug/TestAnalyticsButton");
    EXPECT_EQ(TestEvents(), before + 1) << engine::Files::ReadAll(events).value_or("");
}

TEST_F(DrivePreferencesTest, ResetProgressDeletesTheSavesButTheCheatSettingsAndNothingALinkPointsAt) {
    // Something to save, and the pause writes it.
    game.session.Game().GetProfileManager().AddGold(bignum::InfInt::TryParse("10").value());
    ASSERT_EQ(Send({{"cmd", "pause"}})["ok"], true);
    ASSERT_EQ(Send({{"cmd", "pause"}, {"paused", false}})["ok"], true);
    const std::filesystem::path saves = SavesFolder();
    // Makes sure there is a save to delete; otherwise its absence after the reset would prove
    // nothing.
    ASSERT_TRUE(std::filesystem::exists(saves / "profile.json"));
    // Gives cheatSettings a value that can be recognised after the wipe.
    game.session.Game().GetCheatManager().SetAllContentUnlocked(true);

    tests::TempFolder outside;
    engine::Files::WriteAtomically(outside.Path() / "precious.json", "keep me");
    std::filesystem::create_directory(outside.Path() / "folder");
    engine::Files::WriteAtomically(outside.Path() / "folder" / "inner.json", "keep me too");
    // Two links into the outside folder, one to a file and one to a directory. The wipe must
    // neither follow them nor touch what they point at.
    std::filesystem::create_symlink(outside.Path() / "precious.json", saves / "link.json");
    std::filesystem::create_directory_symlink(outside.Path() / "folder", saves / "folderLink");
    std::filesystem::create_directory(saves / "sub");
    engine::Files::WriteAtomically(saves / "sub" / "nested.json", "inside a subfolder");
    // Holds the name cheatSettings in the middle, so the exemption is tested for more than the
    // exact file name.
    engine::Files::WriteAtomically(saves / "old.cheatSettings.bak", "kept by its name");

    OpenCheatsPage(2);
    // Send and not Click, so no game time passes between the wipe and the look at the folder.
    const json reply = Send({{"cmd", "click"}, {"path", std::string(Cheats) + "Switches/ResetProgressButton"}});
    ASSERT_EQ(reply["ok"], true) << reply.dump();

    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(saves)) {
        left.push_back(entry.path().filename().string());
    }
    // A directory iterator gives its entries in no fixed order, so they are sorted before
    // comparing.
    std::ranges::sort(left);
    // What stays: both links, the subfolder with its contents, and the two files with
    // cheatSettings in their names. The profile and the other plain files are gone.
    EXPECT_EQ(left, (std::vector<std::string>{"cheatSettings", "folderLink", "link.json", "old.cheatSettings.bak",
                                              "sub"}));
    EXPECT_EQ(engine::Files::ReadAll(outside.Path() / "precious.json"), "keep me");
    EXPECT_EQ(engine::Files::ReadAll(outside.Path() / "folder" / "inner.json"), "keep me too");
    EXPECT_TRUE(std::filesystem::exists(saves / "sub" / "nested.json"));
    EXPECT_EQ(nlohmann::json::parse(*engine::Files::ReadAll(saves / "cheatSettings"))["allContent"], true);

    // The game played on in memory is not written back over the wiped saves.
    EXPECT_TRUE(game.session.IsRestartRequested());
    // Closing the window also runs the game for half a second, and the pause after it is the
    // command that wrote profile.json at the start of this test. Neither these nor the quit may
    // add a file.
    Click(std::string(Cheats) + "CloseButton");
    ASSERT_EQ(Send({{"cmd", "pause"}})["ok"], true);
    ASSERT_EQ(Send({{"cmd", "quit"}})["ok"], true);
    std::vector<std::string> afterQuit;
    for (const auto& entry : std::filesystem::directory_iterator(saves)) {
        afterQuit.push_back(entry.path().filename().string());
    }
    std::ranges::sort(afterQuit);
    EXPECT_EQ(afterQuit, left);
}

// Written without the fixture, because its session would already exist before the test could place
// the file.
TEST(CheatSettingsAtStart, TheAdsAndTheCollectionFollowTheSavedSwitches) {
    tests::TempFolder folder;
    const std::filesystem::path saves = shared::Helper::SavesDirectoryPath(engine::PersistentStorage(folder.Path()));
    // Both switches are set away from the state the game would otherwise be expected to show, ads
    // off and content unlocked, so each check depends on the file being read.
    engine::Files::WriteAtomically(saves / "cheatSettings", R"({"adsEnabled": false, "allContent": true})");
    engine::ManualClock clock{engine::DateTime::FromCalendar(2024, 5, 1, 12)};
    engine::Random random{5};
    app::SilentAudio audio;
    app::GameSession session(tests::DefaultSessionOptions(folder.Path()), clock, random, audio);
    session.RunFrame(1.0 / 60.0);
    EXPECT_FALSE(session.Game().GetAdsManager().AreAdsEnabled());
    // With all content unlocked, no item in the collection may still be Blocked; which level it
    // has instead is left open.
    for (const progression::PuzzleItem* item : session.Game().GetPuzzleManager().GetAllPuzzles()) {
        EXPECT_NE(item->Level(), shared::PuzzleLevel::Blocked) << item->Id();
    }
}

}  // namespace
}  // namespace gravetap::windows
