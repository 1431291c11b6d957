// The sound through automation on the whole headless game: the state shows the switches, the
// music and what plays on the simulated clock; the switches can be set, are refused before the
// first frame or with a wrong field, and come back after a restart.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>

#include "app/drive/DriveSession.h"
#include "app/session/GameSession.h"
#include "engine/random/Random.h"
#include "engine/time/ManualClock.h"
#include "tests/app/FakeScreenshotWriter.h"
#include "tests/app/HeadlessGame.h"

namespace gravetap::app {
namespace {

using json = nlohmann::ordered_json;

class DriveSoundTest : public ::testing::Test {
protected:
    json Send(DriveSession& drive, const json& command) { return drive.Handle(command.dump()); }

    /// The most sources playing at once over `seconds` of frames.
    int MostPlaying(DriveSession& drive, double seconds) {
        int most = 0;
        for (double time = 0.0; time < seconds; time += 0.1) {
            Send(drive, {{"cmd", "advance"}, {"seconds", 0.1}});
            most = std::max(most, Send(drive, {{"cmd", "state"}})["sound"]["playing"].get<int>());
        }
        return most;
    }

    tests::FakeScreenshotWriter screenshots;
};

TEST_F(DriveSoundTest, TheStateShowsTheSwitchesAndTheZombiesRoarOverTheMusic) {
    tests::HeadlessGame game;
    DriveSession drive{game.session, game.clock, screenshots};
    EXPECT_EQ(Send(drive, {{"cmd", "sound"}, {"music", false}})["ok"], false) << "refused before the first frame";

    Send(drive, {{"cmd", "advance"}, {"seconds", 1.0}});
    const json sound = Send(drive, {{"cmd", "state"}})["sound"];
    EXPECT_EQ(sound["music"], true);
    EXPECT_EQ(sound["sound"], true);
    EXPECT_EQ(sound["musicPlaying"], true);
    EXPECT_GE(sound["playing"].get<int>(), 1);
    EXPECT_GT(MostPlaying(drive, 8.0), 1) << "a wave of ten zombies roars";

    const json off = Send(drive, {{"cmd", "sound"}, {"sound", false}});
    ASSERT_EQ(off["ok"], true) << off.dump();
    EXPECT_EQ(off["sound"]["soundVolume"], -80.0);
    Send(drive, {{"cmd", "advance"}, {"seconds", 2.0}});
    EXPECT_EQ(MostPlaying(drive, 6.0), 1) << "with the sound off only the music plays";
}

/// A run of the game over a save folder that outlives it.
struct SavedRun {
    explicit SavedRun(const std::filesystem::path& saves) : session(tests::DefaultSessionOptions(saves), clock, random, audio) {}

    engine::ManualClock clock{engine::DateTime::FromCalendar(2024, 5, 1, 12)};
    engine::Random random{7};
    SilentAudio audio{clock};
    GameSession session;
};

TEST_F(DriveSoundTest, AWrongSwitchChangesNothingAndTheSwitchesSurviveARestart) {
    tests::TempFolder saves;
    {
        SavedRun run(saves.Path());
        DriveSession drive{run.session, run.clock, screenshots};
        Send(drive, {{"cmd", "advance"}, {"seconds", 0.5}});
        EXPECT_EQ(Send(drive, {{"cmd", "sound"}})["ok"], false);
        const json wrong = Send(drive, {{"cmd", "sound"}, {"music", false}, {"sound", "off"}});
        EXPECT_EQ(wrong["ok"], false);
        EXPECT_EQ(Send(drive, {{"cmd", "state"}})["sound"]["music"], true) << "nothing changed";

        const json musicOff = Send(drive, {{"cmd", "sound"}, {"music", false}});
        EXPECT_EQ(musicOff["sound"]["music"], false);
        EXPECT_EQ(musicOff["sound"]["musicPlaying"], false);
        EXPECT_EQ(musicOff["sound"]["musicVolume"], -80.0);
        Send(drive, {{"cmd", "quit"}});
    }
    SavedRun restarted(saves.Path());
    DriveSession drive{restarted.session, restarted.clock, screenshots};
    Send(drive, {{"cmd", "advance"}, {"seconds", 0.5}});
    const json sound = Send(drive, {{"cmd", "state"}})["sound"];
    EXPECT_EQ(sound["music"], false);
    EXPECT_EQ(sound["sound"], true);
    EXPECT_EQ(sound["musicVolume"], -80.0);
    EXPECT_EQ(sound["soundVolume"], 0.0) << "a saved switch sets its group to 0 dB";
}

}  // namespace
}  // namespace gravetap::app
