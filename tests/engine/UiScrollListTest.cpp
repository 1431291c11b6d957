// Scroll lists: items laid out along the axis, offsets clamped at both ends, the visible range,
// scrolling to an item, dragging and the wheel, and items clipped by the viewport.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/UiEventSystem.h"
#include "tests/engine/UiTestScene.h"
#include "tests/support/LogCapture.h"

namespace gravetap::engine {
namespace {

using tests::UiTestScene;

// A vertical list 500 units tall with eight items of 100 units, 20 apart, padded 10 at the top
// and 30 at the bottom: 10 + 8 * 100 + 7 * 20 + 30 = 980 units of content.
class UiScrollList : public testing::Test {
protected:
    UiTestScene ui;
    UiEventSystem events{ui.canvases};
    SceneObject& listObject = ui.Box("list", {100.0F, 500.0F}, {800.0F, 500.0F});
    ScrollList& list = listObject.AddComponent<ScrollList>();
    SceneObject& content = ui.Widget("content", listObject,
                                     {{0.0F, 0.0F}, {1.0F, 0.0F}, {0.5F, 0.5F}, {0.0F, 0.0F}, {0.0F, 0.0F}});
    std::vector<SceneObject*> items;

    void SetUp() override {
        listObject.AddComponent<Image>();
        for (int i = 0; i < 8; ++i) {
            SceneObject& item =
                ui.Widget("item" + std::to_string(i), content,
                          {{0.0F, 0.5F}, {1.0F, 0.5F}, {0.5F, 0.5F}, {0.0F, 0.0F}, {0.0F, 100.0F}});
            item.AddComponent<Image>();
            items.push_back(&item);
        }
        list.SetSpacing(20.0F);
        list.SetPadding(10.0F, 30.0F);
        list.SetContent(content.GetComponent<RectTransform>());
    }

    [[nodiscard]] UiRect ItemCanvasRect(std::size_t index) const {
        return items[index]->GetComponent<RectTransform>()->CanvasRect();
    }
};

TEST_F(UiScrollList, LaysOutItsItemsFromTheTopAndSizesTheContent) {
    EXPECT_FLOAT_EQ(list.ContentLength(), 980.0F);
    EXPECT_FLOAT_EQ(list.ViewportLength(), 500.0F);
    EXPECT_FLOAT_EQ(list.MaxScrollOffset(), 480.0F);
    // The list's top is at y = 1000; item 0 starts 10 below it, item 1 120 below.
    EXPECT_FLOAT_EQ(ItemCanvasRect(0).max.y, 990.0F);
    EXPECT_FLOAT_EQ(ItemCanvasRect(0).min.y, 890.0F);
    EXPECT_FLOAT_EQ(ItemCanvasRect(1).max.y, 870.0F);
    EXPECT_FLOAT_EQ(ItemCanvasRect(0).min.x, 100.0F);  // across the axis the items keep their stretch
    EXPECT_FLOAT_EQ(ItemCanvasRect(0).max.x, 900.0F);

    // Hidden items leave no gap; the next query sees the change.
    items[1]->SetActive(false);
    EXPECT_EQ(list.ItemCount(), 7U);
    EXPECT_FLOAT_EQ(list.ContentLength(), 860.0F);
    EXPECT_FLOAT_EQ(ItemCanvasRect(2).max.y, 870.0F);
}

TEST_F(UiScrollList, ClampsTheOffsetToTheContent) {
    struct Case {
        float requested;
        float expected;
    };
    for (const Case& testCase : std::vector<Case>{
             {-50.0F, 0.0F}, {120.0F, 120.0F}, {480.0F, 480.0F}, {10000.0F, 480.0F}, {NAN, 0.0F}}) {
        list.SetScrollOffset(testCase.requested);
        EXPECT_FLOAT_EQ(list.ScrollOffset(), testCase.expected) << testCase.requested;
    }
    list.SetScrollOffset(480.0F);
    EXPECT_FLOAT_EQ(ItemCanvasRect(7).min.y, 530.0F);  // the bottom padding shows under the last item

    // Fewer items than fit: nothing to scroll, and a scrolled list snaps back.
    for (std::size_t i = 3; i < items.size(); ++i) {
        items[i]->SetActive(false);
    }
    EXPECT_FLOAT_EQ(list.MaxScrollOffset(), 0.0F);
    EXPECT_FLOAT_EQ(list.ScrollOffset(), 0.0F);
}

TEST_F(UiScrollList, ReportsTheItemsThatOverlapTheViewport) {
    struct Case {
        float offset;
        ItemRange expected;
    };
    // Item i spans [10 + 120 i, 110 + 120 i] from the content's top.
    const std::vector<Case> cases{
        {0.0F, {0, 5}},    // items 0..4; item 4 starts at 490, before the viewport ends at 500
        {10.0F, {0, 5}},   // item 0's top edge leaves, the rest of it is still in view
        {110.0F, {1, 4}},  // item 0 only touches the top edge now
        {115.0F, {1, 5}},  // item 5 starts at 610, just inside the end at 615
        {480.0F, {4, 4}},  // the end: items 4..7
    };
    for (const Case& testCase : cases) {
        list.SetScrollOffset(testCase.offset);
        const ItemRange range = list.VisibleRange();
        EXPECT_EQ(range.first, testCase.expected.first) << testCase.offset;
        EXPECT_EQ(range.count, testCase.expected.count) << testCase.offset;
    }

    for (SceneObject* item : items) {
        item->SetActive(false);
    }
    EXPECT_EQ(list.VisibleRange().count, 0U);
}

TEST_F(UiScrollList, ScrollsToAnItemAsFarAsTheEndsAllow) {
    EXPECT_TRUE(list.ScrollToItem(2));
    EXPECT_FLOAT_EQ(list.ScrollOffset(), 250.0F);
    EXPECT_EQ(list.VisibleRange().first, 2U);

    EXPECT_TRUE(list.ScrollToItem(7));
    EXPECT_FLOAT_EQ(list.ScrollOffset(), 480.0F);

    tests::LogCapture capture;
    EXPECT_FALSE(list.ScrollToItem(8));
    EXPECT_FLOAT_EQ(list.ScrollOffset(), 480.0F);
    EXPECT_NE(capture.Text().find("no item 8"), std::string::npos);
}

struct OffsetLog {
    std::vector<float> offsets;
    void OnScrolled(float offset) { offsets.push_back(offset); }
};

TEST_F(UiScrollList, FollowsTheFingerOnceItMovesPastTheThreshold) {
    OffsetLog log;
    list.Scrolled().Subscribe<&OffsetLog::OnScrolled>(log);
    const glm::vec2 start = ui.Screen({500.0F, 700.0F});

    events.PointerDown(0, start);
    events.PointerMove(0, start + glm::vec2{0.0F, -8.0F});  // under the threshold: a tap so far
    EXPECT_FLOAT_EQ(list.ScrollOffset(), 0.0F);
    events.PointerMove(0, start + glm::vec2{0.0F, -40.0F});  // the finger goes up the screen
    EXPECT_FLOAT_EQ(list.ScrollOffset(), 32.0F);
    events.PointerMove(0, start + glm::vec2{0.0F, 200.0F});  // and back down past the start
    EXPECT_FLOAT_EQ(list.ScrollOffset(), 0.0F);
    events.PointerMove(0, start + glm::vec2{0.0F, -2000.0F});
    EXPECT_FLOAT_EQ(list.ScrollOffset(), 480.0F);
    events.PointerUp(0, start);
    EXPECT_FLOAT_EQ(list.ScrollOffset(), 480.0F);
    EXPECT_EQ(log.offsets, (std::vector<float>{32.0F, 0.0F, 480.0F}));
}

TEST_F(UiScrollList, DragsInCanvasUnitsOnASmallerScreen) {
    ui.canvases.SetScreenSize({540.0F, 960.0F});  // two canvas units per pixel
    const glm::vec2 start = ui.Screen({500.0F, 700.0F});
    events.PointerDown(0, start);
    events.PointerMove(0, start + glm::vec2{0.0F, -20.0F});
    events.PointerMove(0, start + glm::vec2{0.0F, -70.0F});
    EXPECT_FLOAT_EQ(list.ScrollOffset(), 140.0F);
}

TEST_F(UiScrollList, WheelStepsScrollTheListUnderTheMouse) {
    list.SetWheelStep(50.0F);
    events.PointerScroll(MousePointerId, ui.Screen({500.0F, 700.0F}), {0.0F, -3.0F});
    EXPECT_FLOAT_EQ(list.ScrollOffset(), 150.0F);
    events.PointerScroll(MousePointerId, ui.Screen({500.0F, 700.0F}), {0.0F, 1.0F});
    EXPECT_FLOAT_EQ(list.ScrollOffset(), 100.0F);
    events.PointerScroll(MousePointerId, ui.Screen({50.0F, 50.0F}), {0.0F, -3.0F});  // not over it
    EXPECT_FLOAT_EQ(list.ScrollOffset(), 100.0F);
}

TEST_F(UiScrollList, ItemsScrolledOutOfTheViewportCannotBeTapped) {
    Button& lastButton = items[7]->AddComponent<Button>();
    list.SetScrollOffset(0.0F);
    // Item 7 lies below the list's bottom edge, over whatever the screen shows there.
    const glm::vec2 belowTheList = ui.Screen({500.0F, 1000.0F - 900.0F + 50.0F - 10.0F});
    EXPECT_EQ(events.Raycast(belowTheList), nullptr);

    list.ScrollToItem(7);
    EXPECT_EQ(events.Raycast(ui.Screen(ItemCanvasRect(7).Center())), &lastButton.Owner());
}

TEST_F(UiScrollList, LaysOutHorizontally) {
    list.SetAxis(ScrollAxis::Horizontal);
    for (SceneObject* item : items) {
        item->GetComponent<RectTransform>()->SetSizeDelta({150.0F, 0.0F});
        item->GetComponent<RectTransform>()->SetAnchors({0.0F, 0.0F}, {0.0F, 1.0F});
    }
    // 10 + 8 * 150 + 7 * 20 + 30 = 1380 along x, in a viewport 800 wide.
    EXPECT_FLOAT_EQ(list.ContentLength(), 1380.0F);
    EXPECT_FLOAT_EQ(ItemCanvasRect(1).min.x, 100.0F + 180.0F);

    const glm::vec2 start = ui.Screen({500.0F, 700.0F});
    events.PointerDown(0, start);
    events.PointerMove(0, start + glm::vec2{-20.0F, 0.0F});
    events.PointerMove(0, start + glm::vec2{-120.0F, 0.0F});  // the finger goes left: the list goes on
    EXPECT_FLOAT_EQ(list.ScrollOffset(), 120.0F);
    EXPECT_FLOAT_EQ(ItemCanvasRect(1).min.x, 160.0F);
    // Item i spans [10 + 170 i, 160 + 170 i]; the view is [120, 920].
    EXPECT_EQ(list.VisibleRange(), (ItemRange{0, 6}));
}

}  // namespace
}  // namespace gravetap::engine
