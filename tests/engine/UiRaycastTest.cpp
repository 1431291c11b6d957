// Hit testing: which widget a point touches (siblings, children, canvases, inactive branches,
// groups that let touches through, graphics that are no targets, clipping, turned widgets), and
// whether a pointer is over the interface.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/signals/Signal.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiEventSystem.h"
#include "tests/engine/UiTestScene.h"
#include "tests/support/AllocationCounter.h"

namespace gravetap::engine {
namespace {

using tests::UiTestScene;

// Two overlapping panels, the second with a child in the overlap; each is a raycast target.
class UiRaycast : public testing::Test {
protected:
    UiTestScene ui;
    UiEventSystem events{ui.canvases};
    SceneObject& back = ui.Box("back", {100.0F, 100.0F}, {400.0F, 400.0F});
    SceneObject& front = ui.Box("front", {300.0F, 300.0F}, {400.0F, 400.0F});
    SceneObject& badge = ui.Box("badge", front, {0.0F, 0.0F}, {100.0F, 100.0F});

    void SetUp() override {
        for (SceneObject* object : {&back, &front, &badge}) {
            object->AddComponent<Image>();
        }
    }

    [[nodiscard]] std::string HitAt(glm::vec2 canvasPoint) const {
        const SceneObject* hit = events.Raycast(ui.Screen(canvasPoint));
        return hit != nullptr ? hit->Name() : "nothing";
    }
};

TEST_F(UiRaycast, LaterSiblingsAndChildrenAreHitBeforeWhatTheyCover) {
    EXPECT_EQ(HitAt({150.0F, 150.0F}), "back");
    EXPECT_EQ(HitAt({450.0F, 450.0F}), "front");  // the overlap: the later sibling is on top
    EXPECT_EQ(HitAt({350.0F, 350.0F}), "badge");  // a child over its parent
    EXPECT_EQ(HitAt({50.0F, 50.0F}), "nothing");

    front.GetTransform().SetAsFirstSibling();
    EXPECT_EQ(HitAt({450.0F, 450.0F}), "back");
    EXPECT_EQ(HitAt({350.0F, 350.0F}), "back");  // the badge went under with its parent
}

TEST_F(UiRaycast, SkipsWhatIsInactiveOrNoTarget) {
    badge.SetActive(false);
    EXPECT_EQ(HitAt({350.0F, 350.0F}), "front");

    front.GetComponent<Image>()->SetRaycastTarget(false);
    EXPECT_EQ(HitAt({350.0F, 350.0F}), "back");  // a panel that is no target lets the touch through
    EXPECT_EQ(HitAt({650.0F, 650.0F}), "nothing");

    front.GetComponent<Image>()->SetRaycastTarget(true);
    front.GetComponent<Image>()->SetEnabled(false);
    EXPECT_EQ(HitAt({650.0F, 650.0F}), "nothing");

    front.GetComponent<Image>()->SetEnabled(true);
    front.SetActive(false);
    EXPECT_EQ(HitAt({450.0F, 450.0F}), "back");

    // Labels sit on buttons and let touches through unless asked to catch them.
    SceneObject& label = ui.Box("label", {800.0F, 800.0F}, {100.0F, 100.0F});
    TextLabel& text = label.AddComponent<TextLabel>();
    EXPECT_EQ(HitAt({850.0F, 850.0F}), "nothing");
    text.SetRaycastTarget(true);
    EXPECT_EQ(HitAt({850.0F, 850.0F}), "label");
}

TEST_F(UiRaycast, AGroupThatDoesNotBlockLetsTouchesThroughItsWholeBranch) {
    CanvasGroup& group = front.AddComponent<CanvasGroup>();

    // A faded-out blocker still blocks: alpha alone never decides.
    group.SetAlpha(0.0F);
    EXPECT_EQ(HitAt({350.0F, 350.0F}), "badge");

    group.SetBlocksRaycasts(false);
    EXPECT_EQ(HitAt({350.0F, 350.0F}), "back");
    EXPECT_EQ(HitAt({650.0F, 650.0F}), "nothing");

    // A group that is switched off has no say.
    group.SetEnabled(false);
    EXPECT_EQ(HitAt({350.0F, 350.0F}), "badge");
}

TEST_F(UiRaycast, AMaskingParentHidesChildrenOutsideItsRectangle) {
    SceneObject& overflow = ui.Box("overflow", front, {350.0F, 350.0F}, {200.0F, 200.0F});
    overflow.AddComponent<Image>();
    EXPECT_EQ(HitAt({840.0F, 840.0F}), "overflow");  // past the front panel's edge

    front.AddComponent<RectMask>();
    EXPECT_EQ(HitAt({840.0F, 840.0F}), "nothing");
    EXPECT_EQ(HitAt({680.0F, 680.0F}), "overflow");  // the part inside the mask is still there
}

TEST_F(UiRaycast, TurnedWidgetsAreHitByTheirTurnedShape) {
    SceneObject& needle = ui.Widget(
        "needle", ui.root, {{0.5F, 0.5F}, {0.5F, 0.5F}, {0.5F, 0.5F}, {0.0F, 400.0F}, {400.0F, 40.0F}});
    needle.AddComponent<Image>();
    const glm::vec2 centre{540.0F, 1360.0F};
    EXPECT_EQ(HitAt(centre + glm::vec2{180.0F, 0.0F}), "needle");

    needle.GetTransform().SetLocalEulerAngles({0.0F, 0.0F, 90.0F});
    EXPECT_EQ(HitAt(centre + glm::vec2{180.0F, 0.0F}), "nothing");
    EXPECT_EQ(HitAt(centre + glm::vec2{0.0F, 180.0F}), "needle");
}

TEST_F(UiRaycast, HigherCanvasesAreHitFirstAndNestedCanvasesStandAlone) {
    SceneObject& overlayRoot = ui.scene.CreateObject("overlay");
    Canvas& overlay = overlayRoot.AddComponent<Canvas>();
    ui.canvases.Add(overlay);
    SceneObject& popup = ui.Box("popup", overlayRoot, {0.0F, 0.0F}, {1080.0F, 1920.0F});
    popup.AddComponent<Image>();

    EXPECT_EQ(HitAt({150.0F, 150.0F}), "popup");  // added later, same order: on top
    overlay.SetSortingOrder(-1);
    EXPECT_EQ(HitAt({150.0F, 150.0F}), "back");
    EXPECT_EQ(HitAt({50.0F, 50.0F}), "popup");
    overlayRoot.SetActive(false);
    EXPECT_EQ(HitAt({50.0F, 50.0F}), "nothing");

    // A canvas under a widget is its own root, not a child laid out in the widget.
    SceneObject& nested = ui.scene.CreateObject("nested", &badge.GetTransform());
    ui.canvases.Add(nested.AddComponent<Canvas>());
    SceneObject& cover = ui.Box("cover", nested, {0.0F, 0.0F}, {50.0F, 50.0F});
    cover.AddComponent<Image>();
    EXPECT_EQ(HitAt({25.0F, 25.0F}), "cover");
}

TEST_F(UiRaycast, KnowsWhetherEachPointerIsOverTheInterface) {
    EXPECT_FALSE(events.IsPointerOverUiElement(MousePointerId));  // never seen

    events.PointerMove(MousePointerId, ui.Screen({150.0F, 150.0F}));
    EXPECT_TRUE(events.IsPointerOverUiElement(MousePointerId));
    events.PointerMove(MousePointerId, ui.Screen({900.0F, 1500.0F}));
    EXPECT_FALSE(events.IsPointerOverUiElement(MousePointerId));

    events.PointerDown(0, ui.Screen({450.0F, 450.0F}));
    events.PointerDown(1, ui.Screen({900.0F, 100.0F}));
    EXPECT_TRUE(events.IsPointerOverUiElement(0));
    EXPECT_FALSE(events.IsPointerOverUiElement(1));
    EXPECT_FALSE(events.IsPointerOverUiElement(2));

    // A finger that lifted is still known for the rest of the frame.
    events.PointerUp(0, ui.Screen({450.0F, 450.0F}));
    EXPECT_TRUE(events.IsPointerOverUiElement(0));
}

// The close button of a window hides the window on click: the touch that did it must still
// count as over the interface, or the game behind would take it as a tap on the battlefield.
struct WindowCloser {
    SceneObject* window = nullptr;
    void OnClicked(Button&) { window->SetActive(false); }
};

TEST_F(UiRaycast, ATapThatClosesItsWindowStillCountsAsOverTheInterface) {
    SceneObject& window = ui.Box("window", {600.0F, 1200.0F}, {400.0F, 400.0F});
    window.AddComponent<Image>();
    SceneObject& close = ui.Box("close", window, {300.0F, 300.0F}, {100.0F, 100.0F});
    close.AddComponent<Image>();
    Button& closeButton = close.AddComponent<Button>();
    WindowCloser closer{&window};
    closeButton.Clicked().Subscribe<&WindowCloser::OnClicked>(closer);

    events.PointerDown(0, ui.Screen({950.0F, 1550.0F}));
    events.PointerUp(0, ui.Screen({950.0F, 1550.0F}));

    EXPECT_FALSE(window.ActiveSelf());
    EXPECT_TRUE(events.IsPointerOverUiElement(0));
    EXPECT_EQ(HitAt({950.0F, 1550.0F}), "nothing");  // a new touch there reaches the game
}

TEST_F(UiRaycast, MoreFingersThanItTracksAreIgnoredAndLiftedOnesMakeRoom) {
    for (PointerId finger = 0; finger < static_cast<PointerId>(UiEventSystem::MaxPointers); ++finger) {
        events.PointerDown(finger, ui.Screen({150.0F, 150.0F}));
    }
    events.PointerDown(99, ui.Screen({150.0F, 150.0F}));
    EXPECT_FALSE(events.IsPointerOverUiElement(99));

    events.PointerUp(3, ui.Screen({150.0F, 150.0F}));
    events.PointerDown(99, ui.Screen({150.0F, 150.0F}));
    EXPECT_TRUE(events.IsPointerOverUiElement(99));
}

TEST_F(UiRaycast, PointerEventsAllocateNothing) {
    Button& button = badge.AddComponent<Button>();
    static_cast<void>(button);
    events.PointerMove(MousePointerId, ui.Screen({10.0F, 10.0F}));  // the mouse slot exists

    const tests::AllocationCounter allocations;
    for (int i = 0; i < 20; ++i) {
        events.PointerMove(MousePointerId, ui.Screen({350.0F + static_cast<float>(i), 350.0F}));
        events.PointerDown(MousePointerId, ui.Screen({350.0F, 350.0F}));
        events.PointerMove(MousePointerId, ui.Screen({360.0F, 360.0F}));
        events.PointerUp(MousePointerId, ui.Screen({360.0F, 360.0F}));
    }
    EXPECT_EQ(allocations.Count(), 0U);
}

}  // namespace
}  // namespace gravetap::engine
