// The game scene's loading screen in a real scene stepped by the game loop: on screen as authored
// until the game hides it, then its bar runs to full, it waits, fades out and goes.
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>

#include "engine/loop/GameLoop.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scheduling/Scheduler.h"
#include "engine/signals/Connection.h"
#include "engine/tween/TweenEngine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ImageType.h"
#include "engine/ui/RectTransform.h"
#include "game/shared/Signals.h"
#include "game/ui/WindowsManager.h"
#include "game/windows/FakeLoadingScreenWindow.h"
#include "tests/support/LogCapture.h"

namespace gravetap::windows {
namespace {

using engine::CanvasGroup;
using engine::SceneObject;

// The first test's durations are whole multiples of this: 0.1 seconds is two frames and 0.2 is
// four.
constexpr double Frame = 0.05;
// Allows for rounding in values that are reached by adding up float steps.
constexpr float Near = 1e-4F;

// Counts the signals sent when a window closes. The connection is bound to this very object, so
// the counter has to stay where it was built.
class ClosedCounter {
public:
    explicit ClosedCounter(shared::Signals& signals) {
        _connection = signals.Get<shared::WindowClosedSignal>().Connect<&ClosedCounter::OnClosed>(*this);
    }
    int count = 0;

private:
    void OnClosed() { ++count; }
    engine::Connection _connection;
};

class FakeLoadingScreenWindowTest : public ::testing::Test {
protected:
    FakeLoadingScreenWindowTest() {
        loop.AddFrameSystem(scheduler);
        loop.AddFrameSystem(tweens);
    }

    /// The screen as the loading scene left it: visible, its bar most of the way.
    windows::FakeLoadingScreenWindow& AddScreen(const windows::FakeLoadingScreenWindow::Durations& durations) {
        // The screen is made a child of the manager's object and is never handed over by a call.
        // Both tests therefore add it before StartManager().
        SceneObject& object = scene.CreateObject("FakeLoadingScreen", &managerObject.GetTransform());
        object.AddComponent<engine::RectTransform>();
        // Blocker and panel are siblings with a canvas group each, so their alphas can be checked
        // apart, while the bar sits inside the panel.
        block = &AddWidget(object, "Blocker").AddComponent<CanvasGroup>();
        SceneObject& panelObject = AddWidget(object, "Panel");
        panel = &panelObject.AddComponent<CanvasGroup>();
        panelTransform = &panelObject.GetTransform();
        bar = &AddWidget(panelObject, "Bar").AddComponent<engine::Image>();
        bar->SetType(engine::ImageType::Filled);
        // Neither empty nor full, so a bar that was reset or filled too early would show.
        bar->SetFillAmount(0.85F);
        const ui::WindowParts parts{.panelTransform = panelObject.GetTransform(),
                                    .panelCanvasGroup = *panel,
                                    .blockCanvasGroup = *block};
        return object.AddComponent<windows::FakeLoadingScreenWindow>(parts, *bar, durations);
    }

    SceneObject& AddWidget(SceneObject& parent, const std::string& name) {
        SceneObject& widget = scene.CreateObject(name, &parent.GetTransform());
        widget.AddComponent<engine::RectTransform>();
        return widget;
    }

    ui::WindowsManager& StartManager() {
        return managerObject.AddComponent<ui::WindowsManager>(*signals, tweens, nullptr);
    }

    /// Whole frames; the durations are floats, so a hair over a frame boundary does not count.
    void RunFor(double seconds) {
        // The small margin guards against rounding: for 0.2 seconds four frames are due, and a sum
        // that came out a hair below 0.2 would otherwise add a fifth.
        for (double run = 0.0; run + 1e-6 < seconds; run += Frame) {
            loop.RunFrame(Frame);
        }
    }

    // The order matters: the counter connects to the signals, the loop needs the scene and the
    // scheduler needs the loop's time. Destruction runs backwards, so the scene goes before the
    // tween engine and the counter before the signals.
    std::unique_ptr<shared::Signals> signals = shared::Signals::BindAllSignals();
    ClosedCounter closed{*signals};
    engine::TweenEngine tweens;
    engine::Scene scene;
    engine::GameLoop loop{scene};
    engine::Scheduler scheduler{loop.Time()};
    SceneObject& managerObject = scene.CreateObject("Windows");
    CanvasGroup* block = nullptr;
    CanvasGroup* panel = nullptr;
    engine::Transform* panelTransform = nullptr;
    engine::Image* bar = nullptr;
};

TEST_F(FakeLoadingScreenWindowTest, StaysAsAuthoredUntilHiddenThenFillsTheBarPausesAndFadesOut) {
    windows::FakeLoadingScreenWindow& screen =
        AddScreen({.delay = 0.1F, .fadeDuration = 0.2F, .progressDuration = 0.2F});
    ui::WindowsManager& manager = StartManager();
    // Filling, waiting and fading take 0.2 + 0.1 + 0.2 = 0.5 seconds, so a sequence that had
    // started by itself would be over by now.
    RunFor(0.5);

    EXPECT_TRUE(screen.Owner().ActiveSelf()) << "on screen from the first frame";
    EXPECT_FLOAT_EQ(panel->Alpha(), 1.0F);
    EXPECT_FLOAT_EQ(block->Alpha(), 1.0F);
    EXPECT_FLOAT_EQ(panelTransform->LocalScale().x, 1.0F);
    EXPECT_FLOAT_EQ(bar->FillAmount(), 0.85F);
    EXPECT_FALSE(manager.IsWindowOpened<windows::FakeLoadingScreenWindow>()) << "never opened, only hidden";

    manager.HideWindow<windows::FakeLoadingScreenWindow>();
    // The signal is sent as soon as the window is hidden, before any frame of the animation. The
    // same count at the end shows that finishing does not send it again.
    EXPECT_EQ(closed.count, 1);

    RunFor(0.2);
    EXPECT_NEAR(bar->FillAmount(), 1.0F, Near);
    EXPECT_FLOAT_EQ(panel->Alpha(), 1.0F);

    RunFor(0.1);
    EXPECT_FLOAT_EQ(panel->Alpha(), 1.0F) << "the full bar stays a moment";
    EXPECT_TRUE(screen.Owner().ActiveSelf());

    // Now 0.4 seconds after hiding, halfway through the fade. Only the bounds are checked, which
    // leaves the shape of the fade open.
    RunFor(0.1);
    EXPECT_GT(panel->Alpha(), 0.0F);
    EXPECT_LT(panel->Alpha(), 1.0F);

    RunFor(0.1);
    EXPECT_NEAR(panel->Alpha(), 0.0F, Near);
    EXPECT_FALSE(screen.Owner().ActiveSelf());
    EXPECT_EQ(closed.count, 1);
}

TEST_F(FakeLoadingScreenWindowTest, BadDurationsAreReportedAndCountAsZero) {
    // The capture must exist before the screen is added, because the bad values are reported while
    // it is being built.
    tests::LogCapture log;
    windows::FakeLoadingScreenWindow& screen = AddScreen({.delay = -1.0F,
                                                 .fadeDuration = std::numeric_limits<float>::quiet_NaN(),
                                                 .progressDuration = std::numeric_limits<float>::infinity()});
    EXPECT_EQ(log.Text(),
              "error: FakeLoadingScreenWindow: _delay is -1 seconds; it counts as 0\n"
              "error: FakeLoadingScreenWindow: _fadeDuration is nan seconds; it counts as 0\n"
              "error: FakeLoadingScreenWindow: _progressDuration is inf seconds; it counts as 0\n");
    StartManager();

    // Hides the screen directly this time, without going through the manager.
    screen.Hide();
    // Exactly one frame. With all three durations counted as zero, the bar, the wait and the fade
    // must all finish within it.
    RunFor(Frame);

    EXPECT_FLOAT_EQ(bar->FillAmount(), 1.0F);
    EXPECT_FLOAT_EQ(panel->Alpha(), 0.0F);
    EXPECT_FALSE(screen.Owner().ActiveSelf()) << "gone on the first frame instead of never";
}

}  // namespace
}  // namespace gravetap::windows
