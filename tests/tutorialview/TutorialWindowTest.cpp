// The overlay's own rules over a few hand-made pages: which actions it shows for, the page chosen at
// once but shown only when the fade has ended, switching pages in place, and the finger that only
// ever points at something the player can touch, following its target as it shows and hides.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/loop/GameLoop.h"
#include "engine/tween/TweenEngine.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/shared/Signals.h"
#include "game/ui/WindowsManager.h"
#include "game/windows/TutorialCaption.h"
#include "game/windows/TutorialFinger.h"
#include "game/windows/TutorialPage.h"
#include "game/windows/TutorialWindow.h"
#include "tests/engine/UiTestScene.h"
#include "tests/support/AllocationCounter.h"

namespace gravetap::windows {
namespace {

using shared::TutorialAction;
using Journal = std::vector<std::string>;

// Writes "<object name> <event>" into the fixture's journal on each callback, for example
// "UpgradeHand show". One shared list therefore proves both which pages were called and in what
// order across pages.
class JournalPage final : public TutorialPage {
public:
    explicit JournalPage(Journal& journal) : _journal(journal) {}
    void OnInit() override { Note("init"); }
    void OnShow() override { Note("show"); }
    void OnHide() override { Note("hide"); }

private:
    void Note(const char* what) { _journal.push_back(Owner().Name() + " " + what); }
    Journal& _journal;
};

class TutorialWindowTest : public ::testing::Test {
protected:
    // One frame of 60 per second. RunFor(Frame) relies on this being the exact step handed to the
    // loop.
    static constexpr double Frame = 1.0 / 60.0;

    // Builds the overlay with its pages, then the Window/Target pair beside it under the same
    // root. The pages have to be created before the TutorialWindow, because their list is handed
    // over in its Parts. The overlay is switched off before the manager is added, so every test
    // starts with it closed.
    TutorialWindowTest() {
        loop.AddFrameSystem(tweens);
        engine::SceneObject& overlay =
            ui.Widget("TutorialWindow", ui.root, engine::RectPlacement::FillParent());
        engine::SceneObject& container = ui.Widget("Container", overlay, engine::RectPlacement::FillParent());
        fade = &container.AddComponent<engine::CanvasGroup>();
        own = &Control(container, "OwnButton");
        JournalPage& units = Page(container, "OpenUnitsWindow");
        units.SetFingerTarget(*own);
        // Both paths are set before Window/Target exists, so they can only be resolved later. No
        // object is called Window/Missing, which makes the search go past the first path.
        Page(container, "UpgradeHand")
            .SetFingerTargetPaths(ui.root.GetTransform(), {"Window/Missing", "Window/Target"});
        Page(container, "ClickPandaButton");
        // A page whose name matches no action: it is still initialised, but no step may open the
        // overlay for it.
        Page(container, "NotAnAction");
        target = &Control(ui.Widget("Window", ui.root, engine::RectPlacement::FillParent()), "Target");
        // The same canvas group serves as panel and block, so one Alpha() reading covers the whole
        // fade.
        window = &overlay.AddComponent<TutorialWindow>(
            TutorialWindow::Parts{.window = {.panelTransform = container.GetTransform(),
                                             .panelCanvasGroup = *fade,
                                             .blockCanvasGroup = *fade},
                                  .steps = pages,
                                  .finger = TutorialFinger::Build(ui.scene, overlay.GetTransform(), tweens),
                                  .caption = TutorialCaption::Build(ui.scene, overlay.GetTransform())});
        overlay.SetActive(false);
        manager = &ui.root.AddComponent<ui::WindowsManager>(*signals, tweens, nullptr);
    }

    // The Button matters as much as the Image: the "switched off" case makes a target untouchable
    // through SetInteractable.
    engine::SceneObject& Control(engine::SceneObject& parent, const char* name) {
        engine::SceneObject& object =
            ui.Widget(name, parent,
                      engine::RectPlacement{glm::vec2{0.5F}, glm::vec2{0.5F}, glm::vec2{0.5F},
                                            glm::vec2{0.0F}, glm::vec2{200.0F}});
        object.AddComponent<engine::Image>();
        object.AddComponent<engine::Button>();
        return object;
    }

    // Pages are stored in creation order, and the tests index by it: pages[0] is OpenUnitsWindow
    // and pages[1] is UpgradeHand.
    JournalPage& Page(engine::SceneObject& container, const char* name) {
        auto& page = ui.Widget(name, container, engine::RectPlacement::FillParent())
                         .AddComponent<JournalPage>(journal);
        pages.push_back(&page);
        return page;
    }

    void RunFor(double seconds) {
        // The small margin absorbs rounding in the summed frame times, which could otherwise add a
        // frame. RunFor(Frame) runs exactly one: 0 + 1e-6 is below 1/60, but 1/60 + 1e-6 is not.
        for (double run = 0.0; run + 1e-6 < seconds; run += Frame) {
            loop.RunFrame(Frame);
        }
    }

    /// Opened and its fade over.
    void Open(TutorialAction action) {
        // Half a second outlasts the fade. The journal is emptied last, so a test that starts here
        // sees only what its own steps cause.
        manager->OnNewTutorialStep(action);
        RunFor(0.5);
        journal.clear();
    }

    [[nodiscard]] float Alpha() const { return fade->Alpha(); }

    std::unique_ptr<shared::Signals> signals = shared::Signals::BindAllSignals();
    engine::TweenEngine tweens;
    tests::UiTestScene ui;
    // Takes the scene from ui, so it must stay declared after it.
    engine::GameLoop loop{ui.scene};
    Journal journal;
    // Plain pointers: the components belong to the scene objects they were added to.
    std::vector<TutorialPage*> pages;
    engine::CanvasGroup* fade = nullptr;
    engine::SceneObject* own = nullptr;
    engine::SceneObject* target = nullptr;
    TutorialWindow* window = nullptr;
    ui::WindowsManager* manager = nullptr;
};

TEST_F(TutorialWindowTest, ShowsForExactlyTheActionsNamedByItsPagesAndInitsEachPageOnce) {
    // Nothing has been opened yet, so these entries show that pages are initialised even while the
    // overlay is inactive.
    EXPECT_EQ(journal, (Journal{"OpenUnitsWindow init", "UpgradeHand init", "ClickPandaButton init",
                                "NotAnAction init"}));
    // Walks the whole enum instead of a sample, so an action added later is also expected to have
    // no page here.
    for (const auto& entry : engine::EnumTraits<TutorialAction>::Entries) {
        const bool paged = entry.value == TutorialAction::OpenUnitsWindow ||
                           entry.value == TutorialAction::UpgradeHand ||
                           entry.value == TutorialAction::ClickPandaButton;
        EXPECT_EQ(window->NeedToShow(entry.value), paged) << entry.name;
    }
}

TEST_F(TutorialWindowTest, AnOpeningOverlayChoosesThePageAtOnceAndShowsItWithTheFingerWhenTheFadeEnds) {
    // Drops the four init entries left by the fixture, so that an empty journal means OnShow has
    // not run.
    journal.clear();
    manager->OnNewTutorialStep(TutorialAction::OpenUnitsWindow);
    EXPECT_TRUE(journal.empty());
    // The chosen page's object is already active while its OnShow, the finger and ShownAction
    // still wait for the fade.
    EXPECT_TRUE(pages[0]->Owner().ActiveSelf());
    EXPECT_FALSE(pages[1]->Owner().ActiveSelf());
    EXPECT_EQ(window->FingerTarget(), nullptr);
    EXPECT_EQ(window->ShownAction(), TutorialAction::None);

    RunFor(0.5);
    EXPECT_EQ(journal, (Journal{"OpenUnitsWindow show"}));
    EXPECT_EQ(window->FingerTarget(), own);
    EXPECT_EQ(window->ShownAction(), TutorialAction::OpenUnitsWindow);
    EXPECT_FLOAT_EQ(Alpha(), 1.0F);
}

TEST_F(TutorialWindowTest, MovingToAnotherPageWhileOpenHidesTheOldAndShowsTheNewAtOnceWithoutAnotherFade) {
    Open(TutorialAction::OpenUnitsWindow);
    manager->OnNewTutorialStep(TutorialAction::UpgradeHand);
    // No frame runs between the step and this check, so the switch must happen inside the call,
    // with the old page hidden before the new one is shown.
    EXPECT_EQ(journal, (Journal{"OpenUnitsWindow hide", "UpgradeHand show"}));
    EXPECT_FALSE(pages[0]->Owner().ActiveSelf());
    EXPECT_TRUE(pages[1]->Owner().ActiveSelf());
    EXPECT_EQ(window->FingerTarget(), target);
    EXPECT_FLOAT_EQ(Alpha(), 1.0F) << "no fade from nothing again";
}

TEST_F(TutorialWindowTest, TheFingerHidesWhenThePageHasNoTargetOrTheTargetCannotBeTouched) {
    Open(TutorialAction::ClickPandaButton);
    EXPECT_EQ(window->FingerTarget(), nullptr) << "a page without a target";

    manager->OnNewTutorialStep(TutorialAction::UpgradeHand);
    // An assertion that stops the test, because the cases below mean nothing unless the finger
    // starts on the target.
    ASSERT_EQ(window->FingerTarget(), target) << "the first path names nothing, the second is taken";

    // Each case pairs a way to make the target untouchable with its undo. Lambdas without captures
    // convert to these plain function pointers.
    struct Case {
        const char* name;
        void (*spoil)(engine::SceneObject&);
        void (*mend)(engine::SceneObject&);
    };
    // In the second case the target's own active flag stays on and only its parent is switched
    // off, so looking at the target's flag alone would not be enough.
    const std::vector<Case> cases{
        {"hidden", [](engine::SceneObject& t) { t.SetActive(false); },
         [](engine::SceneObject& t) { t.SetActive(true); }},
        {"its window hidden",
         [](engine::SceneObject& t) { t.GetTransform().Parent()->Owner().SetActive(false); },
         [](engine::SceneObject& t) { t.GetTransform().Parent()->Owner().SetActive(true); }},
        {"switched off",
         [](engine::SceneObject& t) { t.GetComponent<engine::Button>()->SetInteractable(false); },
         [](engine::SceneObject& t) { t.GetComponent<engine::Button>()->SetInteractable(true); }},
    };
    // One frame after each change is enough for the finger to react. Mending the target also gives
    // the next case a good starting state.
    for (const Case& c : cases) {
        c.spoil(*target);
        RunFor(Frame);
        EXPECT_EQ(window->FingerTarget(), nullptr) << c.name;
        c.mend(*target);
        RunFor(Frame);
        EXPECT_EQ(window->FingerTarget(), target) << c.name << ": found again once it shows";
    }
}

TEST_F(TutorialWindowTest, ATargetThatShowsOnlyAfterTheStepBeganGetsTheFingerOnTheNextFrame) {
    // Hidden before the step begins, so the page is shown with nothing to point at and the target
    // has to be looked for again on later frames.
    target->GetTransform().Parent()->Owner().SetActive(false);
    Open(TutorialAction::UpgradeHand);
    EXPECT_EQ(window->FingerTarget(), nullptr);
    target->GetTransform().Parent()->Owner().SetActive(true);
    RunFor(Frame);
    EXPECT_EQ(window->FingerTarget(), target);
}

TEST_F(TutorialWindowTest, LeavingTakesTheFingerAtOnceAndHidesThePageOnceWhenTheFadeHasEnded) {
    Open(TutorialAction::UpgradeHand);
    // FirstWave has no page, so this step closes the overlay instead of switching pages.
    manager->OnNewTutorialStep(TutorialAction::FirstWave);
    EXPECT_EQ(window->FingerTarget(), nullptr);
    EXPECT_TRUE(journal.empty()) << "the page stays until the overlay is gone";
    RunFor(0.5);
    EXPECT_EQ(journal, (Journal{"UpgradeHand hide"}));
    EXPECT_FALSE(window->Owner().ActiveSelf());
    EXPECT_EQ(window->ShownAction(), TutorialAction::None);

    // The journal is deliberately not cleared here: a repeated hide of UpgradeHand would show up
    // between the two expected entries.
    manager->OnNewTutorialStep(TutorialAction::ClickPandaButton);
    RunFor(0.5);
    EXPECT_EQ(journal, (Journal{"UpgradeHand hide", "ClickPandaButton show"}))
        << "no second hide of the old page";
}

TEST_F(TutorialWindowTest, FollowingTheTargetEveryFrameAllocatesNothing) {
    if (!tests::AllocationCounter::CountsOperatorNew()) {
        GTEST_SKIP() << "this build keeps the sanitizer's operator new, which cannot be counted";
    }
    // Opening comes before the counter is created, so allocations made while showing the page are
    // not counted.
    Open(TutorialAction::UpgradeHand);
    const tests::AllocationCounter counter;
    for (int frame = 0; frame < 100; ++frame) {
        // Update is called directly instead of through the loop, which keeps the rest of the
        // frame's work out of the count.
        window->Update();
    }
    EXPECT_EQ(counter.Count(), 0U);
}

}  // namespace
}  // namespace gravetap::windows
