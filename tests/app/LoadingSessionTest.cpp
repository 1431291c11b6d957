// The scene `play` starts in: the game built on a worker thread behind the loading screen, handed
// over once the screen lets it in, with its own loading bar carrying on from where this one stood;
// a game that cannot be built is reported on the main thread.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

#include "app/session/LoadingSession.h"
#include "engine/config/ConfigError.h"
#include "engine/ui/Image.h"
#include "game/windows/LoadingScreenController.h"
#include "tests/app/HeadlessGame.h"

namespace gravetap::app {
namespace {

constexpr double Frame = 1.0 / 60.0;
/// Two runs of the bar at 60 frames a second.
constexpr int FramesUntilTheGameIsLetIn = 60;

class LoadingSessionTest : public ::testing::Test {
protected:
    LoadingSession::GameBuilder RealGame() {
        return [this] {
            builtOn = std::this_thread::get_id();
            return std::make_unique<GameSession>(tests::DefaultSessionOptions(saves.Path()), clock, random,
                                                 audio);
        };
    }

    tests::TempFolder saves;
    engine::ManualClock clock{engine::DateTime::FromCalendar(2024, 5, 1, 12)};
    engine::Random random{7};
    SilentAudio audio;
    std::thread::id builtOn;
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
    LoadingSession loading(540, 960, [this]() -> std::unique_ptr<GameSession> {
        builtOn = std::this_thread::get_id();
        throw engine::ConfigError("map.json", "look.skyColour", "missing field");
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

TEST_F(LoadingSessionTest, ClosingWhileTheGameIsStillBeingBuiltWaitsForIt) {
    {
        LoadingSession loading(540, 960, RealGame());
        loading.RunFrame(Frame);
    }
    EXPECT_NE(builtOn, std::thread::id()) << "the build had begun and was waited for";
}

}  // namespace
}  // namespace gravetap::app
