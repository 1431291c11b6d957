// Windows shown and hidden through the manager in a real scene, stepped by the game loop with its
// tweens and scheduler: hooks and their order, the pop animations, the open list and drawing order,
// the two signals, closing everything, and where the tutorial overlay goes for each step.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/enums/EnumNames.h"
#include "engine/loop/GameLoop.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scheduling/Scheduler.h"
#include "engine/signals/Connection.h"
#include "engine/tween/TweenEngine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/shared/Signals.h"
#include "game/ui/IWindowSound.h"
#include "game/ui/TutorialOverlayWindow.h"
#include "game/ui/UpdatableWindowBase.h"
#include "game/ui/WindowBase.h"
#include "game/ui/WindowsManager.h"
#include "tests/support/LogCapture.h"

namespace gravetap::ui {
namespace {

using engine::CanvasGroup;
using engine::SceneObject;
using shared::TutorialAction;
using Journal = std::vector<std::string>;

// Every test advances time in steps of this size, so 0.1 s in a test means two frames.
constexpr double Frame = 0.05;
// Covers a whole hide as well, which plays the same two phases the other way round: settle first,
// then pop.
constexpr double ShowSeconds = WindowBase::PopSeconds + WindowBase::SettleSeconds;
constexpr float Near = 1e-4F;

// ---- windows that write their hooks into a journal, as "<object name>.<hook>" ---------------------

template <typename Base>
class Recording : public Base {
public:
    // The journal is kept by reference, so it has to outlive the window. The fixture declares it
    // ahead of the scene for that reason.
    Recording(const WindowParts& parts, Journal& journal) : Base(parts), _journal(journal) {}

protected:
    // Base is a template parameter, so Owner() is only found through this->. An entry reads like
    // "Shop.Init".
    void Record(std::string_view what) { _journal.push_back(this->Owner().Name() + "." + std::string(what)); }

    // Apart from Reset, the overrides here only write their entry and do not call the version in
    // Base.
    void OnGOEnable() override { Record("GOEnable"); }
    void OnGODisable() override { Record("GODisable"); }
    void Init() override { Record("Init"); }
    void Reset() override {
        // The base reset still has to run because it sets the look that tests check afterwards.
        // The entry is written once it has returned.
        Base::Reset();
        Record("Reset");
    }
    void OnShowStart() override { Record("ShowStart"); }
    void OnShowEnd() override { Record("ShowEnd"); }
    void OnHideStart() override { Record("HideStart"); }
    void OnHideEnd() override { Record("HideEnd"); }

private:
    // Emptying the journal swaps or clears its contents but never replaces the object, so this
    // reference stays good for the whole test.
    Journal& _journal;
};

// The manager finds windows by class, so each window in the scene needs a class of its own even
// when the body is the same. Inherited constructors keep the access they have in Recording, so the
// using declaration also works in the private part.
class ShopWindow final : public Recording<WindowBase> {
    using Recording::Recording;
};

class ArsenalWindow final : public Recording<WindowBase> {
    using Recording::Recording;
};

// The fixture adds this one with its animation disabled, which makes it the example for shows and
// hides that finish within the call.
class PreferencesWindow final : public Recording<WindowBase> {
    using Recording::Recording;
};

// Never added to any scene, so a lookup by this class has to come back empty.
class UnregisteredWindow final : public Recording<WindowBase> {
    using Recording::Recording;
};

// Stands for windows that take an argument when shown, here an int.
class UpgradesWindow final : public Recording<UpdatableWindowBase<int>> {
    using Recording::Recording;

protected:
    // The value goes into the entry, as in "Upgrades.UpdateInfo 2", so a test can tell which
    // argument arrived and when.
    void OnUpdateInfo(const int& tab) override { Record("UpdateInfo " + std::to_string(tab)); }
};

class OverlayWindow final : public Recording<TutorialOverlayWindow> {
public:
    using Recording::Recording;

    // Answers from the set below, so a test can take a page away by erasing its action.
    [[nodiscard]] bool NeedToShow(TutorialAction action) const override { return pages.contains(action); }

    // FirstWave is left out on purpose of the cases that need a step without a page. A new action
    // has no page until it is added here.
    std::set<TutorialAction> pages{TutorialAction::OpenUnitsWindow, TutorialAction::CloseUnitsWindow,
                                   TutorialAction::OpenNightStartWindowFinger,
                                   TutorialAction::ShowDeathWindow};

protected:
    void OnUpdateInfo(const TutorialAction& action) override {
        Record("UpdateInfo " + engine::EnumName(action));
    }
};

class BrokenWindow final : public Recording<WindowBase> {
public:
    using Recording::Recording;
    // The role is all that sets this window apart from the plain ones. Tests expect showing it to
    // close the other open windows.
    [[nodiscard]] WindowRole Role() const noexcept override { return WindowRole::BarricadesBroken; }
};

class DeathTutorialWindow final : public Recording<WindowBase> {
public:
    using Recording::Recording;
    // The role marks the window that the ShowDeathWindow step is expected to open.
    [[nodiscard]] WindowRole Role() const noexcept override { return WindowRole::BarricadesTutorial; }
};

// Hears the show sound and both signals, in the same journal as the hooks.
class Witness final : public IWindowSound {
public:
    // Connects to both signals at once, so anything raised while the fixture is still being built
    // would be counted too.
    Witness(shared::Signals& signals, Journal& journal) : _journal(journal) {
        _opened = signals.Get<shared::WindowOpenedSignal>().Connect<&Witness::OnOpened>(*this);
        _closed = signals.Get<shared::WindowClosedSignal>().Connect<&Witness::OnClosed>(*this);
    }

    void PlayWindowShowSound() override {
        ++sounds;
        _journal.emplace_back("sound");
    }

    // The counters are public so that the fixture can set them back to zero in the middle of a
    // test.
    int sounds = 0;
    int opened = 0;
    int closed = 0;

private:
    // The signal carries no window, so the entry has no name in front. Which window it belongs to
    // follows from the entries around it.
    void OnOpened() {
        ++opened;
        _journal.emplace_back("opened");
    }
    void OnClosed() {
        ++closed;
        _journal.emplace_back("closed");
    }

    Journal& _journal;
    engine::Connection _opened;
    engine::Connection _closed;
};

// The defaults give an animated window without a fake HUD, so a call names only the option it
// changes.
struct WindowOptions {
    bool withFakeHud = false;
    bool animationDisabled = false;
};

// ---- the scene: a canvas, the manager's object and seven windows under it --------------------------

class WindowsManagerTest : public ::testing::Test {
protected:
    // All members are built before this body runs, so the manager has already registered its
    // windows and their hooks are in the journal. Moving those entries to startJournal lets each
    // test begin with an empty one.
    WindowsManagerTest() {
        loop.AddFrameSystem(scheduler);
        loop.AddFrameSystem(tweens);
        startJournal = TakeJournal();
    }

    // Builds one window as the manager expects to find it: an inactive object with a blocker, a
    // panel and perhaps a fake HUD as children, then the window component that refers to them. The
    // object takes the last place among the children of its parent.
    template <typename T>
    T& AddWindow(SceneObject& parent, const std::string& name, WindowOptions options = {}) {
        SceneObject& object = scene.CreateObject(name, &parent.GetTransform());
        // Switched off before the window component exists, so the window starts hidden and
        // registration leaves no GOEnable entry.
        object.SetActive(false);
        object.AddComponent<engine::RectTransform>();
        CanvasGroup& block = AddWidget(object, name + "Blocker");
        CanvasGroup& panel = AddWidget(object, name + "Panel");
        CanvasGroup* fakeHud = options.withFakeHud ? &AddWidget(object, name + "FakeHud") : nullptr;
        const WindowParts windowParts{.panelTransform = panel.GetTransform(),
                                      .panelCanvasGroup = panel,
                                      .blockCanvasGroup = block,
                                      .fakeHudCanvasGroup = fakeHud,
                                      .animationDisabled = options.animationDisabled};
        T& window = object.AddComponent<T>(windowParts, journal);
        // The tests reach the widgets through this map, keyed by the window's address as a
        // WindowBase.
        parts.emplace(&window, windowParts);
        return window;
    }

    CanvasGroup& AddWidget(SceneObject& window, const std::string& name) {
        SceneObject& widget = scene.CreateObject(name, &window.GetTransform());
        widget.AddComponent<engine::RectTransform>();
        widget.AddComponent<engine::Image>();
        return widget.AddComponent<CanvasGroup>();
    }

    // Called from a member initialiser, so it may use only members declared before canvasObject,
    // such as scene.
    SceneObject& CreateCanvas() {
        SceneObject& canvas = scene.CreateObject("Canvas");
        canvas.AddComponent<engine::Canvas>();
        canvas.AddComponent<engine::RectTransform>();
        return canvas;
    }

    /// Whole frames; the durations are floats, so a hair over a frame boundary does not count.
    void RunFor(double seconds) {
        // For 0.1 s the loop runs at 0 and 0.05 and stops at 0.1, which makes two frames. A length
        // between frames is rounded up, so 0.12 s takes three, and zero runs none.
        for (double run = 0.0; run + 1e-6 < seconds; run += Frame) {
            loop.RunFrame(Frame);
        }
    }

    // Returns what was written since the last call and leaves the journal empty, so each check
    // sees only new entries.
    Journal TakeJournal() { return std::exchange(journal, {}); }

    // Throws std::out_of_range for a window that was not made by AddWindow.
    [[nodiscard]] const WindowParts& PartsOf(const WindowBase& window) const { return parts.at(&window); }
    [[nodiscard]] float PanelScale(const WindowBase& window) const {
        return PartsOf(window).panelTransform.LocalScale().x;
    }
    // Gathers the values that the animation moves together: blocker alpha, panel alpha, panel
    // scale and, where there is one, fake HUD alpha. An animated window has them all at 0 when
    // hidden and at 1 when fully shown.
    [[nodiscard]] std::vector<float> Look(const WindowBase& window) const {
        const WindowParts& look = PartsOf(window);
        std::vector<float> values{look.blockCanvasGroup.Alpha(), look.panelCanvasGroup.Alpha(),
                                  PanelScale(window)};
        if (look.fakeHudCanvasGroup != nullptr) {
            values.push_back(look.fakeHudCanvasGroup->Alpha());
        }
        return values;
    }
    static void ExpectLook(const std::vector<float>& look, float value) {
        for (const float each : look) {
            EXPECT_NEAR(each, value, Near);
        }
    }
    // Stays true during the hide animation, so it can differ from IsWindowOpened, which turns
    // false when the hide starts.
    [[nodiscard]] static bool IsShown(const WindowBase& window) { return window.Owner().ActiveSelf(); }
    [[nodiscard]] std::size_t SiblingIndex(const WindowBase& window) const {
        return window.GetTransform().GetSiblingIndex();
    }
    // Siblings later in the list are drawn on top, so the last child is the front one. With the
    // seven windows of the fixture this is 6.
    [[nodiscard]] std::size_t TopIndex() const { return managerObject.GetTransform().ChildCount() - 1; }
    // A copy, so it can be compared with a plain vector and is not changed by later shows and
    // hides.
    [[nodiscard]] std::vector<const WindowBase*> OpenList() const {
        return {manager.OpenedWindows().begin(), manager.OpenedWindows().end()};
    }

    /// Shows the window and lets its animation finish.
    template <typename T>
    void Opened() {
        // Passes no argument. The entries of the show stay in the journal, so callers use
        // ForgetSoFar before they check anything.
        manager.ShowWindow<T>();
        RunFor(ShowSeconds);
    }
    // Goes through a tutorial step, as the overlay does in these tests, so the action needs a page
    // or the overlay stays hidden.
    void OverlayOpened(TutorialAction action = TutorialAction::OpenUnitsWindow) {
        manager.OnNewTutorialStep(action);
        RunFor(ShowSeconds);
    }
    void ForgetSoFar() {
        journal.clear();
        witness.sounds = witness.opened = witness.closed = 0;
    }

    // The members below are built in the order they are written and destroyed in reverse. Each one
    // may use only those above it: the witness needs signals and journal, the scheduler needs the
    // loop's time, and the windows need the canvas and the parts map.
    std::unique_ptr<shared::Signals> signals = shared::Signals::BindAllSignals();
    Journal journal;
    Witness witness{*signals, journal};
    engine::TweenEngine tweens;
    engine::Scene scene;
    engine::GameLoop loop{scene};
    engine::Scheduler scheduler{loop.Time()};
    // Has to stand above the windows, because AddWindow fills it while they are being initialised.
    std::map<const WindowBase*, WindowParts> parts;

    SceneObject& canvasObject = CreateCanvas();
    SceneObject& managerObject = scene.CreateObject("Windows", &canvasObject.GetTransform());
    // The only window with a fake HUD, so its look has four values where the others have three.
    ShopWindow& shop = AddWindow<ShopWindow>(managerObject, "Shop", {.withFakeHud = true});
    ArsenalWindow& arsenal = AddWindow<ArsenalWindow>(managerObject, "Arsenal");
    UpgradesWindow& upgrades = AddWindow<UpgradesWindow>(managerObject, "Upgrades");
    PreferencesWindow& preferences =
        AddWindow<PreferencesWindow>(managerObject, "Preferences", {.animationDisabled = true});
    OverlayWindow& overlay = AddWindow<OverlayWindow>(managerObject, "Overlay");
    BrokenWindow& broken = AddWindow<BrokenWindow>(managerObject, "Broken");
    DeathTutorialWindow& deathTutorial = AddWindow<DeathTutorialWindow>(managerObject, "DeathTutorial");
    // Comes after every window because registration happens while the component is added and
    // covers the windows already under the object. A window declared below this line would not be
    // registered.
    WindowsManager& manager = managerObject.AddComponent<WindowsManager>(*signals, tweens, &witness);
    /// What registration wrote.
    Journal startJournal;
};

// ---- start ----------------------------------------------------------------------------------------

TEST_F(WindowsManagerTest, StartsWithEveryWindowRegisteredHiddenAndTheOverlayOnTop) {
    EXPECT_EQ(startJournal,
              (Journal{"Shop.Init", "Shop.Reset", "Arsenal.Init", "Arsenal.Reset", "Upgrades.Init",
                       "Upgrades.Reset", "Preferences.Init", "Overlay.Init", "Overlay.Reset", "Broken.Init",
                       "Broken.Reset", "DeathTutorial.Init", "DeathTutorial.Reset"}))
        << "Init then Reset in the order found; a window without animation is not reset";

    EXPECT_EQ(manager.RegisteredWindowsCount(), 7U);
    EXPECT_EQ(manager.GetWindow<ShopWindow>(), &shop);
    EXPECT_EQ(manager.GetWindow<UpgradesWindow>(), &upgrades);
    EXPECT_EQ(manager.GetWindow<OverlayWindow>(), &overlay);
    EXPECT_EQ(manager.GetWindow<UnregisteredWindow>(), nullptr);

    ExpectLook(Look(shop), 0.0F);
    // Its look was never reset, so the widgets keep the full values they were created with.
    ExpectLook(Look(preferences), 1.0F);
    // The overlay was added fifth of seven, at index 4, so the manager must have moved it to index
    // 6.
    EXPECT_EQ(SiblingIndex(overlay), TopIndex());
    EXPECT_TRUE(manager.OpenedWindows().empty());
    for (const WindowBase* window : std::vector<const WindowBase*>{&shop, &arsenal, &upgrades, &preferences,
                                                                   &overlay, &broken, &deathTutorial}) {
        EXPECT_FALSE(IsShown(*window)) << window->Owner().Name();
    }
}

// ---- one window's show and hide -------------------------------------------------------------------

TEST_F(WindowsManagerTest, ShowAndHideRunHooksSoundAndSignalsInOrderAroundTheirAnimations) {
    manager.ShowWindow<ShopWindow>();
    // The sound comes before the object is switched on, and the signal does not wait for the
    // animation, so ShowEnd is still missing here.
    EXPECT_EQ(TakeJournal(), (Journal{"sound", "Shop.GOEnable", "Shop.ShowStart", "opened"}));
    EXPECT_TRUE(manager.IsWindowOpened<ShopWindow>());

    RunFor(WindowBase::PopSeconds);
    EXPECT_NEAR(PanelScale(shop), WindowBase::OvershootScale, Near) << "the panel overshoots first";
    EXPECT_NEAR(PartsOf(shop).fakeHudCanvasGroup->Alpha(), 1.0F, Near);
    EXPECT_TRUE(TakeJournal().empty());

    RunFor(WindowBase::SettleSeconds);
    EXPECT_EQ(TakeJournal(), Journal{"Shop.ShowEnd"});
    ExpectLook(Look(shop), 1.0F);

    manager.HideWindow<ShopWindow>();
    EXPECT_EQ(TakeJournal(), (Journal{"Shop.HideStart", "closed"}));
    EXPECT_FALSE(manager.IsWindowOpened<ShopWindow>()) << "out of the list as soon as it starts to hide";
    EXPECT_TRUE(IsShown(shop)) << "still on screen while it animates";

    RunFor(WindowBase::SettleSeconds);
    EXPECT_NEAR(PanelScale(shop), WindowBase::OvershootScale, Near);
    // Stops one frame before the end of the hide to prove that the window is not switched off
    // early. The single frame below then finishes it.
    RunFor(WindowBase::PopSeconds - Frame);
    EXPECT_TRUE(TakeJournal().empty());
    EXPECT_TRUE(IsShown(shop));

    RunFor(Frame);
    EXPECT_EQ(TakeJournal(), (Journal{"Shop.GODisable", "Shop.HideEnd"}));
    EXPECT_FALSE(IsShown(shop));
    ExpectLook(Look(shop), 0.0F);
    EXPECT_EQ(witness.sounds, 1);
}

TEST_F(WindowsManagerTest, WindowWithoutAnimationShowsAndHidesWithinTheCall) {
    manager.ShowWindow<PreferencesWindow>();
    // With no animation to wait for, ShowEnd comes before the opened signal. In an animated show
    // it comes after.
    EXPECT_EQ(TakeJournal(), (Journal{"sound", "Preferences.GOEnable", "Preferences.ShowStart",
                                      "Preferences.ShowEnd", "opened"}));

    manager.HideWindow<PreferencesWindow>();
    // The closed signal keeps its place right after HideStart, even though the hide ends in the
    // same call.
    EXPECT_EQ(TakeJournal(),
              (Journal{"Preferences.HideStart", "closed", "Preferences.GODisable", "Preferences.HideEnd"}));
    EXPECT_FALSE(IsShown(preferences));
    ExpectLook(Look(preferences), 1.0F);
    EXPECT_EQ(tweens.PlayingCount(), 0U);
}

TEST_F(WindowsManagerTest, ShowingAnOpenWindowAgainOnlyRaisesOpenedAgain) {
    manager.ShowWindow<ShopWindow>();
    RunFor(0.1);
    manager.ShowWindow<ShopWindow>();

    EXPECT_EQ(TakeJournal(), (Journal{"sound", "Shop.GOEnable", "Shop.ShowStart", "opened", "opened"}));
    EXPECT_EQ(OpenList(), (std::vector<const WindowBase*>{&shop}));

    // Runs only what is left of the first show. An animation restarted by the second call would
    // still need 0.1 s here, and ShowEnd would be missing.
    RunFor(ShowSeconds - 0.1);
    EXPECT_EQ(TakeJournal(), Journal{"Shop.ShowEnd"}) << "the first show's animation runs on, not restarted";
}

TEST_F(WindowsManagerTest, HideDuringTheShowStopsItWhereItIsAndNeverEndsTheShow) {
    manager.ShowWindow<ShopWindow>();
    // The player closes it 0.1 s into the pop-in.
    scheduler.Delay(0.1, [this] { manager.HideWindow<ShopWindow>(); });
    RunFor(0.1);
    EXPECT_EQ(TakeJournal(),
              (Journal{"sound", "Shop.GOEnable", "Shop.ShowStart", "opened", "Shop.HideStart", "closed"}));
    // The pop-in was cut off before the panel had become fully opaque.
    EXPECT_LT(PartsOf(shop).panelCanvasGroup.Alpha(), 1.0F);

    RunFor(ShowSeconds);
    // ShowEnd is absent because the hide replaced the show before it could finish.
    EXPECT_EQ(TakeJournal(), (Journal{"Shop.GODisable", "Shop.HideEnd"}));
    EXPECT_FALSE(IsShown(shop));
    ExpectLook(Look(shop), 0.0F);
    EXPECT_TRUE(manager.OpenedWindows().empty());
}

TEST_F(WindowsManagerTest, HidingAgainWhileHidingReportsTheCloseOnce) {
    // The second press comes once in the same frame and once two frames into the hide. The next
    // round also shows that the window can be opened again after such a hide.
    for (const double secondPressAfter : {0.0, 0.1}) {
        SCOPED_TRACE(secondPressAfter);
        Opened<ShopWindow>();
        ForgetSoFar();

        manager.HideWindow<ShopWindow>();
        RunFor(secondPressAfter);
        manager.HideWindow<ShopWindow>();
        // Calls the window directly, so the window itself has to ignore a repeated hide and not
        // only the manager.
        shop.Hide();
        RunFor(ShowSeconds);

        EXPECT_EQ(TakeJournal(), (Journal{"Shop.HideStart", "closed", "Shop.GODisable", "Shop.HideEnd"}));
        EXPECT_FALSE(IsShown(shop));
    }
}

TEST_F(WindowsManagerTest, ShowDuringTheHideEndsThatHideFirstThenShowsAfresh) {
    manager.ShowWindow<UpgradesWindow>(1);
    RunFor(ShowSeconds);
    manager.HideWindow<UpgradesWindow>();
    RunFor(0.1);
    ForgetSoFar();

    manager.ShowWindow<UpgradesWindow>(2);
    // The running hide is finished inside the call, so its GODisable and HideEnd come before
    // anything of the new show. No second closed appears, since that was raised when the hide
    // started.
    EXPECT_EQ(TakeJournal(), (Journal{"Upgrades.GODisable", "Upgrades.HideEnd", "Upgrades.UpdateInfo 2",
                                      "sound", "Upgrades.GOEnable", "Upgrades.ShowStart", "opened"}));
    EXPECT_TRUE(manager.IsWindowOpened<UpgradesWindow>());

    // Long enough for a leftover hide animation to reach its end and switch the window off, had it
    // not been stopped.
    RunFor(ShowSeconds);
    EXPECT_EQ(TakeJournal(), Journal{"Upgrades.ShowEnd"});
    EXPECT_TRUE(IsShown(upgrades)) << "listed as open and on screen";
    ExpectLook(Look(upgrades), 1.0F);

    manager.HideWindow<UpgradesWindow>();
    RunFor(ShowSeconds);
    EXPECT_FALSE(IsShown(upgrades));
    EXPECT_FALSE(manager.IsWindowOpened<UpgradesWindow>());
}

TEST_F(WindowsManagerTest, UpdatableWindowTakesItsArgumentBeforeShowingAndKeepsItWithoutOne) {
    manager.ShowWindow<UpgradesWindow>(3);
    EXPECT_EQ(TakeJournal(), (Journal{"Upgrades.UpdateInfo 3", "sound", "Upgrades.GOEnable",
                                      "Upgrades.ShowStart", "opened"}));

    manager.ShowWindow<UpgradesWindow>();
    manager.ShowWindow<UpgradesWindow>(std::nullopt);
    // A missing argument and an empty optional are treated alike: no UpdateInfo, just the signal
    // for a window that is already open.
    EXPECT_EQ(TakeJournal(), (Journal{"opened", "opened"}));

    manager.ShowWindow<UpgradesWindow>(5);
    EXPECT_EQ(TakeJournal(), (Journal{"Upgrades.UpdateInfo 5", "opened"}))
        << "an open window takes a new argument";
}

// ---- several windows --------------------------------------------------------------------------------

TEST_F(WindowsManagerTest, OpenListKeepsOpeningOrderWhileTheLastShownIsDrawnOnTop) {
    manager.ShowWindow<ShopWindow>();
    manager.ShowWindow<ArsenalWindow>();
    manager.ShowWindow<UpgradesWindow>(1);
    // Showing the first window again moves it to the front of the drawing order, from behind the
    // other two, but leaves its place in the open list alone.
    manager.ShowWindow<ShopWindow>();

    EXPECT_EQ(OpenList(), (std::vector<const WindowBase*>{&shop, &arsenal, &upgrades}));
    EXPECT_EQ(SiblingIndex(shop), TopIndex());
    EXPECT_EQ(SiblingIndex(upgrades), TopIndex() - 1);

    manager.HideWindow<ArsenalWindow>();
    EXPECT_EQ(OpenList(), (std::vector<const WindowBase*>{&shop, &upgrades}));

    const tests::LogCapture log;
    manager.DebugLog();
    EXPECT_EQ(log.Text(),
              "info: =============== DebugLog START ===============\ninfo: Shop\ninfo: Upgrades\n"
              "info: =============== DebugLog END ===============\n");
}

TEST_F(WindowsManagerTest, CountsAndTheOpenedSignalLeaveTheOverlayOut) {
    manager.OnNewTutorialStep(TutorialAction::OpenUnitsWindow);
    // The overlay is in the open list like any other window. Only the count and the opened signal
    // pass over it.
    EXPECT_TRUE(manager.IsWindowOpened<OverlayWindow>());
    EXPECT_EQ(manager.GetOpenedWindowsCount(), 0U);
    EXPECT_FALSE(manager.IsAnyWindowOpened());
    EXPECT_EQ(witness.opened, 0);

    manager.ShowWindow<ShopWindow>();
    EXPECT_EQ(manager.GetOpenedWindowsCount(), 1U);
    EXPECT_TRUE(manager.IsAnyWindowOpened());
    EXPECT_EQ(witness.opened, 1);
}

TEST_F(WindowsManagerTest, CloseAllWindowsHidesEveryOpenWindowInListOrderButTheOverlay) {
    OverlayOpened();
    Opened<ShopWindow>();
    Opened<ArsenalWindow>();
    ForgetSoFar();
    const tests::LogCapture log;

    manager.CloseAllWindows();

    EXPECT_EQ(TakeJournal(), (Journal{"Shop.HideStart", "closed", "Arsenal.HideStart", "closed"}));
    // The log names every window in the open list, the overlay too, although the overlay is not
    // hidden.
    EXPECT_EQ(log.Text(),
              "info: !!!!!! CloseAllWindows START !!!!!!\ninfo: Overlay\ninfo: Shop\ninfo: Arsenal\n"
              "info: !!!!!! CloseAllWindows END !!!!!!\n");
    EXPECT_EQ(OpenList(), (std::vector<const WindowBase*>{&overlay}));
    RunFor(ShowSeconds);
    EXPECT_TRUE(IsShown(overlay));
    EXPECT_FALSE(IsShown(shop));
    EXPECT_FALSE(IsShown(arsenal));
}

TEST_F(WindowsManagerTest, BarricadesBrokenWindowClosesTheOthersWhenItOpens) {
    OverlayOpened();
    Opened<ShopWindow>();
    Opened<ArsenalWindow>();
    ForgetSoFar();
    const tests::LogCapture log;

    manager.ShowWindow<BrokenWindow>();

    // Only the start of the text is compared, which is enough to show that the warning comes first
    // and the closing follows directly.
    EXPECT_NE(log.Text().find("info: !!!!!! ACHTUNG !!!!!!\ninfo: !!!!!! CloseAllWindows START !!!!!!"),
              std::string::npos);
    EXPECT_EQ(OpenList(), (std::vector<const WindowBase*>{&overlay, &broken}));
    EXPECT_EQ(SiblingIndex(broken), TopIndex());
    // One close each for the shop and the arsenal. The overlay stays open and adds none.
    EXPECT_EQ(witness.closed, 2);
    EXPECT_EQ(witness.opened, 1);
}

TEST_F(WindowsManagerTest, BarricadesBrokenWindowShownAgainClosesItselfAndComesBack) {
    Opened<BrokenWindow>();
    ForgetSoFar();

    manager.ShowWindow<BrokenWindow>();
    // Closing all open windows includes this one, so its hide starts first. The show then finds it
    // hiding, ends that hide at once and starts afresh, all within one call.
    EXPECT_EQ(TakeJournal(), (Journal{"Broken.HideStart", "closed", "Broken.GODisable", "Broken.HideEnd",
                                      "sound", "Broken.GOEnable", "Broken.ShowStart", "opened"}));

    RunFor(ShowSeconds);
    EXPECT_EQ(OpenList(), (std::vector<const WindowBase*>{&broken}));
    EXPECT_TRUE(IsShown(broken));
    ExpectLook(Look(broken), 1.0F);
}

// ---- the tutorial overlay -------------------------------------------------------------------------

struct TutorialStepCase {
    const char* name;
    TutorialAction action;
    // When false, the test removes the action from the overlay's pages. Removing one that was
    // never there, such as FirstWave, changes nothing.
    bool hasPage;
    bool overlayShownBefore;
    bool overlayOpen;
    bool deathWindowOpen;
    /// From the top of the stack; -1 when the overlay is hidden.
    int overlayPlacesBelowTop;
    // Counts the death window only, because showing the overlay does not raise the opened signal.
    int opened;
    // Hiding the overlay does raise the closed signal, so a step that hides it expects 1 here.
    int closed;
};

// GoogleTest finds this by argument lookup and prints the case name in failures instead of the raw
// bytes of the struct.
void PrintTo(const TutorialStepCase& step, std::ostream* out) {
    *out << step.name;
}

class WindowsManagerTutorialStepTest : public WindowsManagerTest,
                                       public ::testing::WithParamInterface<TutorialStepCase> {};

TEST_P(WindowsManagerTutorialStepTest, PlacesTheOverlayAndTheDeathWindow) {
    const TutorialStepCase& step = GetParam();
    if (step.overlayShownBefore) {
        OverlayOpened();
    }
    if (!step.hasPage) {
        overlay.pages.erase(step.action);
    }
    // Drops what the setup wrote, so the counters below belong to the tested step alone.
    ForgetSoFar();

    manager.OnNewTutorialStep(step.action);
    RunFor(ShowSeconds);

    EXPECT_EQ(manager.IsWindowOpened<OverlayWindow>(), step.overlayOpen);
    EXPECT_EQ(IsShown(overlay), step.overlayOpen);
    EXPECT_EQ(manager.IsWindowOpened<DeathTutorialWindow>(), step.deathWindowOpen);
    // A hidden overlay has -1 here, which would turn into a huge index in the cast, so its
    // position is not checked.
    if (step.overlayPlacesBelowTop >= 0) {
        // With the top at 6, the death step expects the overlay at 6 - 1 = 5, right under the
        // death window.
        EXPECT_EQ(SiblingIndex(overlay), TopIndex() - static_cast<std::size_t>(step.overlayPlacesBelowTop));
    }
    if (step.overlayOpen) {
        EXPECT_EQ(
            std::count(journal.begin(), journal.end(), "Overlay.UpdateInfo " + engine::EnumName(step.action)),
            1)
            << "the overlay is handed the action";
    }
    EXPECT_EQ(witness.opened, step.opened);
    EXPECT_EQ(witness.closed, step.closed);
}

// Seven windows are registered: the night start finger step puts the overlay at index 7 - 5 = 2,
// which is four places below the top one (index 6).
INSTANTIATE_TEST_SUITE_P(
    Steps, WindowsManagerTutorialStepTest,
    ::testing::Values(TutorialStepCase{"PageShowsTheOverlayOnTop", TutorialAction::OpenUnitsWindow, true,
                                       false, true, false, 0, 0, 0},
                      TutorialStepCase{"NoPageHidesTheShownOverlay", TutorialAction::FirstWave, false, true,
                                       false, false, -1, 0, 1},
                      TutorialStepCase{"NoPageWithTheOverlayHiddenDoesNothing", TutorialAction::FirstWave,
                                       false, false, false, false, -1, 0, 0},
                      TutorialStepCase{"DeathStepWithAPageShowsBothDeathWindowOnTop",
                                       TutorialAction::ShowDeathWindow, true, false, true, true, 1, 1, 0},
                      TutorialStepCase{"DeathStepWithoutAPageHidesTheOverlayAndShowsTheDeathWindow",
                                       TutorialAction::ShowDeathWindow, false, true, false, true, -1, 1, 1},
                      TutorialStepCase{"NightStartFingerPutsTheOverlayBelowTheTopWindows",
                                       TutorialAction::OpenNightStartWindowFinger, true, false, true, false,
                                       4, 0, 0}),
    [](const ::testing::TestParamInfo<TutorialStepCase>& testCase) {
        // GoogleTest accepts only letters, digits and underscores here, and each name has to be
        // unique within the suite.
        return std::string(testCase.param.name);
    });

TEST_F(WindowsManagerTest, AnotherPagedStepSwitchesTheOpenOverlayWithoutShowingItAgain) {
    OverlayOpened(TutorialAction::OpenUnitsWindow);
    // The shop now covers the overlay, so the step has to bring the overlay back to the front.
    Opened<ShopWindow>();
    ForgetSoFar();

    manager.OnNewTutorialStep(TutorialAction::CloseUnitsWindow);

    // No sound, no GOEnable and no ShowStart: the overlay only takes the new action and stays
    // open.
    EXPECT_EQ(TakeJournal(), Journal{"Overlay.UpdateInfo CloseUnitsWindow"});
    EXPECT_EQ(SiblingIndex(overlay), TopIndex()) << "back above the window opened after it";
    EXPECT_EQ(witness.sounds, 0);
}

// ---- what is not there ------------------------------------------------------------------------------

TEST_F(WindowsManagerTest, AClassWithNoWindowIsReportedAndNothingElseHappens) {
    const tests::LogCapture log;

    manager.ShowWindow<UnregisteredWindow>();
    manager.HideWindow<UnregisteredWindow>();

    EXPECT_EQ(log.Text(),
              "error: There is NO window with type UnregisteredWindow\n"
              "error: There is NO window with type UnregisteredWindow\n");
    EXPECT_FALSE(manager.IsWindowOpened<UnregisteredWindow>());
    EXPECT_TRUE(manager.OpenedWindows().empty());
    EXPECT_EQ(witness.opened + witness.closed + witness.sounds, 0);
}

TEST_F(WindowsManagerTest, ASecondWindowOfAClassIsLeftOutAndMissingTutorialWindowsAreReported) {
    // A second manager on its own object under the same canvas. It shares the signals and the
    // journal with the first, but not the windows.
    SceneObject& otherObject = scene.CreateObject("OtherWindows", &canvasObject.GetTransform());
    ShopWindow& first = AddWindow<ShopWindow>(otherObject, "First");
    AddWindow<ShopWindow>(otherObject, "Second");
    ForgetSoFar();
    tests::LogCapture log;

    WindowsManager& other = otherObject.AddComponent<WindowsManager>(*signals, tweens, nullptr);

    EXPECT_EQ(log.Text(), "error: 'Second' is a second window of type ShopWindow; it is left out\n");
    // The window that is left out is not even initialised, so it has no entry.
    EXPECT_EQ(TakeJournal(), (Journal{"First.Init", "First.Reset"}));
    EXPECT_EQ(other.RegisteredWindowsCount(), 1U);
    EXPECT_EQ(other.GetWindow<ShopWindow>(), &first);

    log.Clear();
    // This step needs both the overlay and the death window, so one call reports two missing
    // windows.
    other.OnNewTutorialStep(TutorialAction::ShowDeathWindow);
    EXPECT_EQ(log.Text(),
              "error: There is NO window with type TutorialWindow\n"
              "error: There is NO window with type BarricadesTutorialWindow\n");

    other.ShowWindow<ShopWindow>();
    EXPECT_TRUE(IsShown(first)) << "a manager without a sound controller shows windows silently";
    EXPECT_EQ(witness.sounds, 0);
}

TEST_F(WindowsManagerTest, AWindowDestroyedMidAnimationLeavesNoTweenOnItsWidgets) {
    manager.ShowWindow<ShopWindow>();
    RunFor(0.1);

    // Nothing below may use shop or its entry in parts, since both refer to the destroyed window.
    scene.Destroy(shop.Owner());
    RunFor(Frame);

    // Tweens left running would go on writing to widgets that no longer exist.
    EXPECT_EQ(tweens.PlayingCount(), 0U);
}

}  // namespace
}  // namespace gravetap::ui
