// The tutorial's screens as built for the game, over a real tutorial, window manager and units
// window, touched through the event system: the pages' own buttons do their step, the finger lands
// on the widget the step wants and is drawn over every window, touches outside the pages' buttons
// reach what lies under the overlay (but for the blocking page), the step's line shows on the
// overlay while a window hides the HUD's, and the welcome and barricades windows report their steps.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/ShippedData.h"
#include "app/drive/ScenePath.h"
#include "engine/localisation/Localisation.h"
#include "engine/loop/GameLoop.h"
#include "engine/scheduling/Scheduler.h"
#include "engine/tween/TweenEngine.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEventSystem.h"
#include "game/config/FXSettings.h"
#include "game/root/TutorialScreens.h"
#include "game/ui/OvButton.h"
#include "game/ui/WindowsManager.h"
#include "game/windows/CharacterBuyWindow.h"
#include "game/windows/TutorialCaption.h"
#include "game/windows/TutorialFinger.h"
#include "game/windows/TutorialPage.h"
#include "game/windows/TutorialTargetPath.h"
#include "game/windows/TutorialView.h"
#include "tests/engine/UiTestScene.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/LogCapture.h"
#include "tests/tutorial/TutorialRig.h"

namespace gravetap::windows {
namespace {

using shared::TutorialAction;

// The tutorial overlay is run with its real manager, window manager and units window, and touched
// the way a player would. A test authors its steps with Begin() or Open(), taps through the event
// system, lets frames run so that fades finish, and then reads the active step, the finger's
// target and what is drawn on top. There is no wave generator here: requests for a new wave are
// counted from the signal. Steps can also be completed directly on the manager when the widget
// that reports them is not the subject.
struct WaveCounter {
    void OnStartNewWave() { ++count; }
    int count = 0;
};

// Climbs the parents starting at the object itself, so an object counts as being under itself.
bool IsUnder(const engine::SceneObject& object, const engine::SceneObject& ancestor) {
    for (const engine::Transform* at = &object.GetTransform(); at != nullptr; at = at->Parent()) {
        if (&at->Owner() == &ancestor) {
            return true;
        }
    }
    return false;
}

// Builds the screens once per test; the tutorial's steps and the bridge between manager and
// windows follow in Open(), because they depend on the actions a test wants.
class TutorialViewTest : public ::testing::Test {
protected:
    static constexpr double Frame = 1.0 / 60.0;

    TutorialViewTest() {
        // Fades and delayed calls advance with the loop's frames, so nothing animates until
        // RunFor() is called.
        loop.AddFrameSystem(scheduler);
        loop.AddFrameSystem(tweens);
        // The expected paths in the tests begin with this name.
        ui.root.SetName("WindowsCanvas");
        units = &CharacterBuyWindow::Build(ui.scene, ui.root.GetTransform(), tweens, scheduler, localisation);
        view = std::make_unique<TutorialView>(TutorialView::Parts{.scene = ui.scene,
                                                                  .windowsParent = ui.root.GetTransform(),
                                                                  .tweens = tweens,
                                                                  .fxSettings = fx,
                                                                  .localisation = localisation});
        windows = &ui.root.AddComponent<ui::WindowsManager>(*tutorial.signals, tweens, nullptr);
        waves = tutorial.signals->Get<shared::StartNewWaveSignal>().Connect<&WaveCounter::OnStartNewWave>(
            counter);
    }

    /// The tutorial on `actions`, the overlay on its first step, its fade over.
    void Begin(std::initializer_list<TutorialAction> actions) {
        Open(actions);
        // Half a second is enough for the overlay's fade to end; tests also use it after a tap.
        RunFor(0.5);
    }
    /// The tutorial on `actions`, the overlay just told of its first step.
    void Open(std::initializer_list<TutorialAction> actions) {
        // The steps have to be authored before the start, because the new manager is built from
        // that config.
        tutorial.Author(actions);
        tutorial.Start();
        // Built anew after each start, since it refers to the manager that Start() has just
        // created.
        screens.emplace(*tutorial.manager, *windows);
        view->Inject(
            {.tutorialManager = *tutorial.manager, .windowsManager = *windows, .signals = *tutorial.signals});
        // The manager was initialised before these screens existed, so the first step is passed on
        // by hand.
        windows->OnNewTutorialStep(tutorial.manager->ActiveAction());
    }

    void RunFor(double seconds) {
        // The small margin absorbs rounding: 0.5 seconds should be 30 frames, and a sum that falls
        // a hair short would otherwise run a 31st. RunFor(Frame) gives one frame.
        for (double run = 0.0; run + 1e-6 < seconds; run += Frame) {
            loop.RunFrame(Frame);
        }
    }

    [[nodiscard]] static glm::vec2 Middle(const engine::SceneObject& widget) {
        return widget.GetComponent<engine::RectTransform>()->ScreenRect().Center();
    }
    // Press and release at one point, sent through the event system, so whatever lies on top there
    // gets the touch and not necessarily the widget the test had in mind.
    void Tap(glm::vec2 at) {
        events.PointerDown(engine::MousePointerId, at);
        events.PointerUp(engine::MousePointerId, at);
    }
    void TapFingerTarget() {
        const engine::SceneObject* target = view->Window().FingerTarget();
        // This ASSERT leaves the helper alone; the test goes on and fails at its next check.
        ASSERT_NE(target, nullptr);
        Tap(Middle(*target));
    }
    // Gives text even without a target, so a mismatch prints as a readable path.
    [[nodiscard]] std::string FingerPath() const {
        const engine::SceneObject* target = view->Window().FingerTarget();
        return target != nullptr ? app::PathOf(*target) : "no finger";
    }
    [[nodiscard]] TutorialAction Active() const { return tutorial.manager->ActiveAction(); }
    [[nodiscard]] TutorialFinger& Finger() const {
        return *view->Window().Owner().GetComponentInChildren<TutorialFinger>();
    }
    [[nodiscard]] const engine::SceneObject& FingerPart(std::string_view name) const {
        const engine::SceneObject* part = TutorialTargetPath::Find(Finger().GetTransform(), name);
        EXPECT_NE(part, nullptr) << name;
        return *part;
    }
    /// Just inside the raised finger's end, screen pixels.
    [[nodiscard]] glm::vec2 FingertipOnScreen() const {
        const engine::UiRect index = FingerPart("Hand/Index").GetComponent<engine::RectTransform>()->ScreenRect();
        // Screen y grows downwards, so a finger pointing down ends at max.y and one pointing up at
        // min.y. The four pixels bring the point inside the rectangle.
        return Finger().PointsDown() ? glm::vec2{index.Center().x, index.max.y - 4.0F}
                                     : glm::vec2{index.Center().x, index.min.y + 4.0F};
    }
    /// What is drawn last, so seen, at a screen point.
    [[nodiscard]] const engine::SceneObject* DrawnOnTop(glm::vec2 at) {
        // Rebuilt on each call, as windows and the finger may have moved since the last one.
        drawList.Build(ui.canvases);
        const engine::SceneObject* top = nullptr;
        for (const engine::UiDrawItem& item : drawList.Items()) {
            const bool covers = item.bounds.min.x <= at.x && at.x <= item.bounds.max.x &&
                                item.bounds.min.y <= at.y && at.y <= item.bounds.max.y;
            if (covers) {
                // A draw item without an image is taken to be a text.
                top = item.image != nullptr ? &item.image->Owner() : &item.text->Owner();
            }
        }
        return top;
    }
    [[nodiscard]] const TutorialCaption& Caption() const {
        return *view->Window().Owner().GetComponentInChildren<TutorialCaption>();
    }

    // Declared first and so destroyed last: the view, the screens and the signal connection below
    // refer to its manager and signals.
    tests::TutorialRig tutorial;
    engine::TweenEngine tweens;
    tests::UiTestScene ui;
    engine::GameLoop loop{ui.scene};
    engine::Scheduler scheduler{loop.Time()};
    engine::UiEventSystem events{ui.canvases};
    config::FXSettings fx;
    // Supplies the labels of the windows and pages. The step's line comes from the tutorial rig's
    // own localisation, which is why tests replace that one.
    engine::Localisation localisation = engine::Localisation::Load(app::ShippedDataDir() / "i18n");
    CharacterBuyWindow* units = nullptr;
    std::unique_ptr<TutorialView> view;
    ui::WindowsManager* windows = nullptr;
    // Optional because it needs a manager, which exists once Open() has started the tutorial.
    std::optional<root::TutorialScreens> screens;
    WaveCounter counter;
    engine::Connection waves;
    engine::UiDrawList drawList;
};

TEST_F(TutorialViewTest, EveryTaughtActionHasAPageNamedAfterItAndThePlayingStepsHaveNone) {
    // The actions that must have a page. An action left out, such as OpenNightStartWindowNoFinger
    // or StartFirstBoss, must have none.
    const std::vector<TutorialAction> paged{TutorialAction::Begining,
                                            TutorialAction::OpenUnitsWindow,
                                            TutorialAction::UpgradeHand,
                                            TutorialAction::CloseUnitsWindow,
                                            TutorialAction::ClickPandaButton,
                                            TutorialAction::ClickHireButton,
                                            TutorialAction::OpenBarricadesWindowBlock,
                                            TutorialAction::OpenBarricadesWindowNoBlock,
                                            TutorialAction::BuyFirstUpgrade,
                                            TutorialAction::WaitForWindowClose,
                                            TutorialAction::OpenTankWindow,
                                            TutorialAction::StartTank,
                                            TutorialAction::OpenNightStartWindowFinger,
                                            TutorialAction::StartFirstNight,
                                            TutorialAction::FinishFirstNight,
                                            TutorialAction::OpenPuzzlesWindow,
                                            TutorialAction::ClickBoxTab,
                                            TutorialAction::ClickOpenBoxButton,
                                            TutorialAction::OpenHandChangeWindow,
                                            TutorialAction::StartRockMusic,
                                            TutorialAction::ShowDeathWindow};
    // Goes through the whole enum, so an action added later fails here if it gains a page without
    // being listed above.
    for (const auto& entry : engine::EnumTraits<TutorialAction>::Entries) {
        const bool expected = std::ranges::find(paged, entry.value) != paged.end();
        EXPECT_EQ(view->Window().NeedToShow(entry.value), expected) << entry.name;
    }
    for (const TutorialPage* page : view->Window().Steps()) {
        // The page's object name is what ties it to an action, so it has to be a valid enum name.
        EXPECT_TRUE(engine::ParseEnumName<TutorialAction>(page->Owner().Name(), false).has_value())
            << page->Owner().Name();
        EXPECT_TRUE(page->HasFingerTarget()) << page->Owner().Name();
    }
}

TEST_F(TutorialViewTest, ThePagesOwnButtonsOpenAndCloseTheUnitsWindowAndTheStepBetweenPointsIntoIt) {
    Begin({TutorialAction::OpenUnitsWindow, TutorialAction::UpgradeHand, TutorialAction::CloseUnitsWindow});
    EXPECT_EQ(FingerPath(), "WindowsCanvas/TutorialWindow/Container/OpenUnitsWindow/Button");
    // Fetched before the tap, because afterwards the finger points at something else.
    engine::SceneObject& unitsButton = *app::FindByPath(ui.scene, FingerPath());
    // The capture has to be running before the tap that writes the line looked for below.
    const tests::LogCapture log;
    TapFingerTarget();
    // No frame has run since the tap, so the button must have gone without waiting for a fade.
    EXPECT_FALSE(unitsButton.ActiveSelf()) << "the page's button leaves with its page, at once";
    EXPECT_NE(log.Text().find("OpenUnitsWindowStep OnHide"), std::string::npos);
    EXPECT_TRUE(windows->IsWindowOpened<CharacterBuyWindow>());
    EXPECT_EQ(Active(), TutorialAction::UpgradeHand);
    EXPECT_EQ(view->Window().ShownAction(), TutorialAction::UpgradeHand);
    RunFor(0.5);
    EXPECT_EQ(FingerPath(), "WindowsCanvas/CharacterBuyWindow/Panel/Buttons/Hand");

    // Completed on the manager, as buying the upgrade is not what is tested here; the units window
    // stays open for the next step.
    tutorial.CompleteActive();
    RunFor(0.5);
    EXPECT_EQ(FingerPath(), "WindowsCanvas/TutorialWindow/Container/CloseUnitsWindow/Button");
    // The window's own close button, measured in screen pixels. The page's button must match it
    // within one pixel, so that the player sees a single button.
    const glm::vec2 frameClose =
        Middle(*app::FindByPath(ui.scene, "WindowsCanvas/CharacterBuyWindow/Panel/CloseButton"));
    EXPECT_NEAR(glm::distance(Middle(*view->Window().FingerTarget()), frameClose), 0.0F, 1.0F)
        << "the page's close button lies over the window's own";
    // One tap has to do two things: close the window and complete the step, which was the last
    // before Complete.
    TapFingerTarget();
    EXPECT_FALSE(windows->IsWindowOpened<CharacterBuyWindow>());
    EXPECT_EQ(Active(), TutorialAction::Complete);
}

TEST_F(TutorialViewTest, APoppingButtonWaitsHiddenThroughTheOverlaysFadeAndThenPopsIn) {
    // Open() and not Begin(): the check needs the moment before the fade has run a single frame.
    Open({TutorialAction::OpenPuzzlesWindow});
    const engine::SceneObject& button =
        *app::FindByPath(ui.scene, "WindowsCanvas/TutorialWindow/Container/OpenPuzzlesWindow/Button");
    EXPECT_FALSE(button.ActiveSelf());
    EXPECT_EQ(FingerPath(), "no finger");
    // Long enough for the fade and the pop after it, so the scale must have settled at 1.
    RunFor(0.6);
    EXPECT_TRUE(button.ActiveSelf());
    EXPECT_FLOAT_EQ(button.GetTransform().LocalScale().x, 1.0F);
    EXPECT_EQ(view->Window().FingerTarget(), &button);
}

TEST_F(TutorialViewTest, TouchesOutsideThePagesButtonsReachWhatLiesUnderTheOverlayButOnTheBlockingPage) {
    Begin({TutorialAction::OpenUnitsWindow, TutorialAction::ClickPandaButton,
           TutorialAction::OpenBarricadesWindowBlock});
    // A canvas point turned into screen pixels, away from the page's button. It is tried again
    // below on the blocking page.
    const glm::vec2 middle = ui.Screen({540.0F, 960.0F});
    // No hit means that the interface does not claim the touch.
    EXPECT_EQ(events.Raycast(middle), nullptr) << "the battlefield gets the touch";

    TapFingerTarget();
    RunFor(0.5);
    ASSERT_EQ(FingerPath(), "WindowsCanvas/CharacterBuyWindow/Panel/Buttons/Panda");
    const engine::SceneObject& panda = *view->Window().FingerTarget();
    const engine::SceneObject& finger = Finger().Owner();
    // At this point the finger covers the target, so a hand that took touches would be hit first
    // and the tap would be lost.
    const glm::vec2 tip = FingertipOnScreen();
    const engine::SceneObject* hit = events.Raycast(tip);
    ASSERT_NE(hit, nullptr);
    EXPECT_TRUE(IsUnder(*hit, panda) && !IsUnder(*hit, finger))
        << "the Panda's entry gets the touch, not the finger on it: " << app::PathOf(*hit);

    // The window is closed and the step completed by hand, so the blocking page is tested with no
    // window in the way.
    windows->HideWindow<CharacterBuyWindow>();
    tutorial.CompleteActive();
    RunFor(0.5);
    ASSERT_EQ(view->Window().ShownAction(), TutorialAction::OpenBarricadesWindowBlock);
    // The same point that let touches through at the start now ends at the page's blocker.
    EXPECT_EQ(app::PathOf(*events.Raycast(middle)),
              "WindowsCanvas/TutorialWindow/Container/OpenBarricadesWindowBlock/Blocker");
    EXPECT_EQ(FingerPath(), "WindowsCanvas/TutorialWindow/Container/OpenBarricadesWindowBlock/Button");
}

TEST_F(TutorialViewTest, TheFingerIsDrawnOverEverythingAndPointsDownWhereThereIsNoRoomBelowItsTarget) {
    Begin({TutorialAction::OpenUnitsWindow, TutorialAction::ClickPandaButton});
    const engine::UiRect screen = engine::LayoutOf(ui.root).CanvasBounds();
    struct Case {
        const char* step;
        const char* target;
        bool pointsDown;
        const char* palmOver;  ///< a widget drawn after the target, under the hand's palm
    };
    // The rows follow the order of the authored steps, because each pass ends by tapping its
    // target to reach the next. The units button sits at the bottom edge, so the hand has to stand
    // above it and point down; the Panda's entry has room below, so the hand points up. Kitty is
    // drawn after the Panda and lies under the palm, which would expose a hand drawn at its
    // target's depth.
    const std::vector<Case> cases{
        {"the units button on the bottom edge", "WindowsCanvas/TutorialWindow/Container/OpenUnitsWindow/Button",
         true, nullptr},
        {"the Panda's entry", "WindowsCanvas/CharacterBuyWindow/Panel/Buttons/Panda", false,
         "WindowsCanvas/CharacterBuyWindow/Panel/Buttons/Kitty"},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(FingerPath(), c.target) << c.step;
        EXPECT_EQ(Finger().PointsDown(), c.pointsDown) << c.step;
        // The whole extent of the hand in canvas units, compared with the canvas's own bounds.
        const engine::UiRect reach = Finger().Reach();
        EXPECT_TRUE(reach.min.y >= screen.min.y && reach.max.y <= screen.max.y) << c.step << ": on the screen";
        // The finger object's own position is its tip, so it must coincide with the middle of the
        // target within half a unit.
        EXPECT_LT(glm::distance(Finger().Owner().GetComponent<engine::RectTransform>()->CanvasPosition(),
                                engine::LayoutOf(*view->Window().FingerTarget()).CanvasBounds().Center()),
                  0.5F)
            << c.step << ": the fingertip on the target's middle";
        const glm::vec2 palm = FingerPart("Hand/Palm").GetComponent<engine::RectTransform>()->ScreenRect().Center();
        if (c.palmOver != nullptr) {
            // Makes sure that the palm really lies over the neighbouring widget; otherwise the
            // check below would prove nothing.
            ASSERT_TRUE(app::FindByPath(ui.scene, c.palmOver)->GetComponent<engine::RectTransform>()->ContainsScreenPoint(palm))
                << c.step;
        }
        // Tip and palm are tested separately, as they can lie over different widgets.
        for (const glm::vec2 at : {FingertipOnScreen(), palm}) {
            const engine::SceneObject* seen = DrawnOnTop(at);
            ASSERT_NE(seen, nullptr) << c.step;
            EXPECT_TRUE(IsUnder(*seen, Finger().Owner())) << c.step << ": " << app::PathOf(*seen) << " is seen";
        }
        TapFingerTarget();
        RunFor(0.5);
    }
}

TEST_F(TutorialViewTest, TheStepsLineShowsOnTheOverlayOnlyWhileAWindowCoversTheHudsAndFollowsTheLanguage) {
    // Assigned in place: the manager built by Begin() reads this same object, which is also how
    // the switch to German below reaches it.
    tutorial.localisation = engine::Localisation("en", {{"tutorial/UpgradeHand", "Level up the Hand!"}});
    Begin({TutorialAction::OpenUnitsWindow, TutorialAction::UpgradeHand, TutorialAction::CloseUnitsWindow});
    EXPECT_FALSE(Caption().IsShown()) << "no window: the HUD's line is seen";

    TapFingerTarget();
    RunFor(0.5);
    ASSERT_TRUE(windows->IsWindowOpened<CharacterBuyWindow>());
    ASSERT_TRUE(Caption().IsShown());
    EXPECT_EQ(Caption().Text(), "Level up the Hand!");
    // The middle of the band serves twice: the caption must be seen there, and a touch there must
    // go past it.
    const glm::vec2 middle = Caption().Owner().GetComponent<engine::RectTransform>()->ScreenRect().Center();
    ASSERT_NE(DrawnOnTop(middle), nullptr);
    EXPECT_TRUE(IsUnder(*DrawnOnTop(middle), Caption().Owner())) << "over the window";
    const engine::SceneObject* touched = events.Raycast(middle);
    EXPECT_TRUE(touched == nullptr || !IsUnder(*touched, Caption().Owner())) << "and it lets touches through";
    const engine::UiRect band = engine::LayoutOf(Caption().Owner()).CanvasBounds();
    const engine::UiRect hand = Finger().Reach();
    // Either order is fine, band below hand or hand below band, as long as their heights do not
    // meet.
    EXPECT_TRUE(band.max.y < hand.min.y || hand.max.y < band.min.y) << "the band keeps clear of the finger";

    tutorial.localisation = engine::Localisation("de", {{"tutorial/UpgradeHand", "Mach die Hand stärker!"}});
    // The signal makes the overlay read its line again; the new text must be there at once,
    // without a frame being run.
    tutorial.signals->Get<shared::LanguageChangedSignal>().Fire();
    EXPECT_EQ(Caption().Text(), "Mach die Hand stärker!");

    // The step has not changed, so the caption disappears because of the window alone.
    windows->HideWindow<CharacterBuyWindow>();
    RunFor(0.5);
    EXPECT_FALSE(Caption().IsShown()) << "the window gone, the HUD's line is seen again";
}

// The target and the caption are followed frame after frame, so this work must stay off the heap
// even while the target lies inside a window.
TEST_F(TutorialViewTest, FollowingATargetInAWindowWithTheLineShownAllocatesNothing) {
    if (!tests::AllocationCounter::CountsOperatorNew()) {
        GTEST_SKIP() << "this build keeps the sanitizer's operator new, which cannot be counted";
    }
    tutorial.localisation = engine::Localisation("en", {{"tutorial/UpgradeHand", "Level up the Hand!"}});
    Begin({TutorialAction::OpenUnitsWindow, TutorialAction::UpgradeHand});
    TapFingerTarget();
    RunFor(0.5);
    ASSERT_TRUE(Caption().IsShown());
    // Created after the window has opened and the fade is over, so the cost of the setup is not
    // counted.
    const tests::AllocationCounter allocations;
    for (int frame = 0; frame < 100; ++frame) {
        // Called directly and not through RunFor(), which keeps the loop, the tweens and the
        // scheduler out of the count.
        view->Window().Update();
    }
    EXPECT_EQ(allocations.Count(), 0U);
}

TEST_F(TutorialViewTest, WaitingForAWindowToCloseThePlayerIsShownItsCloseButtonAndTheTapGoesThrough) {
    // The finger depends on an open window here: it has no target until there is something to
    // close.
    Begin({TutorialAction::WaitForWindowClose});
    EXPECT_EQ(FingerPath(), "no finger") << "nothing open to close";
    windows->ShowWindow<CharacterBuyWindow>();
    RunFor(0.5);
    // The target is the window's own button, not one on the page, so the tap has to pass through
    // the overlay to reach it.
    EXPECT_EQ(FingerPath(), "WindowsCanvas/CharacterBuyWindow/Panel/CloseButton");
    TapFingerTarget();
    EXPECT_FALSE(windows->IsWindowOpened<CharacterBuyWindow>());
    // The target is looked up again in the next frame, so one frame is enough for the finger to
    // go.
    RunFor(Frame);
    EXPECT_EQ(FingerPath(), "no finger");
}

TEST_F(TutorialViewTest, TheWelcomeWindowReportsTheBeginningOnceItHasLeftTheScreen) {
    Begin({TutorialAction::Begining, TutorialAction::ClickPandaButton});
    windows->ShowWindow<TutorialStartWindow>();
    RunFor(0.5);
    EXPECT_EQ(FingerPath(), "WindowsCanvas/TutorialStartWindow/Panel/Button");
    TapFingerTarget();
    // The tap starts the closing, but the step is reported once the window is gone; reporting at
    // once would put the next page over a window still leaving.
    EXPECT_EQ(Active(), TutorialAction::Begining) << "still on its way out";
    RunFor(0.5);
    EXPECT_FALSE(windows->IsWindowOpened<TutorialStartWindow>());
    EXPECT_EQ(Active(), TutorialAction::ClickPandaButton);
}

TEST_F(TutorialViewTest, TheBarricadesLessonReportsRepairsTheReturningStepAndRestartsTheWaves) {
    Begin({TutorialAction::OpenUnitsWindow, TutorialAction::ClickPandaButton,
           TutorialAction::CloseUnitsWindow});
    // Moves on to ClickPandaButton without opening the units window, so the step that returns
    // later lacks the window it needs.
    tutorial.CompleteActive();
    // Interrupts the current step: the lesson's own step becomes active and its window opens,
    // while ClickPandaButton waits to return.
    tutorial.manager->StartBarricadesBreakTutorial();
    RunFor(0.5);
    ASSERT_EQ(Active(), TutorialAction::ShowDeathWindow);
    EXPECT_TRUE(windows->IsWindowOpened<BarricadesTutorialWindow>());
    EXPECT_EQ(FingerPath(), "WindowsCanvas/BarricadesTutorialWindow/Panel/Button");

    TapFingerTarget();
    // The returning step goes through the same repair as a loaded one: OpenUnitsWindow becomes
    // active with ClickPandaButton queued right behind it.
    EXPECT_EQ(Active(), TutorialAction::OpenUnitsWindow)
        << "the Panda's step needs the units window open first";
    EXPECT_EQ(tutorial.Next(1), std::vector{TutorialAction::ClickPandaButton});
    // Exactly one request for a wave is expected; a second would start the waves twice.
    EXPECT_EQ(counter.count, 1) << "the waves start again although the step waits for a window";
    RunFor(0.5);
    EXPECT_EQ(FingerPath(), "WindowsCanvas/TutorialWindow/Container/OpenUnitsWindow/Button");
}

}  // namespace
}  // namespace gravetap::windows
