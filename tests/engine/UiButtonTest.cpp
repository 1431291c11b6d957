// Buttons through the event system: what counts as a press, a release and a click, what an
// interactable switch or group stops, a list taking a drag away from a button inside it, and a
// faulty click handler.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/UiEventSystem.h"
#include "tests/engine/UiTestScene.h"
#include "tests/support/LogCapture.h"

namespace gravetap::engine {
namespace {

using tests::UiTestScene;

// Sends pointer events at chosen screen points through a UiEventSystem and compares the ordered
// log of what a button reported with the expected one. ButtonLog subscribes to the button's three
// events and writes them as text, so one comparison covers order, count and absence. The fixture
// sets up a shop button with an icon inside it and a point away from both. A pointer id has to go
// down before its move or release can mean anything to a button.
struct ButtonLog {
    std::vector<std::string> events;
    void OnPressed(Button& button) { events.push_back("press " + button.Owner().Name()); }
    void OnReleased(Button& button) { events.push_back("release " + button.Owner().Name()); }
    void OnClicked(Button& button) { events.push_back("click " + button.Owner().Name()); }

    // Subscribes this very object, so the log must stay in place for as long as the button can
    // raise events.
    void Watch(Button& button) {
        button.Pressed().Subscribe<&ButtonLog::OnPressed>(*this);
        button.Released().Subscribe<&ButtonLog::OnReleased>(*this);
        button.Clicked().Subscribe<&ButtonLog::OnClicked>(*this);
    }
};

class UiButton : public testing::Test {
protected:
    UiTestScene ui;
    // Built from the canvases of ui, which therefore has to stay declared above it.
    UiEventSystem events{ui.canvases};
    ButtonLog log;
    // Position, then size: the shop covers x from 100 to 300 and y from 100 to 200.
    SceneObject& shopObject = ui.Box("shop", {100.0F, 100.0F}, {200.0F, 100.0F});
    SceneObject& iconObject = ui.Box("icon", shopObject, {10.0F, 10.0F}, {50.0F, 50.0F});
    Button& shop = shopObject.AddComponent<Button>();
    const glm::vec2 onShop = ui.Screen({250.0F, 150.0F});
    const glm::vec2 onIcon = ui.Screen({130.0F, 130.0F});
    const glm::vec2 offShop = ui.Screen({700.0F, 700.0F});

    void SetUp() override {
        shopObject.AddComponent<Image>();
        // The icon gets an image but no button, so a touch on it has to be passed up to the shop.
        iconObject.AddComponent<Image>();
        log.Watch(shop);
    }

    // Sends no move between press and release; tests about sliding send their own.
    void Tap(glm::vec2 down, glm::vec2 up, PointerId pointer = MousePointerId) {
        events.PointerDown(pointer, down);
        events.PointerUp(pointer, up);
    }

    using Events = std::vector<std::string>;
};

TEST_F(UiButton, ClicksOnlyWhenPressedAndReleasedOverIt) {
    struct Case {
        std::string name;
        glm::vec2 down;
        glm::vec2 up;
        std::vector<std::string> expected;
    };
    const glm::vec2 onShopElsewhere = ui.Screen({290.0F, 190.0F});
    const std::vector<Case> cases{
        {"tap on the button", onShop, onShop, {"press shop", "release shop", "click shop"}},
        {"tap on its icon, which has no handler of its own",
         onIcon,
         onIcon,
         {"press shop", "release shop", "click shop"}},
        {"press, slide within it, release",
         onShop,
         onShopElsewhere,
         {"press shop", "release shop", "click shop"}},
        {"press on it, release outside", onShop, offShop, {"press shop", "release shop"}},
        {"press outside, release on it", offShop, onShop, {}},
    };
    for (const Case& testCase : cases) {
        // The cases share one button and one log, so what the last case wrote has to go first.
        log.events.clear();
        events.PointerDown(MousePointerId, testCase.down);
        // Brings the pointer to the release point as a real drag would; for a plain tap the move
        // has no length. A press that began outside gives the button no events, even when the
        // release is over it.
        events.PointerMove(MousePointerId, testCase.up);
        events.PointerUp(MousePointerId, testCase.up);
        EXPECT_EQ(log.events, testCase.expected) << testCase.name;
        EXPECT_FALSE(shop.IsPressed()) << testCase.name;
    }
}

TEST_F(UiButton, IsHeldBetweenPressAndRelease) {
    events.PointerDown(0, onShop);
    EXPECT_TRUE(shop.IsPressed());
    events.PointerMove(0, offShop);
    EXPECT_TRUE(shop.IsPressed());  // still held, wherever the finger went
    events.PointerUp(0, offShop);
    EXPECT_FALSE(shop.IsPressed());
}

TEST_F(UiButton, TwoFingersOnOneButtonEachPressAndRelease) {
    events.PointerDown(0, onShop);
    events.PointerDown(1, onIcon);
    events.PointerUp(0, onShop);
    // One finger is up, yet the button stays held until the last one lifts.
    EXPECT_TRUE(shop.IsPressed());
    events.PointerUp(1, offShop);
    EXPECT_FALSE(shop.IsPressed());
    // The first finger clicks because it was released over the button, even with another still
    // down. The second, pressed on the icon and let go outside, brings only a release.
    EXPECT_EQ(log.events, (Events{"press shop", "press shop", "release shop", "click shop", "release shop"}));
}

TEST_F(UiButton, DoesNothingWhileNotInteractableButStillCatchesTheTouch) {
    shop.SetInteractable(false);
    Tap(onShop, onShop);
    EXPECT_TRUE(log.events.empty());
    // Switched off, the button still counts as an element under the pointer, so a touch on it can
    // be told from one on the empty screen.
    EXPECT_TRUE(events.IsPointerOverUiElement(MousePointerId));

    shop.SetInteractable(true);
    CanvasGroup& group = shopObject.AddComponent<CanvasGroup>();
    group.SetInteractable(false);
    // The button's own switch and the group's both have to be on before it reacts.
    EXPECT_FALSE(shop.IsInteractable());
    EXPECT_TRUE(shop.Interactable());  // its own switch is untouched
    Tap(onShop, onShop);
    EXPECT_TRUE(log.events.empty());

    group.SetInteractable(true);
    Tap(onShop, onShop);
    EXPECT_EQ(log.events, (Events{"press shop", "release shop", "click shop"}));
}

TEST_F(UiButton, SwitchedOffWhilePressedIsReleasedButNotClicked) {
    events.PointerDown(MousePointerId, onShop);
    shop.SetInteractable(false);
    // The press was already reported, so the release still has to follow it; only the click is
    // held back.
    events.PointerUp(MousePointerId, onShop);
    EXPECT_EQ(log.events, (Events{"press shop", "release shop"}));
}

TEST_F(UiButton, HiddenWhilePressedGetsNothingMore) {
    events.PointerDown(MousePointerId, onShop);
    shopObject.SetActive(false);
    // Unlike switching it off, hiding clears the held state with no release event, and the later
    // pointer up finds nothing to report.
    EXPECT_FALSE(shop.IsPressed());
    events.PointerUp(MousePointerId, onShop);
    EXPECT_EQ(log.events, (Events{"press shop"}));
}

TEST_F(UiButton, DestroyedWhilePressedIsForgotten) {
    events.PointerDown(MousePointerId, onShop);
    ui.scene.Destroy(shopObject);
    // Carries out the destruction now, so the pointer up below comes when the button is really
    // gone.
    ui.scene.FlushDestroyed();
    events.PointerUp(MousePointerId, onShop);  // must not reach the freed button
    EXPECT_EQ(log.events, (Events{"press shop"}));
}

TEST_F(UiButton, CancelledPointerReleasesWithoutClick) {
    events.PointerDown(0, onShop);
    events.PointerCancel(0);
    // The cancel has already ended this press, so the late pointer up must not add a second
    // release or a click.
    events.PointerUp(0, onShop);
    EXPECT_EQ(log.events, (Events{"press shop", "release shop"}));

    // A press whose release was lost is released before the next one.
    log.events.clear();
    events.PointerDown(0, onShop);
    events.PointerDown(0, onShop);
    events.PointerUp(0, onShop);
    EXPECT_EQ(log.events, (Events{"press shop", "release shop", "press shop", "release shop", "click shop"}));
}

TEST_F(UiButton, AListThatTakesTheDragTakesItFromTheButtonInside) {
    SceneObject& listObject = ui.Box("list", {0.0F, 600.0F}, {1080.0F, 600.0F});
    listObject.AddComponent<Image>();
    ScrollList& list = listObject.AddComponent<ScrollList>();
    SceneObject& content = ui.Box("content", listObject, {0.0F, 0.0F}, {1080.0F, 0.0F});
    list.SetContent(content.GetComponent<RectTransform>());
    SceneObject& itemObject = ui.Box("item", content, {0.0F, 0.0F}, {1080.0F, 200.0F});
    itemObject.AddComponent<Image>();
    ButtonLog itemLog;
    itemLog.Watch(itemObject.AddComponent<Button>());
    // With the item this makes six rows of 200, so 1200 of content in a list 600 high: there is
    // something to scroll.
    for (int i = 0; i < 5; ++i) {
        ui.Box("filler", content, {0.0F, 0.0F}, {1080.0F, 200.0F});
    }
    list.RebuildLayout();  // a frame's late update would do it
    // The list reaches from 600 to 1200 and the item takes its top 200, so 1100 is the item's
    // middle.
    const glm::vec2 onItem = ui.Screen({540.0F, 1100.0F});

    // A wobble under the threshold is still a tap.
    events.PointerDown(0, onItem);
    // The move is about 5.7 long, too short to become a drag.
    events.PointerMove(0, onItem + glm::vec2{4.0F, -4.0F});
    events.PointerUp(0, onItem + glm::vec2{4.0F, -4.0F});
    EXPECT_EQ(itemLog.events, (Events{"press item", "release item", "click item"}));
    EXPECT_FLOAT_EQ(list.ScrollOffset(), 0.0F);

    // A swipe scrolls the list and releases the item at once, without a click at the end.
    itemLog.events.clear();
    events.PointerDown(0, onItem);
    // The release has to come with this move, when the list takes the drag over, and not with the
    // pointer up.
    events.PointerMove(0, onItem + glm::vec2{0.0F, -30.0F});
    EXPECT_EQ(itemLog.events, (Events{"press item", "release item"}));
    events.PointerMove(0, onItem + glm::vec2{0.0F, -60.0F});
    // Back at the starting point, over the item again. A click judged only by where the pointer
    // was pressed and released would wrongly be reported here.
    events.PointerMove(0, onItem);
    events.PointerUp(0, onItem);
    EXPECT_EQ(itemLog.events, (Events{"press item", "release item"}));
}

TEST_F(UiButton, TouchesAndClicksFedToTheInputReachTheButton) {
    Input input;
    // Wires the input's events straight to the event system, as the calls below go to the input
    // only.
    input.PointerEvents().Subscribe<&UiEventSystem::HandlePointerEvent>(events);

    input.TouchDown(4, onShop);
    input.TouchUp(4, onShop);
    input.MouseMoved(onIcon);
    input.MouseButtonChanged(MouseButton::Primary, true, onIcon);
    input.MouseButtonChanged(MouseButton::Primary, false, offShop);

    // The simulated mouse of the touch is not a second press.
    EXPECT_EQ(log.events, (Events{"press shop", "release shop", "click shop", "press shop", "release shop"}));
    // The last position of each pointer still counts after its release: the touch ended on the
    // shop, the mouse outside it.
    EXPECT_TRUE(events.IsPointerOverUiElement(4));
    EXPECT_FALSE(events.IsPointerOverUiElement(MousePointerId));
}

struct ThrowingHandler {
    void OnClicked(Button&) { throw std::runtime_error("broken window"); }
};

TEST_F(UiButton, AClickHandlerThatThrowsIsLoggedAndTheButtonGoesOn) {
    ThrowingHandler broken;
    // Subscribed next to the log's own click handler, so two handlers hang on the same event.
    shop.Clicked().Subscribe<&ThrowingHandler::OnClicked>(broken);
    tests::LogCapture capture;

    Tap(onShop, onShop);
    EXPECT_NE(capture.Text().find("broken window"), std::string::npos);
    // The exception must not leave the button held.
    EXPECT_FALSE(shop.IsPressed());

    // Taken off with the same function and object it was subscribed with. The second tap then
    // shows the button works as before.
    shop.Clicked().Unsubscribe<&ThrowingHandler::OnClicked>(broken);
    log.events.clear();
    Tap(onShop, onShop);
    EXPECT_EQ(log.events, (Events{"press shop", "release shop", "click shop"}));
}

}  // namespace
}  // namespace gravetap::engine
