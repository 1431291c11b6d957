// What the windows tell the tutorial, played by taps on the whole game: each lesson's action is
// reported by the window where the player performs it, the shop tops the gold up for the first
// purchase, and the units window keeps its close button from the lesson that opens it.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/enums/EnumNames.h"
#include "game/boosts/NightManager.h"
#include "game/boosts/TimersManager.h"
#include "game/combat/CharModel.h"
#include "game/combat/CharacterCollection.h"
#include "game/combat/HandController.h"
#include "game/progression/PuzzleManager.h"
#include "game/shared/UpgradeType.h"
#include "tests/windows/TutorialWindowDrive.h"

namespace gravetap::windows {
namespace {

using shared::TutorialAction;
using Game = tests::TutorialWindowDrive;

// Prefix for widgets in the units window; it ends in a slash, so names are appended directly, as
// in Units + "Buttons/Panda".
constexpr const char* Units = "WindowsCanvas/CharacterBuyWindow/Panel/";

// One row of the report table. The step in `active` and the expected `action` are separate fields
// because a row can act outside the lesson it checks: HandLevelledOutsideItsLesson plays with None
// active and expects no UpgradeHand report.
struct ReportCase {
    const char* name;
    /// The step the windows see while the player acts.
    TutorialAction active;
    // Plays the taps on a game that has already started with `active` set.
    std::function<void(tests::TutorialWindowDrive&)> act;
    TutorialAction action;
    // False rows guard against reporting too much, such as hiring a Kitty when the lesson asks for
    // the Panda.
    bool reported;
};

// The ctest names show the row's name, not its bytes.
void PrintTo(const ReportCase& c, std::ostream* out) {
    *out << c.name;
}

// Opens and closes by taps alone. The final half second lets the closing run out, for reports that
// come with the window's end rather than with the tap.
void CloseWindow(tests::TutorialWindowDrive& game, const std::string& window) {
    game.drive.Open(window);
    game.drive.Click("WindowsCanvas/" + window + "/Panel/CloseButton");
    game.drive.Advance(0.5);
}

// Stops at the animal's button: the hire button is not pressed, so a report seen here comes from
// the choice alone. The wait lets the window opened by the tap settle.
void ChooseInUnits(tests::TutorialWindowDrive& game, const std::string& character) {
    game.drive.SetGold(bignum::InfInt("1000000000"));
    game.drive.Open("CharacterBuyWindow");
    game.drive.Click(std::string(Units) + "Buttons/" + character);
    game.drive.Advance(0.5);
}

// Goes one tap further than ChooseInUnits, through the hire button of CharacterInfoWindow.
void HireByTaps(tests::TutorialWindowDrive& game, const std::string& character) {
    game.drive.SetGold(bignum::InfInt("1000000000"));
    game.drive.HireByTaps(character);
}

// Levels the hand with a short tap made of separate press and release commands, since this button
// also reacts to being held.
void LevelTheHand(tests::TutorialWindowDrive& game) {
    game.drive.SetGold(bignum::InfInt("1000000000"));
    game.drive.Open("CharacterBuyWindow");
    game.drive.Press(std::string(Units) + "Buttons/Hand");
    // A frame has to run while the finger is down; pointer commands alone do not advance the game.
    game.drive.Steps(1);
    game.drive.Release();
}

// Leaves the puzzle window open on its box tab, so a row can go on to tap BoxOpenButton.
void OpenArsenalTab(tests::TutorialWindowDrive& game) {
    game.drive.Open("PuzzleWindow");
    game.drive.Click("WindowsCanvas/PuzzleWindow/Panel/TabRow/Tabs/BoxTab");
}

class WindowTutorialReportsTest : public ::testing::TestWithParam<ReportCase> {};

// Every row gets a fresh game, so reports cannot leak from one row to the next. The active step is
// set after Start, which runs the first frame and loads the saves, and before the act, so the
// windows already see it when they open.
TEST_P(WindowTutorialReportsTest, TheWindowReportsWhatThePlayerDid) {
    const ReportCase& c = GetParam();
    tests::TutorialWindowDrive game;
    game.Start();
    game.tutorial.active = c.active;
    c.act(game);
    EXPECT_EQ(game.tutorial.Reported(c.action), c.reported) << engine::EnumName(c.action);
}

// Most rows expect the active step itself to be reported. The Kitty rows and the row outside the
// hand's lesson are the negative cases, and each differs from a positive row in just the animal or
// the active step.
INSTANTIATE_TEST_SUITE_P(
    Windows, WindowTutorialReportsTest,
    ::testing::Values(
        ReportCase{"UnitsWindowClosed", TutorialAction::WaitForWindowClose,
                   [](Game& game) { CloseWindow(game, "CharacterBuyWindow"); },
                   TutorialAction::WaitForWindowClose, true},
        ReportCase{"PandaChosen", TutorialAction::ClickPandaButton,
                   [](Game& game) { ChooseInUnits(game, "Panda"); }, TutorialAction::ClickPandaButton, true},
        ReportCase{"KittyChosen", TutorialAction::ClickPandaButton,
                   [](Game& game) { ChooseInUnits(game, "Kitty"); }, TutorialAction::ClickPandaButton, false},
        ReportCase{"PandaHired", TutorialAction::ClickHireButton,
                   [](Game& game) { HireByTaps(game, "Panda"); }, TutorialAction::ClickHireButton, true},
        ReportCase{"KittyHired", TutorialAction::ClickHireButton,
                   [](Game& game) { HireByTaps(game, "Kitty"); }, TutorialAction::ClickHireButton, false},
        ReportCase{"HandLevelled", TutorialAction::UpgradeHand, LevelTheHand, TutorialAction::UpgradeHand,
                   true},
        ReportCase{"HandLevelledOutsideItsLesson", TutorialAction::None, LevelTheHand,
                   TutorialAction::UpgradeHand, false},
        ReportCase{"HandWindowClosed", TutorialAction::StartRockMusic,
                   [](Game& game) { CloseWindow(game, "ChangeHandWindow"); }, TutorialAction::StartRockMusic,
                   true},
        ReportCase{"NightStartWindowClosed", TutorialAction::StartFirstNight,
                   [](Game& game) { CloseWindow(game, "NightStartWindow"); }, TutorialAction::StartFirstNight,
                   true},
        ReportCase{"NightSplashGone", TutorialAction::FinishFirstNight,
                   [](Game& game) {
                       // Shown directly through the window manager, so the row does not have to
                       // play a whole night first.
                       game.Windows().ShowWindow<NightSplash>(bignum::InfInt(5));
                       // No tap closes the splash: time alone has to take it away. The two extra
                       // seconds cover the animation around SplashSeconds, and the check below
                       // proves the window is gone before the report is looked up.
                       game.drive.Advance(NightSplash::SplashSeconds + 2.0);
                       EXPECT_FALSE(game.drive.IsOpen("NightSplash"));
                   },
                   TutorialAction::FinishFirstNight, true},
        ReportCase{"ShopClosed", TutorialAction::WaitForWindowClose,
                   [](Game& game) { CloseWindow(game, "UpgradesWindow"); },
                   TutorialAction::WaitForWindowClose, true},
        ReportCase{"BoxTabChosen", TutorialAction::ClickBoxTab, OpenArsenalTab, TutorialAction::ClickBoxTab,
                   true},
        ReportCase{"BoxOpened", TutorialAction::ClickOpenBoxButton,
                   [](Game& game) {
                       // The box is added before the window opens, so the tab has something to
                       // open when its button is tapped.
                       game.drive.game.session.Game().GetPuzzleManager().AddBox(shared::UpgradeType::Giftbox,
                                                                                1);
                       OpenArsenalTab(game);
                       game.drive.Click("WindowsCanvas/PuzzleWindow/Panel/BoxTab/BoxOpenButton");
                   },
                   TutorialAction::ClickOpenBoxButton, true},
        ReportCase{"TankWindowClosed", TutorialAction::StartTank,
                   [](Game& game) { CloseWindow(game, "TankWindow"); }, TutorialAction::StartTank, true}),
    [](const ::testing::TestParamInfo<ReportCase>& row) { return std::string(row.param.name); });

class WindowTutorialTest : public ::testing::Test {
protected:
    combat::CharacterCollection& Roster() { return game.drive.game.session.Game().GetCharacterCollection(); }
    // Reads the flag from the state report, so a hidden button must still be listed there: Widget
    // fails the test when the path is absent.
    bool CloseButtonActive() {
        return game.drive.Widget(std::string(Units) + "CloseButton")["active"].get<bool>();
    }

    tests::TutorialWindowDrive game;
};

// The rule is a floor, not a gift: during the listed lessons 400 becomes 1000 by adding 600, while
// 1500 stays 1500. Under None or WaitForWindowClose the same 400 is left alone.
TEST_F(WindowTutorialTest, TheShopTopsTheGoldUpToExactlyOneThousandDuringTheFirstPurchaseLessons) {
    struct TopUp {
        TutorialAction active;
        const char* before;
        const char* after;
    };
    // 999, 1000 and 1500 probe the edge of the floor: one short, exactly there, and above it.
    const TopUp cases[] = {
        {TutorialAction::CollectOneThousand, "400", "1000"},
        {TutorialAction::OpenBarricadesWindowBlock, "0", "1000"},
        {TutorialAction::OpenBarricadesWindowNoBlock, "999", "1000"},
        {TutorialAction::BuyFirstUpgrade, "400", "1000"},
        {TutorialAction::BuyFirstUpgrade, "1000", "1000"},
        {TutorialAction::BuyFirstUpgrade, "1500", "1500"},
        {TutorialAction::None, "400", "400"},
        {TutorialAction::WaitForWindowClose, "400", "400"},
    };
    game.Start();
    for (const TopUp& c : cases) {
        game.tutorial.active = c.active;
        // SetGold spends whatever is left before adding the amount, so the 1000 from the previous
        // case does not carry over.
        game.drive.SetGold(bignum::InfInt(c.before));
        game.drive.Open("UpgradesWindow");
        EXPECT_EQ(game.drive.Gold(), c.after) << engine::EnumName(c.active) << " with " << c.before;
        // The window has to be closed again, because the top-up is tied to opening it and the next
        // case needs a new opening.
        game.drive.Click("WindowsCanvas/UpgradesWindow/Panel/CloseButton");
        game.drive.Advance(0.5);
    }
}

TEST_F(WindowTutorialTest, TheUnitsWindowHidesItsCloseButtonOnlyWhileItsOpeningIsTaught) {
    game.Start();
    // The taught step comes twice with another between, so the button must go hidden, shown,
    // hidden, shown. A window that hid it once and never restored it, or decided only on its first
    // opening, would fail.
    for (const TutorialAction active : {TutorialAction::OpenUnitsWindow, TutorialAction::UpgradeHand,
                                        TutorialAction::OpenUnitsWindow, TutorialAction::None}) {
        game.tutorial.active = active;
        game.drive.Open("CharacterBuyWindow");
        EXPECT_EQ(CloseButtonActive(), active != TutorialAction::OpenUnitsWindow) << engine::EnumName(active);
        // Hidden by code, since in the taught step there is no close button to tap.
        game.Windows().HideWindow<CharacterBuyWindow>();
        game.drive.Advance(0.5);
    }
}

// Outside the lesson a hold may go on buying; inside it, two seconds with the finger down must
// give start + 1 and no more.
TEST_F(WindowTutorialTest, HoldingTheHandDuringItsLessonBuysOneLevelOnly) {
    game.Start();
    game.tutorial.active = TutorialAction::UpgradeHand;
    // Plenty of gold, so that an empty purse is not what stops the second level.
    game.drive.SetGold(bignum::InfInt("1000000000000"));
    game.drive.Open("CharacterBuyWindow");
    const int start = Roster().Hand().Model().Level();
    game.drive.Press(std::string(Units) + "Buttons/Hand");
    game.drive.Advance(2.0);
    // Checked before the release, while the finger is still down.
    EXPECT_EQ(Roster().Hand().Model().Level(), start + 1) << "the lesson's one level, no hold";
    game.drive.Release();
}

// Normally a running night lock stands in the way of a free start. The test first sets the lock
// through five real hires, then opens the window under the lesson and expects the free button, no
// ad button, no timer text and no countdown.
TEST_F(WindowTutorialTest, TheFirstNightsLessonOffersTheNightFreeWhileTheLockRuns) {
    constexpr const char* Start = "WindowsCanvas/NightStartWindow/Panel/";
    const auto active = [this](const char* widget) {
        return game.drive.Widget(std::string(Start) + widget)["active"].get<bool>();
    };
    game.Start();
    game.drive.SetGold(bignum::InfInt("1000000000000000"));
    // HireByTaps reuses the units window if it is already open, so the five hires share one
    // opening.
    for (const char* animal : {"Panda", "Kitty", "Lizard", "Racoon", "Pig"}) {
        game.drive.HireByTaps(animal);
    }
    game.Windows().HideWindow<CharacterBuyWindow>();
    game.drive.Advance(0.5);
    // Without a running lock the free offer below would prove nothing, hence an assertion that
    // ends the test.
    ASSERT_TRUE(game.drive.game.session.Game().GetTimersManager().IsTimerActive(shared::TimerType::Night))
        << "the fifth hire starts the night lock";

    // Set only after the hires, so they are played outside the lesson and the window sees the step
    // when it opens.
    game.tutorial.active = TutorialAction::StartFirstNight;
    game.drive.Open("NightStartWindow");
    EXPECT_TRUE(active("StartWithoutAdButton"));
    EXPECT_FALSE(active("StartWithAdButton"));
    EXPECT_FALSE(active("TimerText"));
    EXPECT_FALSE(game.Windows().GetWindow<NightStartWindow>()->IsCountingDown());

    // The free button must really start the night and also report the lesson's action, not merely
    // be visible.
    game.drive.Click(std::string(Start) + "StartWithoutAdButton");
    game.drive.Advance(0.5);
    EXPECT_TRUE(game.drive.game.session.Game().GetNightManager().IsNightActive());
    EXPECT_TRUE(game.tutorial.Reported(TutorialAction::StartFirstNight));
}

// The tutorial's overlay finds the widget its finger points at by these paths.
TEST_F(WindowTutorialTest, TheButtonsTheLessonsPointAtStandAtTheirPaths) {
    // Button paths are relative to the window's Panel; the loop below joins them into full paths.
    struct Pointed {
        const char* window;
        std::vector<const char*> buttons;
    };
    const Pointed cases[] = {
        {"CharacterBuyWindow", {"Buttons/Hand", "Buttons/Panda", "CloseButton"}},
        {"CharacterInfoWindow", {"BuyButton", "CloseButton"}},
        {"UpgradesWindow", {"ActualContainer/Item0/PriceButton", "ActualContainer/Item0", "CloseButton"}},
        {"NightStartWindow", {"StartWithoutAdButton", "CloseButton"}},
        {"PuzzleWindow", {"TabRow/Tabs/BoxTab", "CloseButton"}},
        {"ChangeHandWindow", {"PuzzlesContainer/Item0", "StartButton", "CloseButton"}},
        {"TankWindow", {"StartButton", "CloseButton"}},
    };
    game.Start();
    for (const Pointed& c : cases) {
        game.drive.Open(c.window);
        for (const char* button : c.buttons) {
            const std::string path = std::string("WindowsCanvas/") + c.window + "/Panel/" + button;
            // A node counts as a button only if its report has a "button" entry, and a missing
            // "active" flag counts as inactive. Renaming or moving a widget breaks this test along
            // with the lesson that points at it.
            const nlohmann::ordered_json node = game.drive.Widget(path);
            EXPECT_TRUE(node.contains("button")) << path;
            EXPECT_TRUE(node.value("active", false)) << path;
        }
        // Clears the screen for the next case, including windows whose own close button is not
        // exercised here.
        game.Windows().CloseAllWindows();
        game.drive.Advance(0.5);
    }
    // BoxOpenButton is checked apart from the table because its tab must be chosen first. Only its
    // being a button is checked, not its active flag: no box has been added.
    game.drive.Open("PuzzleWindow");
    game.drive.Click("WindowsCanvas/PuzzleWindow/Panel/TabRow/Tabs/BoxTab");
    EXPECT_TRUE(
        game.drive.Widget("WindowsCanvas/PuzzleWindow/Panel/BoxTab/BoxOpenButton").contains("button"));
}

}  // namespace
}  // namespace gravetap::windows
