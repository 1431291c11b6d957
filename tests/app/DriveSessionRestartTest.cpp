// The automation runner re-pointed at a game built again: after the command in which the game
// asked to start again, every order and report reaches the new game (the old one and everything that
// listened to it are gone), the clock goes on, and a build that fails ends the run saying why.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>
#include <string>

#include "app/drive/DriveSession.h"
#include "game/bignum/InfInt.h"
#include "game/root/GameInstaller.h"
#include "game/save/ProfileManager.h"
#include "tests/app/FakeScreenshotWriter.h"
#include "tests/app/HeadlessGame.h"
#include "tests/support/TempFolder.h"

namespace gravetap::app {
namespace {

using json = nlohmann::ordered_json;

// Ends in a slash, so a control's name can be appended directly.
constexpr const char* Cheats = "WindowsCanvas/CheatsWindow/Panel/";

// Holds the game and the runner through pointers, so the game can be replaced while the same
// runner lives on. The runner gets a callback that builds the game again, counts its calls, and
// can be made to fail.
class DriveSessionRestartTest : public ::testing::Test {
protected:
    DriveSessionRestartTest() {
        // The session must exist before the runner, which is given a reference to it.
        session = std::make_unique<GameSession>(options, clock, random, audio);
        drive =
            std::make_unique<DriveSession>(*session, clock, screenshots, nullptr, [this]() -> GameSession& {
                ++restarts;
                // Drops the old game before throwing, so a failed build leaves no game behind.
                // From then on session is null and a test must not use it.
                if (failRestart) {
                    session.reset();
                    throw std::runtime_error("the map file went missing");
                }
                // The same clock, random source and audio go into the new game, which is why time
                // goes on instead of starting over.
                return GameSession::StartAgain(session, options, clock, random, audio);
            });
    }

    json Send(const json& command) { return drive->Handle(command.dump()); }
    json Ok(const json& command) {
        json reply = Send(command);
        EXPECT_EQ(reply["ok"], true) << command.dump() << " -> " << reply.dump();
        return reply;
    }
    void Advance(double seconds) { Ok({{"cmd", "advance"}, {"seconds", seconds}}); }
    // Returns the tap's own reply, not that of the half second run after it.
    json Click(const std::string& path) {
        json reply = Ok({{"cmd", "click"}, {"path", path}});
        Advance(0.5);
        return reply;
    }
    /// Plays a little, then taps the cheats' progress reset; returns the tap's reply.
    json ResetProgress() {
        Advance(2.0);
        // Gold that the reset must take away; if it survived, the later hire of the Panda would
        // succeed.
        session->Game().GetProfileManager().AddGold(bignum::InfInt(5000));
        // The pointer is left down, so the later check that it is up in the new game can tell the
        // two games apart.
        Ok({{"cmd", "pointer"}, {"x", 10}, {"y", 10}, {"down", true}});
        Click("PreferencesCanvas/CheatsButton");
        Click(std::string(Cheats) + "NextButton");
        Click(std::string(Cheats) + "NextButton");
        // Uses Send and not Click, because Click would run half a second in the new game before a
        // test could look at its untouched first state.
        return Send({{"cmd", "click"}, {"path", std::string(Cheats) + "Switches/ResetProgressButton"}});
    }

    // The order of the members counts: options needs the folder, audio needs the clock, and the
    // runner comes after the session so that it is destroyed first.
    tests::TempFolder folder;
    SessionOptions options = tests::DefaultSessionOptions(folder.Path());
    engine::ManualClock clock{engine::DateTime::FromCalendar(2026, 3, 2, 8)};
    engine::Random random{3};
    SilentAudio audio{clock};
    tests::FakeScreenshotWriter screenshots;
    std::unique_ptr<GameSession> session;
    std::unique_ptr<DriveSession> drive;
    int restarts = 0;
    bool failRestart = false;
};

TEST_F(DriveSessionRestartTest, TheCommandsAfterARestartReachTheNewGameAndTheClockGoesOn) {
    const json asked = ResetProgress();
    ASSERT_EQ(asked["ok"], true) << asked.dump();
    EXPECT_EQ(asked["restarted"], true);
    EXPECT_EQ(restarts, 1);
    EXPECT_FALSE(session->IsRestartRequested()) << "the new game does not ask again";
    // Read before any further advance, so this is the moment of the restart.
    const engine::DateTime restartedAt = clock.UtcNow();

    json state = Ok({{"cmd", "state"}, {"parts", {"clock", "windows", "profile", "counters", "saves"}}});
    EXPECT_EQ(state["clock"]["frames"], 0) << "its own frames";
    EXPECT_EQ(state["clock"]["utc"], restartedAt.ToIsoString()) << "the same clock, not its start";
    // ResetProgress advances 2 seconds and then three clicks of 0.5, about 3.5 in all, so a clock
    // set back to its start would fail here.
    EXPECT_GT(restartedAt,
              engine::DateTime::FromCalendar(2026, 3, 2, 8) + engine::TimeSpan::FromSeconds(3.0));
    EXPECT_EQ(state["windows"], json::array({"FakeLoadingScreenWindow"}));
    EXPECT_EQ(state["counters"]["wavesStarted"], 0);
    EXPECT_EQ(state["saves"]["writingStopped"], false);

    // Orders and the listeners that answer them follow the new game.
    Advance(4.0);
    // Sent without "down", the command leaves the button alone and the reply tells its present
    // state.
    EXPECT_EQ(Ok({{"cmd", "pointer"}, {"x", 10}, {"y", 10}})["down"], false)
        << "the new game's pointer is up";
    state = Ok({{"cmd", "state"}, {"parts", {"clock", "counters"}}});
    // The count was 0 right after the restart, so a wave counted now shows that the runner listens
    // to the new game.
    EXPECT_GE(state["counters"]["wavesStarted"].get<int>(), 1);
    EXPECT_NEAR((clock.UtcNow() - restartedAt).TotalSeconds(), 4.0, 1e-3) << "time went on from the restart";
    EXPECT_EQ(Send({{"cmd", "hire"}, {"character", "Panda"}})["ok"], false)
        << "a fresh profile has not the gold for it";

    Ok({{"cmd", "quit"}});
    EXPECT_EQ(restarts, 1) << "a quit is no restart";
}

TEST_F(DriveSessionRestartTest, AGameThatCannotBeBuiltAgainEndsTheRunSayingWhy) {
    // Must be set before the reset is tapped, because the callback reads it during that command.
    failRestart = true;
    const json asked = ResetProgress();
    EXPECT_EQ(asked["ok"], true) << "the tap itself was done";
    EXPECT_EQ(asked["restarted"], false);
    EXPECT_EQ(asked["restartError"], "the map file went missing");
    // No quit command was sent; the failed build alone ends the run.
    EXPECT_TRUE(drive->HasQuit());
    EXPECT_EQ(drive->RestartFailure(), "the map file went missing");

    const json after = Send({{"cmd", "state"}});
    EXPECT_EQ(after["ok"], false);
    EXPECT_EQ(after["error"], "the game could not start again: the map file went missing");
    // Handle still answers a single command with the reason, but Run must stop before reading this
    // line and write nothing at all.
    std::istringstream more(R"({"cmd":"advance","seconds":1})"
                            "\n");
    std::ostringstream out;
    drive->Run(more, out);
    EXPECT_EQ(out.str(), "") << "a run that has ended reads no more commands";
}

}  // namespace
}  // namespace gravetap::app
