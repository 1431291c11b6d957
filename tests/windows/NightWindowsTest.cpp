// The night's windows played by taps on the whole game: the offer with its countdown while the night
// lock runs, the video that starts the night, the end window once the wave is won and the splash.
#include <gtest/gtest.h>

#include <string>

#include "engine/time/TimeSpan.h"
#include "game/boosts/NightManager.h"
#include "game/boosts/TimersManager.h"
#include "game/fx/FXManager.h"
#include "game/progression/NightCycle.h"
#include "game/progression/PuzzleManager.h"
#include "game/ui/WindowsManager.h"
#include "game/windows/NightStartWindow.h"
#include "tests/windows/WindowDrive.h"

namespace gravetap::windows {
namespace {

using json = nlohmann::ordered_json;
using progression::NightCycle;

// Plays the night offer by taps on a running game, then checks both the widgets and the game's
// managers. Each test starts with HireFive, which leaves the night offered and its lock running.
// From there a test waits with the lock, plays a video, or cuts the lock short with EndLockIn to
// reach the free start. Taps are followed by a short Advance where windows need frames to open or
// close before they are checked.
constexpr const char* Start = "WindowsCanvas/NightStartWindow/Panel/";

class NightWindowsTest : public ::testing::Test {
protected:
    NightCycle& Cycle() { return drive.game.session.Game().GetNightCycle(); }
    bool NightActive() { return drive.game.session.Game().GetNightManager().IsNightActive(); }
    NightStartWindow& StartWindow() {
        // GetWindow is dereferenced at once, so call this only after HireFive has started the game
        // and the window exists.
        return *drive.game.session.Game().GetWindowsManager().GetWindow<NightStartWindow>();
    }
    bool Active(const std::string& path) { return drive.Widget(path)["active"].get<bool>(); }

    /// Five hires by taps: the night is offered and its lock starts.
    void HireFive() {
        drive.Start();
        drive.SetGold(bignum::InfInt("1000000000000000"));
        for (const char* animal : {"Panda", "Kitty", "Lizard", "Racoon", "Pig"}) {
            drive.HireByTaps(animal);
        }
        // The buy window stays open after the hires and is closed here, before a test opens the
        // night's own window.
        drive.Click("WindowsCanvas/CharacterBuyWindow/Panel/CloseButton");
        drive.Advance(0.5);
        // A fatal assertion leaves only this helper, not the calling test, so it stands last,
        // where nothing after it is skipped.
        ASSERT_TRUE(Cycle().IsOffered());
    }

    /// The night lock runs out `seconds` from now, as if its hours had gone by.
    void EndLockIn(double seconds) {
        boosts::TimersManager& timers = drive.game.session.Game().GetTimersManager();
        const engine::TimeSpan left = timers.GetTimeToEnd(shared::TimerType::Night);
        // ExtendTimer adds a span, so the difference is passed: with 01:59:50 left and 0.5 seconds
        // wanted it is minus 01:59:49.5. The lock must still be running.
        timers.ExtendTimer(shared::TimerType::Night, engine::TimeSpan::FromSeconds(seconds) - left);
    }

    tests::WindowDrive drive;
};

TEST_F(NightWindowsTest, WhileTheLockRunsACountdownTicksAndTheFreeButtonComesWhenItEnds) {
    HireFive();
    drive.Open("NightStartWindow");
    EXPECT_TRUE(Active(std::string(Start) + "TimerText"));
    EXPECT_TRUE(Active(std::string(Start) + "StartWithAdButton"));
    EXPECT_FALSE(Active(std::string(Start) + "StartWithoutAdButton"));
    const std::string first = drive.Widget(std::string(Start) + "TimerText")["text"];
    // The cut-off text matches 01:59:50 to 01:59:59, which leaves room for the time spent closing
    // one window and opening the other.
    EXPECT_NE(first.find("01:59:5"), std::string::npos) << first;
    EXPECT_NE(drive.Widget(std::string(Start) + "DescriptionText")["text"].get<std::string>().find(
                  drive.game.session.Game().GetNightManager().MedalsForNight().ToString()),
              std::string::npos)
        << "the medals the night would pay";

    drive.Advance(1.0);
    EXPECT_NE(drive.Widget(std::string(Start) + "TimerText")["text"], first) << "once a second";

    // The lock ends after 0.5 seconds and the next tick follows within one more, so 1.5 seconds is
    // the longest wait and the 1.6 below covers it.
    EndLockIn(0.5);
    // The next tick after the end, whatever the phase of the ticks.
    drive.Advance(1.6);
    EXPECT_FALSE(Active(std::string(Start) + "StartWithAdButton"));
    EXPECT_TRUE(Active(std::string(Start) + "StartWithoutAdButton"));
    EXPECT_FALSE(StartWindow().IsCountingDown());

    drive.Click(std::string(Start) + "StartWithoutAdButton");
    drive.Advance(0.5);
    EXPECT_TRUE(NightActive());
    EXPECT_FALSE(drive.IsOpen("NightStartWindow"));
}

TEST_F(NightWindowsTest, AVideoClosedEarlyLeavesTheOfferOpenAndOneWatchedStartsTheNight) {
    HireFive();
    drive.WaitForVideo();
    drive.Open("NightStartWindow");
    drive.Click(std::string(Start) + "StartWithAdButton");
    EXPECT_TRUE(drive.State()["ad"]["showing"]);
    // Answering close ends the video without its reward, so neither the night nor the window may
    // change.
    drive.Ok({{"cmd", "ad"}, {"answer", "close"}});
    drive.Advance(0.5);
    EXPECT_FALSE(NightActive());
    EXPECT_TRUE(drive.IsOpen("NightStartWindow"));

    // The next video loads after the last one closed.
    drive.WaitForVideo();
    drive.Click(std::string(Start) + "StartWithAdButton");
    drive.Ok({{"cmd", "ad"}, {"answer", "watch"}});
    drive.Advance(0.5);
    EXPECT_TRUE(NightActive());
    EXPECT_FALSE(drive.IsOpen("NightStartWindow"));
}

TEST_F(NightWindowsTest, ThereIsNoFreeNightWhileTheLockRuns) {
    HireFive();
    drive.Open("NightStartWindow");
    // The free button is hidden, so no tap reaches it.
    EXPECT_EQ(drive.Send({{"cmd", "click"}, {"path", std::string(Start) + "StartWithoutAdButton"}})["ok"],
              false);
    EXPECT_FALSE(NightActive());
}

TEST_F(NightWindowsTest, AWonNightEndsThroughTheEndWindowAndTheSplashPaysItsBoxes) {
    HireFive();
    // The lock is over before the window opens, so the free button is there at once, with no tick
    // to wait for.
    EndLockIn(0.1);
    drive.Advance(0.2);
    drive.Open("NightStartWindow");
    drive.Click(std::string(Start) + "StartWithoutAdButton");
    // Gives the wave at most 120 seconds and stops as soon as the stage leaves Night; the
    // assertion below then tells a win from any other end.
    for (int second = 0; second < 120 && Cycle().GetStage() == NightCycle::Stage::Night; ++second) {
        drive.Advance(1.0);
    }
    ASSERT_EQ(Cycle().GetStage(), NightCycle::Stage::Won);
    drive.Advance(0.5);
    EXPECT_TRUE(drive.IsOpen("NightEndWindow")) << "the waves open it when the night's last zombie dies";
    // Read before the tap on Continue, because that tap pays boxes and ends the night.
    const int boxes = drive.game.session.Game().GetPuzzleManager().GetBoxCount();
    const std::string promised = drive.game.session.Game().GetNightManager().MedalsForNight().ToString();

    drive.Click("WindowsCanvas/NightEndWindow/Panel/ContinueButton");
    drive.Advance(0.2);
    EXPECT_EQ(Cycle().GetStage(), NightCycle::Stage::Day);
    EXPECT_TRUE(drive.IsOpen("NightSplash"));
    EXPECT_FALSE(drive.IsOpen("NightEndWindow"));
    EXPECT_GE(drive.game.session.Game().GetPuzzleManager().GetBoxCount(), boxes + 2);
    drive.Advance(2.5);
    EXPECT_TRUE(Active("WindowsCanvas/NightSplash/Panel/MedalsText"));
    EXPECT_EQ(drive.Widget("WindowsCanvas/NightSplash/Panel/MedalsText")["text"], "+" + promised);
    // Counted while the splash still shows. A medal in flight is not free, so a lower count
    // afterwards means that some have set off.
    const std::size_t restingMedals = drive.game.session.Game().GetFXManager().FreeMedals();
    drive.Advance(3.0);
    EXPECT_FALSE(drive.IsOpen("NightSplash")) << "the splash goes by itself";
    EXPECT_FALSE(NightActive());
    EXPECT_LT(drive.game.session.Game().GetFXManager().FreeMedals(), restingMedals)
        << "the medals fly to the HUD's counter as the splash goes";
    EXPECT_TRUE(Active("HudCanvas/Hud/HudContent/CharactersInfo/CharInfoHand"));
    EXPECT_FALSE(Active("HudCanvas/Hud/HudContent/CharactersInfo/CharInfoPanda"))
        << "the fighters went with the night, and so do their lines";
}

}  // namespace
}  // namespace gravetap::windows
