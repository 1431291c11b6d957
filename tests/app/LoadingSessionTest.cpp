// The scene `play` starts in: the game built on a worker thread behind the loading screen (or a step
// a frame on the main thread where there are no threads), handed over once the screen lets it in, with its own loading bar carrying on from where this one stood;
// a game that cannot be built is reported on the main thread.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <thread>

#include "app/audio/ClipLibrary.h"
#include "app/session/LoadingSession.h"
#include "engine/config/ConfigError.h"
#include "engine/ui/Image.h"
#include "game/windows/LoadingScreenController.h"
#include "tests/app/HeadlessGame.h"

namespace gravetap::app {
namespace {

// Steps a loading session by hand with a builder that notes the thread it ran on, and checks when
// the game can be taken and how a failed build or an early close ends. RunFrame moves the bar and
// brings a build error to the caller, while IsGameReady and TakeGame show whether the game has
// been let in. The noted thread id is written on the worker, so the tests read it only after the
// load was waited for, its error arrived or the session was destroyed.
constexpr double Frame = 1.0 / 60.0;
/// Two runs of the bar at 60 frames a second.
constexpr int FramesUntilTheGameIsLetIn = 60;

class LoadingSessionTest : public ::testing::Test {
protected:
    LoadingSession::GameBuilder RealGame() {
        return [this](std::unique_ptr<GameSession>& built) {
            return GameSession::BuildSteps(tests::DefaultSessionOptions(saves.Path()), clock, random, audio, built)
                .Then([this] {
                    builtOn = std::this_thread::get_id();
                    builtAtFrame = frames;
                });
        };
    }

    /// One loading frame, counted.
    void RunFrame(LoadingSession& loading) {
        ++frames;
        loading.RunFrame(Frame);
    }

    tests::TempFolder saves;
    engine::ManualClock clock{engine::DateTime::FromCalendar(2024, 5, 1, 12)};
    engine::Random random{7};
    SilentAudio audio;
    std::thread::id builtOn;
    int frames = 0;
    int builtAtFrame = 0;
};

TEST_F(LoadingSessionTest, BuildsTheGameOnAWorkerAndHandsItOverAfterTheSecondRun) {
    LoadingSession loading(540, 960, RealGame());
    for (int frame = 1; frame < FramesUntilTheGameIsLetIn; ++frame) {
        loading.RunFrame(Frame);
        loading.WaitForLoad();
        ASSERT_FALSE(loading.IsGameReady()) << "frame " << frame;
        ASSERT_EQ(loading.TakeGame(), nullptr);
    }
    EXPECT_NE(builtOn, std::thread::id());
    EXPECT_NE(builtOn, std::this_thread::get_id());
    EXPECT_NEAR(loading.ProgressFill().FillAmount(), windows::LoadingScreenController::LoadedFill, 1e-4F);

    loading.RunFrame(Frame);
    ASSERT_TRUE(loading.IsGameReady());
    std::unique_ptr<GameSession> game = loading.TakeGame();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(loading.TakeGame(), nullptr) << "handed over once";
    ASSERT_TRUE(game->Loading().IsShowing());
    EXPECT_NEAR(game->Loading().ProgressFill().FillAmount(), windows::LoadingScreenController::LoadedFill,
                1e-4F);

    game->RunFrame(Frame);
    const float firstGameFrame = game->Loading().ProgressFill().FillAmount();
    EXPECT_GT(firstGameFrame, windows::LoadingScreenController::LoadedFill) << "it runs on to full from there";
    EXPECT_LE(firstGameFrame, 1.0F);
}

TEST_F(LoadingSessionTest, AGameThatCannotBeBuiltIsReportedOnTheMainThread) {
    LoadingSession loading(540, 960, [this](std::unique_ptr<GameSession>&) {
        return engine::WorkSteps().Then([this] {
            builtOn = std::this_thread::get_id();
            throw engine::ConfigError("map.json", "look.skyColour", "missing field");
        });
    });
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    bool reported = false;
    while (!reported && std::chrono::steady_clock::now() < giveUp) {
        try {
            loading.RunFrame(Frame);
        } catch (const engine::ConfigError& error) {
            reported = true;
            EXPECT_NE(std::string(error.what()).find("look.skyColour"), std::string::npos) << error.what();
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(reported);
    EXPECT_NE(builtOn, std::this_thread::get_id());
    EXPECT_FALSE(loading.IsGameReady());
    EXPECT_NO_THROW(loading.RunFrame(Frame)) << "reported once";
}

/// Where there are no threads the game is built a step a frame, so the bar moves on while it loads.
TEST_F(LoadingSessionTest, OnTheMainThreadBuildsTheGameAStepAFrameWhileTheBarMoves) {
    LoadingSession loading(540, 960, RealGame(), engine::WorkMode::MainThreadSlices);
    float fillBefore = loading.ProgressFill().FillAmount();
    int framesTheBarMoved = 0;
    while (builtAtFrame == 0 && frames < 1000) {
        RunFrame(loading);
        const float fill = loading.ProgressFill().FillAmount();
        framesTheBarMoved += fill > fillBefore ? 1 : 0;
        fillBefore = fill;
    }
    const int clips = static_cast<int>(ClipLibrary::Load(tests::DataRoot() / ClipLibrary::FolderName).Entries().size());
    EXPECT_GT(builtAtFrame, clips) << "at least a frame for each clip";
    // The bar's first run is its own pace; it waits only for a load slower than that.
    const int framesOfARun = static_cast<int>(LoadingSession::ProgressDuration / Frame);
    EXPECT_GE(framesTheBarMoved, std::min(builtAtFrame, framesOfARun) - 2) << "the bar moves between the steps";
    EXPECT_EQ(builtOn, std::this_thread::get_id());
    while (!loading.IsGameReady() && frames < 1000) {
        RunFrame(loading);
    }
    std::unique_ptr<GameSession> game = loading.TakeGame();
    ASSERT_NE(game, nullptr);
    EXPECT_TRUE(audio.HasClip(ClipLibrary::Load(tests::DataRoot() / ClipLibrary::FolderName).Entries().back().name));
    EXPECT_NE(game->GetBattlefield().camera, nullptr);
}

TEST_F(LoadingSessionTest, ClosingWhileTheGameIsStillBeingBuiltWaitsForIt) {
    {
        // The inner scope destroys the session after a single frame. Had its destructor not
        // waited, the worker could go on using the saves, clock and random source while the
        // fixture is torn down.
        LoadingSession loading(540, 960, RealGame());
        loading.RunFrame(Frame);
    }
    EXPECT_NE(builtOn, std::thread::id()) << "the build had begun and was waited for";
}

}  // namespace
}  // namespace gravetap::app
