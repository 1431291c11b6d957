// The game controller as the composition root builds it: its start and late start on the first
// frame (the first wave, the loading screen away), the physics steps it forwards to the zombies, and
// the exit time it writes on pause and quit and reads at the next start.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/files/Files.h"
#include "engine/time/DateTime.h"
#include "game/root/GameController.h"
#include "game/root/GameRuntime.h"
#include "game/shared/Helper.h"
#include "game/ui/WindowsManager.h"
#include "game/waves/ZombieManager.h"
#include "game/windows/FakeLoadingScreenWindow.h"
#include "game/zombies/ZombieCollection.h"
#include "game/zombies/ZombieController.h"
#include "tests/root/ComposedGame.h"
#include "tests/support/LogCapture.h"

namespace gravetap::root {
namespace {

// Runs a fully composed game frame by frame and judges the controller by its log lines, its save
// file and the state of the services around it. The first frame reads the save and does the start
// and late start, so a test that needs a saved exit time writes it before that frame. Pause and
// quit are sent through the scene, as the platform would, and the manual clock decides which time
// gets written. A restart is a second game composed over the same save folder.
class GameControllerTest : public tests::ComposedGame {
protected:
    [[nodiscard]] std::filesystem::path SaveFile() const {
        return shared::Helper::GetSaveFilePath(storage, root::GameController::FileName);
    }
    // A missing file is read as JSON null, on which at() throws, so a save that was never written
    // fails the test instead of passing unnoticed.
    [[nodiscard]] nlohmann::json ReadSave() const {
        return nlohmann::json::parse(engine::Files::ReadAll(SaveFile()).value_or("null"));
    }
    void WriteSave(const std::string& text) const { std::ofstream(SaveFile()) << text; }

    /// A composed game run for its first frame, so that the controller has read its save.
    std::unique_ptr<root::GameInstaller> Started() {
        auto game = Compose();
        RunFrames(*game, 1);
        return game;
    }

    // The 250 milliseconds matter: they must appear in the written text and survive the round
    // trip, since the next run's time is compared for equality.
    const engine::DateTime exitTime = engine::DateTime::FromCalendar(2026, 12, 22, 21, 15, 30, 250);
};

TEST_F(GameControllerTest, StartsTheRunOnTheFirstFrameOnly) {
    auto game = Compose();
    // The capture begins after composing, so the text holds only what the frames log.
    tests::LogCapture log(spdlog::level::info);
    RunFrames(*game, 3);
    const std::string text = log.Text();
    const std::string lateStartLine = "info: GameController OnLateStart\n";
    const auto start = text.find("info: GameController OnStart\n");
    const auto lateStart = text.find(lateStartLine);
    ASSERT_NE(start, std::string::npos) << text;
    ASSERT_NE(lateStart, std::string::npos) << text;
    EXPECT_LT(start, lateStart);
    EXPECT_LT(lateStart, text.find("StartNewWave START")) << "the late start begins the wave";
    EXPECT_EQ(text.find("GameController OnStart", lateStart), std::string::npos) << "once per run";
    // The search starts just past the first match; from the match itself it would find the same
    // line again.
    EXPECT_EQ(text.find(lateStartLine, lateStart + lateStartLine.size()), std::string::npos);
    EXPECT_TRUE(game->GetZombieManager().IsWaveStarted());
    EXPECT_FALSE(game->GetWindowsManager().IsWindowOpened<windows::FakeLoadingScreenWindow>());
}

TEST_F(GameControllerTest, EveryPhysicsStepWalksTheZombiesOnTheRoad) {
    auto game = Compose(true);
    RunFrames(*game, 3);  // the wave starts; the spawner places the first zombie after a step
    // Held by reference, so the list and the zombie in it are the live ones that the later frames
    // move.
    const auto& onRoad = game->GetZombieCollection().Zombies();
    ASSERT_EQ(onRoad.size(), 1U) << "the one spawn point is taken until the first walks out";
    zombies::ZombieController& first = *onRoad.front();
    const float startDistance = glm::distance(first.GetPosition(), Target);

    // Sixty frames of 1/60 s make one second. The spawn point is 30 units from the target, so the
    // walk cannot be finished yet and the zombie must still be moving.
    RunFrames(*game, 60);
    EXPECT_LT(glm::distance(first.GetPosition(), Target), startDistance - 0.5F)
        << "a second of physics steps walked it towards the target";
    EXPECT_EQ(first.MoveState(), zombies::ZombieMoveState::Moving);
}

// The inner scope destroys the first game before the second is composed, so the two never share
// the save folder at the same time.
TEST_F(GameControllerTest, PausingWritesTheExitTimeWhichTheNextRunReads) {
    {
        auto game = Started();
        // Set after the first frame and just before the pause, so the written time can only be the
        // time of the pause.
        clock.Set(exitTime);
        tests::LogCapture log(spdlog::level::info);
        game->Runtime().GetScene().ApplicationPause(true);
        EXPECT_NE(log.Text().find("info: GameController OnApplicationPause true\n"), std::string::npos);
        const nlohmann::json saved = ReadSave();
        EXPECT_EQ(saved.at("exitTime"), shared::Helper::ToUnixTimeMs(exitTime));
        EXPECT_EQ(saved.at("nonUtc"), "2026-12-22T21:15:30.250Z");
        // Writing the file leaves the running game's own value alone; only a start reads it back.
        EXPECT_EQ(game->GetGameController().LastExitTime(), engine::DateTime::MinValue())
            << "the run's own exit time counts from the next start";
    }
    // Two hours pass between the runs, giving the next start a positive absence to calculate.
    clock.Set(exitTime + engine::TimeSpan::FromHours(2));
    tests::LogCapture log(spdlog::level::info);
    auto next = Started();
    EXPECT_EQ(next->GetGameController().LastExitTime(), exitTime);
    EXPECT_NE(log.Text().find("RecalculateWave START"), std::string::npos) << "a saved exit brings offline progress";
}

TEST_F(GameControllerTest, ResumingWritesNothingAndQuittingWritesAtOnce) {
    auto game = Started();
    clock.Set(exitTime);
    tests::LogCapture log(spdlog::level::info);
    game->Runtime().GetScene().ApplicationPause(false);
    EXPECT_NE(log.Text().find("info: GameController OnApplicationPause false\n"), std::string::npos);
    // Each test has a fresh save folder, so a file here could only come from the first frame or
    // the resume.
    EXPECT_FALSE(std::filesystem::exists(SaveFile()));

    game->Runtime().GetScene().ApplicationQuit();
    EXPECT_EQ(ReadSave().at("exitTime"), shared::Helper::ToUnixTimeMs(exitTime));
}

// A save that gives no usable exit time. The flag separates content that cannot be read, which is
// logged as an error, from an absent or null time, which simply counts as none.
struct BadSave {
    const char* name;
    const char* text;
    bool logsAnError;
};

// WithParamInterface is used because GameControllerTest already derives from ::testing::Test;
// TestWithParam would bring in that base a second time.
class GameControllerBadSaveTest : public GameControllerTest, public ::testing::WithParamInterface<BadSave> {};

TEST_P(GameControllerBadSaveTest, KeepsTheMinimumDateAndStartsTheRunAsUsual) {
    // Both the file and the log capture must be in place before Started, whose one frame reads the
    // save and reports any error.
    WriteSave(GetParam().text);
    tests::LogCapture log(spdlog::level::info);
    auto game = Started();
    const std::string text = log.Text();

    EXPECT_EQ(game->GetGameController().LastExitTime(), engine::DateTime::MinValue());
    EXPECT_EQ(text.find("RecalculateWave"), std::string::npos) << "no offline progress";
    EXPECT_EQ(text.find("error: reading save file") != std::string::npos, GetParam().logsAnError) << text;
    EXPECT_TRUE(game->GetZombieManager().IsWaveStarted());
    EXPECT_FALSE(game->GetWindowsManager().IsWindowOpened<windows::FakeLoadingScreenWindow>());
}

// The row without exitTime has a valid nonUtc and still expects the minimum date: only the number
// is read back, and the text beside it is not a fallback. A fraction such as 1.5 is refused rather
// than rounded.
const BadSave badSaves[] = {
    {"NotJson", "{\"exitTime\": 17", true},
    {"NotAnObject", "[1, 2]", true},
    {"ExitTimeAsText", R"({"exitTime": "yesterday", "nonUtc": "yesterday"})", true},
    {"ExitTimeAsFraction", R"({"exitTime": 1.5})", true},
    {"ExitTimeMissing", R"({"nonUtc": "2026-12-22T21:15:30.250Z"})", false},
    {"ExitTimeNull", R"({"exitTime": null})", false},
};

// The row names become part of the test names, where googletest accepts only letters, digits and
// underscores, so they are written without spaces and must be unique.
INSTANTIATE_TEST_SUITE_P(Cases, GameControllerBadSaveTest, ::testing::ValuesIn(badSaves),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

}  // namespace
}  // namespace gravetap::root
