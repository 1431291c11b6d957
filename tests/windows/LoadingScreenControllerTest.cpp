// The loading scene's routine in a real scene stepped frame by frame: the bar's first run, the
// per-frame wait for a slow load (and none for a fast one), the second run, and the game let in only
// after it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/loop/GameLoop.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneLoadOperation.h"
#include "engine/scene/SceneObject.h"
#include "engine/scheduling/Scheduler.h"
#include "engine/tween/TweenEngine.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/windows/ISceneLoader.h"
#include "game/windows/LoadingScreenController.h"
#include "tests/support/LogCapture.h"

namespace gravetap::windows {
namespace {

constexpr double Frame = 0.1;
constexpr float ProgressDuration = 0.5F;
/// Frames each of the bar's runs lasts.
constexpr int FramesPerRun = 5;
constexpr float Near = 1e-4F;

/// A load the test moves along by hand.
class TestSceneLoader final : public windows::ISceneLoader {
public:
    engine::SceneLoadOperation& LoadSceneAsync(std::string_view sceneName) override {
        requested.emplace_back(sceneName);
        return operation;
    }

    engine::SceneLoadOperation operation;
    std::vector<std::string> requested;
};

class LoadingScreenControllerTest : public ::testing::Test {
protected:
    LoadingScreenControllerTest() {
        loop.AddFrameSystem(scheduler);
        loop.AddFrameSystem(tweens);
        screen = &scene->CreateObject("LoadingScreen");
        screen->AddComponent<engine::RectTransform>();
        fill = &screen->AddComponent<engine::Image>();
        fill->SetFillAmount(0.0F);
        screen->AddComponent<windows::LoadingScreenController>(scheduler, tweens, loader, *fill, ProgressDuration);
    }

    // The screen stops its routine and its bar as it goes, so it goes first.
    ~LoadingScreenControllerTest() override { scene.reset(); }

    void RunFrames(int count) {
        for (int frame = 0; frame < count; ++frame) {
            loop.RunFrame(Frame);
        }
    }

    /// Progress lines logged so far.
    [[nodiscard]] long PolledFrames() const { return log.LineCount(); }

    tests::LogCapture log{spdlog::level::info};
    TestSceneLoader loader;
    engine::TweenEngine tweens;
    std::unique_ptr<engine::Scene> scene = std::make_unique<engine::Scene>();
    engine::GameLoop loop{*scene};
    engine::Scheduler scheduler{loop.Time()};
    engine::SceneObject* screen = nullptr;
    engine::Image* fill = nullptr;
};

// The first run is played in the frame the screen starts and waited out from then: the frame it
// ends in is the first to look at the load. Every later run is waited out from the frame it began in.
TEST_F(LoadingScreenControllerTest, ASlowLoadIsPolledAndLoggedEveryFrameBetweenTheTwoRuns) {
    RunFrames(1);
    EXPECT_EQ(loader.requested, std::vector<std::string>{"Main"});
    EXPECT_FALSE(loader.operation.IsSceneActivationAllowed());

    RunFrames(FramesPerRun - 2);
    EXPECT_LT(fill->FillAmount(), windows::LoadingScreenController::LoadingFill - Near);
    EXPECT_EQ(PolledFrames(), 0) << "the first run is waited out before the load is looked at";

    loader.operation.ReportProgress(0.5F);
    RunFrames(1);
    EXPECT_NEAR(fill->FillAmount(), windows::LoadingScreenController::LoadingFill, Near);
    EXPECT_EQ(PolledFrames(), 1);
    EXPECT_NE(log.Text().find("info: 0.45\n"), std::string::npos) << log.Text();
    RunFrames(2);
    EXPECT_EQ(PolledFrames(), 3);
    EXPECT_NEAR(fill->FillAmount(), windows::LoadingScreenController::LoadingFill, Near) << "the bar waits";

    loader.operation.MarkLoaded();
    RunFrames(1);
    EXPECT_EQ(PolledFrames(), 3);
    EXPECT_GT(fill->FillAmount(), windows::LoadingScreenController::LoadingFill + Near) << "the second run has begun";
    RunFrames(FramesPerRun - 1);
    EXPECT_NEAR(fill->FillAmount(), windows::LoadingScreenController::LoadedFill, Near);
    EXPECT_FALSE(loader.operation.IsSceneActivationAllowed())
        << "held back until the second run is waited out";
    RunFrames(1);
    EXPECT_TRUE(loader.operation.IsSceneActivationAllowed());
    EXPECT_EQ(PolledFrames(), 3);
    EXPECT_EQ(scheduler.ScheduledCount(), 0U);
}

TEST_F(LoadingScreenControllerTest, AFastLoadGoesStraightToTheSecondRunWithoutPolling) {
    RunFrames(1);
    loader.operation.MarkLoaded();
    RunFrames(FramesPerRun - 2);
    EXPECT_LT(fill->FillAmount(), windows::LoadingScreenController::LoadingFill - Near);
    RunFrames(1);
    EXPECT_GT(fill->FillAmount(), windows::LoadingScreenController::LoadingFill + Near)
        << "the second run begins in the frame the first one ends";
    RunFrames(FramesPerRun - 1);
    EXPECT_NEAR(fill->FillAmount(), windows::LoadingScreenController::LoadedFill, Near);
    EXPECT_FALSE(loader.operation.IsSceneActivationAllowed());
    RunFrames(1);
    EXPECT_TRUE(loader.operation.IsSceneActivationAllowed());
    EXPECT_EQ(PolledFrames(), 0) << log.Text();
    EXPECT_EQ(loader.requested.size(), 1U);
}

TEST_F(LoadingScreenControllerTest, ALoadThatNeverFinishesKeepsTheGameOut) {
    RunFrames(FramesPerRun + 20);
    EXPECT_EQ(PolledFrames(), 21);
    EXPECT_NE(log.Text().find("info: 0\n"), std::string::npos) << log.Text();
    EXPECT_NEAR(fill->FillAmount(), windows::LoadingScreenController::LoadingFill, Near);
    EXPECT_FALSE(loader.operation.IsSceneActivationAllowed());
}

TEST_F(LoadingScreenControllerTest, DestroyingTheScreenStopsItsRoutineAndBar) {
    RunFrames(2);
    scene->Destroy(*screen);
    RunFrames(1);
    EXPECT_EQ(scheduler.ScheduledCount(), 0U);
    EXPECT_EQ(tweens.PlayingCount(), 0U);
    loader.operation.MarkLoaded();
    RunFrames(3 * FramesPerRun);
    EXPECT_FALSE(loader.operation.IsSceneActivationAllowed());
}

}  // namespace
}  // namespace gravetap::windows
