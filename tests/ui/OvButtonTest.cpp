// The game's buttons in a real scene stepped by the loop: pop in and out, fixed visibility and
// interactivity, the press squeeze and its click sound, badges kept current by their signals, and
// tabs that select one look and one page.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/loop/GameLoop.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenEngine.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/config/FXSettings.h"
#include "game/shared/Signals.h"
#include "game/ui/GameObjectTabs.h"
#include "game/ui/IButtonSound.h"
#include "game/ui/Notify.h"
#include "game/ui/NotifyButton.h"
#include "game/ui/OvButton.h"

namespace gravetap::ui {
namespace {

using engine::SceneObject;

// The length of one step in RunFor. Tests add one Frame to a duration to be sure the tween has
// passed its end.
constexpr double Frame = 0.05;
// The fixture writes this into fx, so the squeeze checks do not depend on the default in
// FXSettings.
constexpr float ClickScale = 0.9F;

class ClickCounter final : public IButtonSound {
public:
    void PlayButtonClickSound() override { ++clicks; }
    int clicks = 0;
};

/// Exposes the pointer hooks and counts the show and hide hooks.
class PressableButton final : public OvButton {
public:
    using OvButton::OvButton;
    void Press() { OnPointerDown({}); }
    void Release() { OnPointerUp({}); }
    int shows = 0;
    int hides = 0;

protected:
    void OnShowEnd() override { ++shows; }
    void OnHideEnd() override { ++hides; }
};

// All buttons of a test share one tween engine and one click counter, so PlayingCount() and clicks
// are totals over every button the test made.
class OvButtonTest : public ::testing::Test {
protected:
    OvButtonTest() {
        loop.AddFrameSystem(tweens);
        fx.buttonClickScale = ClickScale;
    }

    // Arguments after the settings go on to T's constructor, which is how NotifyButton gets its
    // signals, trigger and condition. The RectTransform is added before the button component.
    template <typename T, typename... Args>
    T& AddButton(const char* name, const OvButtonSettings& settings, Args&&... args) {
        SceneObject& object = scene.CreateObject(name);
        object.AddComponent<engine::RectTransform>();
        return object.AddComponent<T>(OvButton::Services{tweens, fx, &sound}, settings, std::forward<Args>(args)...);
    }

    // Makes the badge a child of the button, so the button must exist first, and hands it over as
    // the only part; the other two stay null.
    Notify& AddBadge(OvButton& button) {
        SceneObject& badge = scene.CreateObject("Notify", &button.Owner().GetTransform());
        Notify& notify = badge.AddComponent<Notify>();
        button.SetParts(nullptr, nullptr, &notify);
        return notify;
    }

    // Covers the time in whole frames, so RunFor(1.0) makes 20. The 1e-6 keeps rounding in the
    // running sum from adding one more.
    void RunFor(double seconds) {
        for (double run = 0.0; run + 1e-6 < seconds; run += Frame) {
            loop.RunFrame(Frame);
        }
    }

    // Reads x alone and lets it stand for the whole scale.
    static float Scale(const OvButton& button) { return button.Owner().GetTransform().LocalScale().x; }

    // First, so that it outlives every subscriber in the scene.
    std::unique_ptr<shared::Signals> signals = shared::Signals::BindAllSignals();
    engine::TweenEngine tweens;
    engine::Scene scene;
    engine::GameLoop loop{scene};
    config::FXSettings fx;
    ClickCounter sound;
};

TEST_F(OvButtonTest, AnAnimatedButtonPopsOutThenInAndEndsAtItsSize) {
    auto& button = AddButton<PressableButton>("Shop", {});
    button.SetVisible(false);
    EXPECT_TRUE(button.Owner().ActiveSelf()) << "it stays while it shrinks";
    EXPECT_FALSE(button.Interactable());
    // The pop out fits into the settle and pop-in times together. The extra frame carries it past
    // its end, where the object is switched off and the hide hook runs.
    RunFor(OvButton::SettleSeconds + OvButton::PopInSeconds + Frame);
    EXPECT_FALSE(button.Owner().ActiveSelf());
    EXPECT_EQ(button.hides, 1);
    EXPECT_FLOAT_EQ(Scale(button), 0.0F);

    button.SetVisible(true);
    EXPECT_TRUE(button.Owner().ActiveSelf());
    // Stops halfway through the first phase, when the scale must have left 0 but not yet reached
    // PopScale.
    RunFor(OvButton::PopInSeconds / 2);
    EXPECT_GT(Scale(button), 0.0F);
    EXPECT_LT(Scale(button), OvButton::PopScale);
    // Longer than the half pop in and the settle that remain, so the scale has come to rest at
    // exactly 1.
    RunFor(OvButton::PopInSeconds + OvButton::SettleSeconds + Frame);
    EXPECT_FLOAT_EQ(Scale(button), 1.0F);
    EXPECT_EQ(button.shows, 1);
    EXPECT_FALSE(button.Interactable()) << "the HUD gives interactivity back, not the pop";
}

TEST_F(OvButtonTest, HidingMidPopCompletesThePopFirst) {
    auto& button = AddButton<PressableButton>("Shop", {});
    // Gives a hidden start without running the hide hook, so the single hide counted at the end
    // belongs to SetVisible(false).
    button.Reset(false);
    button.SetVisible(true);
    // One frame leaves the pop in unfinished. The next call must bring it to its end, show hook
    // included, before the pop out starts, so the hooks stay in pairs.
    RunFor(Frame);
    button.SetVisible(false);
    EXPECT_EQ(button.shows, 1) << "the pop in was completed";
    RunFor(1.0);
    EXPECT_EQ(button.hides, 1);
    EXPECT_FALSE(button.Owner().ActiveSelf());
}

TEST_F(OvButtonTest, FixedVisibleOnlyLosesInteractivityAndAPlainButtonSwitchesAtOnce) {
    // With fixedVisible, SetVisible acts on interactivity instead of the object, and in both
    // directions. An animated button, by contrast, comes back from SetVisible(true) still not
    // interactable.
    auto& fixed = AddButton<PressableButton>("Fixed", {.fixedVisible = true});
    fixed.SetVisible(false);
    EXPECT_TRUE(fixed.Owner().ActiveSelf());
    EXPECT_FALSE(fixed.Interactable());
    fixed.SetVisible(true);
    EXPECT_TRUE(fixed.Interactable());

    // Without the animation the object switches and the hooks run inside SetVisible itself, so no
    // frame is stepped here.
    auto& plain = AddButton<PressableButton>("Plain", {.showHideAnimated = false});
    plain.SetVisible(false);
    EXPECT_FALSE(plain.Owner().ActiveSelf());
    EXPECT_EQ(plain.hides, 1);
    plain.SetVisible(true);
    EXPECT_TRUE(plain.Owner().ActiveSelf());
    EXPECT_EQ(plain.shows, 1);
}

TEST_F(OvButtonTest, FixedInteractivityIsKeptThroughCodeAndHides) {
    // The setting outranks both ways of losing interactivity: a direct SetInteractable(false) and
    // the one that comes with hiding.
    auto& button = AddButton<PressableButton>("Camera", {.fixedInteractable = true});
    button.SetInteractable(false);
    EXPECT_TRUE(button.Interactable());
    button.SetVisible(false);
    EXPECT_TRUE(button.Interactable());
}

TEST_F(OvButtonTest, APressSqueezesOnceAndClicksAReleaseGivesTheSizeBack) {
    auto& button = AddButton<PressableButton>("Units", {});
    button.Press();
    EXPECT_EQ(sound.clicks, 1);
    RunFor(OvButton::SqueezeSeconds + Frame);
    EXPECT_FLOAT_EQ(Scale(button), ClickScale);
    // A second press with no release in between: the scale is already at ClickScale, so no new
    // tween starts, yet the click sounds again.
    button.Press();
    EXPECT_EQ(tweens.PlayingCount(), 0U) << "an already squeezed button does not squeeze again";
    EXPECT_EQ(sound.clicks, 2);
    button.Release();
    RunFor(OvButton::SqueezeSeconds + Frame);
    EXPECT_FLOAT_EQ(Scale(button), 1.0F);
}

// The buttons share one counter, so a total of 0 covers all three. Only the silent one shrinks.
// The still one makes no sound although its sound setting is left on, because switching off the
// click animation takes the sound with it.
TEST_F(OvButtonTest, ANonInteractableOrSilentOrStillButtonPlaysNoFeedback) {
    auto& off = AddButton<PressableButton>("Off", {});
    off.SetInteractable(false);
    off.Press();
    auto& silent = AddButton<PressableButton>("Silent", {.soundEnabled = false});
    silent.Press();
    auto& still = AddButton<PressableButton>("Still", {.clickAnimationEnabled = false});
    still.Press();
    EXPECT_EQ(sound.clicks, 0) << "the click comes only with the squeeze, and only when sound is on";
    RunFor(OvButton::SqueezeSeconds + Frame);
    EXPECT_FLOAT_EQ(Scale(off), 1.0F);
    EXPECT_FLOAT_EQ(Scale(silent), ClickScale);
    EXPECT_FLOAT_EQ(Scale(still), 1.0F);
}

TEST_F(OvButtonTest, ABadgeFollowsItsConditionOnItsSignalsWhileTheButtonIsEnabled) {
    bool affordable = false;
    // The condition captures affordable by reference, so a changed value counts from the next time
    // the badge is evaluated.
    auto& button = AddButton<NotifyButton>("Units", {.notifyEnabled = true}, *signals, NotifyTrigger::CurrencyChanged,
                                           [&affordable] { return affordable; });
    Notify& badge = AddBadge(button);
    button.SetVisible(true);
    EXPECT_FALSE(badge.IsShown()) << "showing an already shown button only re-evaluates its badge";
    affordable = true;
    // CurrencyChanged covers several signals: medals switch the badge on here, and gold switches
    // it off below.
    signals->Get<shared::ProfileMedalsChangedSignal>().Fire();
    EXPECT_TRUE(badge.IsShown());
    // The flag now disagrees with the badge on purpose: if the box signal were listened to, the
    // badge would go out and the next check would fail.
    affordable = false;
    signals->Get<shared::BoxCountChangedSingal>().Fire();
    EXPECT_TRUE(badge.IsShown()) << "not its signal";
    signals->Get<shared::ProfileGoldChangedSignal>().Fire();
    EXPECT_FALSE(badge.IsShown());

    // Disabling the button ends its listening, so the condition turns true unnoticed until
    // SetVisible(true) enables the button and evaluates it again.
    button.Reset(false);
    affordable = true;
    signals->Get<shared::ProfileGoldChangedSignal>().Fire();
    EXPECT_FALSE(badge.IsShown()) << "a disabled button listens to nothing";
    button.SetVisible(true);
    EXPECT_TRUE(badge.IsShown()) << "checked again as it shows";
}

TEST_F(OvButtonTest, ChangeTabSelectsOneLookAndOnePageAndTellsTheIndex) {
    SceneObject& root = scene.CreateObject("Tabs");
    SceneObject& buttons = scene.CreateObject("Buttons", &root.GetTransform());
    SceneObject& looks = scene.CreateObject("Looks", &root.GetTransform());
    std::vector<SceneObject*> pages;
    std::vector<engine::Button*> tabButtons;
    // Looks and pages are matched to tabs by index, so Look i and Page i must be created in the
    // same order.
    for (int i = 0; i < 4; ++i) {
        const std::string index = std::to_string(i);
        tabButtons.push_back(&scene.CreateObject(("Tab" + index).c_str(), &buttons.GetTransform())
                                  .AddComponent<engine::Button>());
        (void)scene.CreateObject(("Look" + index).c_str(), &looks.GetTransform());
        pages.push_back(&scene.CreateObject(("Page" + index).c_str(), &root.GetTransform()));
    }
    std::vector<int> told;
    struct Listener {
        std::vector<int>* told;
        void On(int index) { told->push_back(index); }
    } listener{&told};
    const engine::Connection connection =
        signals->Get<shared::TabChangedSignal>().Connect<&Listener::On>(listener);
    auto& tabs = root.AddComponent<GameObjectTabs>(buttons.GetTransform(), looks.GetTransform(),
                                                  signals->Get<shared::TabChangedSignal>(), pages);
    // Init switches every look and page off, so nothing is selected until the first ChangeTab.
    tabs.Init();
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_FALSE(looks.GetTransform().GetChild(i).Owner().ActiveSelf());
        EXPECT_FALSE(pages[i]->ActiveSelf());
    }
    // Two changes in a row, so the second must also switch off the look and page the first one
    // switched on.
    tabs.ChangeTab(2);
    tabs.ChangeTab(1);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(looks.GetTransform().GetChild(i).Owner().ActiveSelf(), i == 1) << i;
        EXPECT_EQ(pages[i]->ActiveSelf(), i == 1) << i;
    }
    EXPECT_EQ(tabs.LastTabIndex(), 2) << "the tab shown before the change";
    // The signal carries the new index of each change, in order. Nothing precedes the 2, so Init
    // sends no signal.
    EXPECT_EQ(told, (std::vector{2, 1}));
}

}  // namespace
}  // namespace gravetap::ui
