// Widget layout: anchors, pivots and size deltas in the parent rectangle, parent scale and turn,
// the canvas's scaling to real screens of different shapes, and the conversions to screen pixels.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasStack.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/UiTestScene.h"
#include "tests/support/LogCapture.h"

namespace gravetap::engine {
namespace {

using tests::UiTestScene;

// Checks where widgets end up, first in canvas units with y upwards from the bottom left, then in
// screen pixels with y downwards from the top left. Widgets are placed by anchors, pivot, offset
// and size delta within their parent, and the canvas scale then maps the result to the screen.
// Several tests change a parent, the screen size or a sorting order after the widgets exist and
// read the same objects again, so a stale result would fail. The final test covers the stack of
// canvases rather than the layout. This helper compares two rectangles edge by edge within 0.01.
void ExpectRectNear(const UiRect& actual, const UiRect& expected, const std::string& what) {
    constexpr float tolerance = 0.01F;
    EXPECT_NEAR(actual.min.x, expected.min.x, tolerance) << what;
    EXPECT_NEAR(actual.min.y, expected.min.y, tolerance) << what;
    EXPECT_NEAR(actual.max.x, expected.max.x, tolerance) << what;
    EXPECT_NEAR(actual.max.y, expected.max.y, tolerance) << what;
}

// The five pairs in a placement act as lower anchor, upper anchor, pivot, offset and size delta.
struct PlacementCase {
    std::string name;
    RectPlacement placement;
    UiRect expectedCanvasRect;
};

// A size is the distance between the anchors plus the size delta: stretched over 1080 with -40
// gives 1040. The offset then moves the pivot. For the top left case the anchor is (0, 1920), the
// offset (20, -30) puts the pivot at (20, 1890), and 200 x 100 hangs down from there to y 1790. In
// the last case 1080 - 2000 would be negative, so the width becomes 0 at the pivot's x of 540.
TEST(UiLayout, PlacesWidgetsInTheCanvasByAnchorsPivotAndSizeDelta) {
    // The canvas is 1080 x 1920 units; y grows upwards from the bottom left.
    const std::vector<PlacementCase> cases{
        {"point anchor in the middle, centred pivot",
         {{0.5F, 0.5F}, {0.5F, 0.5F}, {0.5F, 0.5F}, {0.0F, 0.0F}, {100.0F, 50.0F}},
         {{490.0F, 935.0F}, {590.0F, 985.0F}}},
        {"top left corner, pivot at its own top left, pushed in",
         {{0.0F, 1.0F}, {0.0F, 1.0F}, {0.0F, 1.0F}, {20.0F, -30.0F}, {200.0F, 100.0F}},
         {{20.0F, 1790.0F}, {220.0F, 1890.0F}}},
        {"bottom right corner, pivot at its own bottom right",
         {{1.0F, 0.0F}, {1.0F, 0.0F}, {1.0F, 0.0F}, {-10.0F, 10.0F}, {100.0F, 100.0F}},
         {{970.0F, 10.0F}, {1070.0F, 110.0F}}},
        {"stretched over everything with a margin of 20",
         {{0.0F, 0.0F}, {1.0F, 1.0F}, {0.5F, 0.5F}, {0.0F, 0.0F}, {-40.0F, -40.0F}},
         {{20.0F, 20.0F}, {1060.0F, 1900.0F}}},
        {"stretched across the bottom, 150 high, 10 up",
         {{0.0F, 0.0F}, {1.0F, 0.0F}, {0.5F, 0.0F}, {0.0F, 10.0F}, {0.0F, 150.0F}},
         {{0.0F, 10.0F}, {1080.0F, 160.0F}}},
        {"stretched between anchors at a quarter and three quarters",
         {{0.25F, 0.25F}, {0.75F, 0.75F}, {0.5F, 0.5F}, {0.0F, 0.0F}, {0.0F, 0.0F}},
         {{270.0F, 480.0F}, {810.0F, 1440.0F}}},
        {"an off-centre pivot moves the stretched rectangle with the offset only",
         {{0.0F, 0.0F}, {1.0F, 1.0F}, {0.0F, 0.0F}, {100.0F, 0.0F}, {-100.0F, 0.0F}},
         {{100.0F, 0.0F}, {1080.0F, 1920.0F}}},
        {"shrunk past nothing stays empty instead of turning inside out",
         {{0.0F, 0.0F}, {1.0F, 1.0F}, {0.5F, 0.5F}, {0.0F, 0.0F}, {-2000.0F, 0.0F}},
         {{540.0F, 0.0F}, {540.0F, 1920.0F}}},
    };
    for (const PlacementCase& testCase : cases) {
        // A fresh scene per case keeps widgets of earlier rows out of the canvas.
        UiTestScene ui;
        const SceneObject& widget = ui.Widget("widget", ui.root, testCase.placement);
        ExpectRectNear(widget.GetComponent<RectTransform>()->CanvasRect(), testCase.expectedCanvasRect,
                       testCase.name);
    }
}

TEST(UiLayout, ChildrenFollowTheirParentsRectangleScaleAndTurn) {
    UiTestScene ui;
    SceneObject& panel = ui.Widget(
        "panel", ui.root, {{0.5F, 0.5F}, {0.5F, 0.5F}, {0.5F, 0.5F}, {0.0F, 0.0F}, {400.0F, 400.0F}});
    // The panel covers 340 to 740 by 760 to 1160. The inset stretches over its 400 units less 100,
    // leaving 50 free on every side.
    SceneObject& inset = ui.Widget(
        "inset", panel, {{0.0F, 0.0F}, {1.0F, 1.0F}, {0.5F, 0.5F}, {0.0F, 0.0F}, {-100.0F, -100.0F}});
    SceneObject& corner =
        ui.Widget("corner", inset, {{1.0F, 1.0F}, {1.0F, 1.0F}, {1.0F, 1.0F}, {0.0F, 0.0F}, {50.0F, 50.0F}});
    // These references are kept through the scale and turn changes below, so each later read has
    // to reflect the parent's new state.
    const RectTransform& insetRect = *inset.GetComponent<RectTransform>();
    const RectTransform& cornerRect = *corner.GetComponent<RectTransform>();

    ExpectRectNear(insetRect.CanvasRect(), {{390.0F, 810.0F}, {690.0F, 1110.0F}}, "unscaled");
    ExpectRectNear(cornerRect.CanvasRect(), {{640.0F, 1060.0F}, {690.0F, 1110.0F}}, "unscaled corner");
    // Own units do not change with the parent's scale; only where they land does.
    ExpectRectNear(insetRect.Rect(), {{-150.0F, -150.0F}, {150.0F, 150.0F}}, "own rectangle");

    // A window popping in: its panel at half scale about its centre.
    panel.GetTransform().SetLocalScale({0.5F, 0.5F, 1.0F});
    // The panel's centre is (540, 960). The inset's left edge lies 150 to the left of it, and at
    // half scale 75, which gives 465.
    ExpectRectNear(insetRect.CanvasRect(), {{465.0F, 885.0F}, {615.0F, 1035.0F}}, "half scale");
    ExpectRectNear(cornerRect.CanvasRect(), {{590.0F, 1010.0F}, {615.0F, 1035.0F}}, "half scale corner");
    ExpectRectNear(insetRect.Rect(), {{-150.0F, -150.0F}, {150.0F, 150.0F}}, "own rectangle when scaled");

    // A quarter turn counter-clockwise takes the top right corner to the top left.
    panel.GetTransform().SetLocalScale({1.0F, 1.0F, 1.0F});
    panel.GetTransform().SetLocalEulerAngles({0.0F, 0.0F, 90.0F});
    // Relative to the centre the corner box spans 100 to 150 on both axes. The turn maps (x, y) to
    // (-y, x), so it now spans -150 to -100 in x, which is 390 to 440, while its y range stays the
    // same.
    ExpectRectNear(cornerRect.CanvasRect(), {{390.0F, 1060.0F}, {440.0F, 1110.0F}}, "turned corner");
}

TEST(UiLayout, ObjectsWithoutARectTransformFillTheirParent) {
    UiTestScene ui;
    SceneObject& panel = ui.Box("panel", {100.0F, 200.0F}, {300.0F, 400.0F});
    // Created straight from the scene and without a RectTransform, so the object has no placement
    // of its own.
    SceneObject& plain = ui.scene.CreateObject("plain", &panel.GetTransform());
    // The child's offset of 10 counts from the panel's corner at (100, 200), because the plain
    // object in between passes the panel's rectangle on unchanged.
    SceneObject& child = ui.Box("child", plain, {10.0F, 10.0F}, {20.0F, 20.0F});

    ExpectRectNear(LayoutOf(plain).CanvasBounds(), {{100.0F, 200.0F}, {400.0F, 600.0F}}, "plain object");
    ExpectRectNear(child.GetComponent<RectTransform>()->CanvasRect(), {{110.0F, 210.0F}, {130.0F, 230.0F}},
                   "child");
}

TEST(UiLayout, ScreenPixelsHaveTheOriginTopLeftAndFollowTheCanvasScale) {
    UiTestScene ui({540.0F, 960.0F});  // half the reference resolution
    const SceneObject& topLeft = ui.Widget(
        "topLeft", ui.root, {{0.0F, 1.0F}, {0.0F, 1.0F}, {0.0F, 1.0F}, {0.0F, 0.0F}, {200.0F, 100.0F}});
    const RectTransform& rect = *topLeft.GetComponent<RectTransform>();

    EXPECT_FLOAT_EQ(ui.canvas.ScaleFactor(), 0.5F);
    // The scale is 540 / 1080 = 0.5, so 200 x 100 units become 100 x 50 pixels.
    ExpectRectNear(rect.ScreenRect(), {{0.0F, 0.0F}, {100.0F, 50.0F}}, "screen rectangle");
    // Corner 0 is the bottom left and corner 2 the top right, as seen on the canvas.
    const auto corners = rect.ScreenCorners();
    // Bottom left of the widget is lower on the screen, which is a larger y.
    EXPECT_NEAR(corners[0].x, 0.0F, 0.01F);
    EXPECT_NEAR(corners[0].y, 50.0F, 0.01F);
    EXPECT_NEAR(corners[2].x, 100.0F, 0.01F);
    EXPECT_NEAR(corners[2].y, 0.0F, 0.01F);

    // The pixel (50, 25) is 100 units right of and 50 below the widget's top left corner. That
    // corner is the pivot and so the local origin, which makes y -50.
    const std::optional<glm::vec2> local = rect.ScreenToLocal({50.0F, 25.0F});
    ASSERT_TRUE(local.has_value());
    EXPECT_NEAR(local->x, 100.0F, 0.01F);
    EXPECT_NEAR(local->y, -50.0F, 0.01F);
    // The widget covers 100 x 50 pixels, so the first point lies one pixel inside its far corner
    // and the second one pixel beyond its right edge.
    EXPECT_TRUE(rect.ContainsScreenPoint({99.0F, 49.0F}));
    EXPECT_FALSE(rect.ContainsScreenPoint({101.0F, 20.0F}));
}

struct ScreenShapeCase {
    std::string name;
    glm::vec2 screen;
    // 0 scales by width, 1 by height, and values in between blend the two.
    float matchWidthOrHeight;
    glm::vec2 expectedCanvasSize;
    UiRect expectedTopBar;        // screen pixels
    UiRect expectedBottomButton;  // screen pixels
};

TEST(UiLayout, LayoutsFollowTheRealScreenShape) {
    // A bar across the top, 150 units high, and a 200 x 100 button centred 50 units above the
    // bottom: on taller phones the bar stays at the top and the button at the bottom.
    const float tablet = 1536.0F / 1080.0F;
    const float tabletByHeight = 2048.0F / 1920.0F;
    // The canvas size is the screen divided by the scale. The tablet matched on width has 1536 /
    // 1080 = 1.422, so its height is 2048 / 1.422 = 1440 units. Matched on height the scale is
    // 1.067 and the width is 1440 units; the button's left edge is then at 720 - 100 = 620. For
    // the 720 pixel phone the scale is two thirds, which turns 440 into 293.33.
    const std::vector<ScreenShapeCase> cases{
        {"9:16 phone, the reference",
         {1080.0F, 1920.0F},
         0.0F,
         {1080.0F, 1920.0F},
         {{0.0F, 0.0F}, {1080.0F, 150.0F}},
         {{440.0F, 1770.0F}, {640.0F, 1870.0F}}},
        {"9:19.5 phone keeps the width, gains height",
         {1080.0F, 2340.0F},
         0.0F,
         {1080.0F, 2340.0F},
         {{0.0F, 0.0F}, {1080.0F, 150.0F}},
         {{440.0F, 2190.0F}, {640.0F, 2290.0F}}},
        {"9:16 phone at a smaller resolution scales down",
         {720.0F, 1280.0F},
         0.0F,
         {1080.0F, 1920.0F},
         {{0.0F, 0.0F}, {720.0F, 100.0F}},
         {{293.33F, 1180.0F}, {426.67F, 1246.67F}}},
        {"3:4 tablet matched on width loses height",
         {1536.0F, 2048.0F},
         0.0F,
         {1080.0F, 1440.0F},
         {{0.0F, 0.0F}, {1536.0F, 150.0F * tablet}},
         {{440.0F * tablet, 2048.0F - 150.0F * tablet}, {640.0F * tablet, 2048.0F - 50.0F * tablet}}},
        {"3:4 tablet matched on height gains width",
         {1536.0F, 2048.0F},
         1.0F,
         {1440.0F, 1920.0F},
         {{0.0F, 0.0F}, {1536.0F, 150.0F * tabletByHeight}},
         {{620.0F * tabletByHeight, 2048.0F - 150.0F * tabletByHeight},
          {820.0F * tabletByHeight, 2048.0F - 50.0F * tabletByHeight}}},
    };
    for (const ScreenShapeCase& testCase : cases) {
        UiTestScene ui;
        ui.canvas.SetMatchWidthOrHeight(testCase.matchWidthOrHeight);
        // The bar's anchors span the full width with a size delta of 0 there, so its width follows
        // the canvas while its height stays at 150 units.
        const SceneObject& bar = ui.Widget(
            "bar", ui.root, {{0.0F, 1.0F}, {1.0F, 1.0F}, {0.5F, 1.0F}, {0.0F, 0.0F}, {0.0F, 150.0F}});
        // Both anchors sit at the middle of the bottom edge, so the button keeps its 200 x 100
        // units on every screen shape.
        const SceneObject& button = ui.Widget(
            "button", ui.root, {{0.5F, 0.0F}, {0.5F, 0.0F}, {0.5F, 0.0F}, {0.0F, 50.0F}, {200.0F, 100.0F}});

        // The window reports its size after the layout exists; everything follows.
        ui.canvases.SetScreenSize(testCase.screen);

        const glm::vec2 size = ui.canvas.Size();
        EXPECT_NEAR(size.x, testCase.expectedCanvasSize.x, 0.01F) << testCase.name;
        EXPECT_NEAR(size.y, testCase.expectedCanvasSize.y, 0.01F) << testCase.name;
        ExpectRectNear(bar.GetComponent<RectTransform>()->ScreenRect(), testCase.expectedTopBar,
                       testCase.name + ", bar");
        ExpectRectNear(button.GetComponent<RectTransform>()->ScreenRect(), testCase.expectedBottomButton,
                       testCase.name + ", button");
    }
}

TEST(UiLayout, MatchingHalfwayTakesTheGeometricMeanOfTheTwoScales) {
    UiTestScene ui({2160.0F, 1920.0F});  // twice as wide, same height
    ui.canvas.SetMatchWidthOrHeight(0.5F);
    // The width scale is 2 and the height scale 1, so halfway is the square root of 2 x 1, about
    // 1.414. A plain average would give 1.5.
    EXPECT_NEAR(ui.canvas.ScaleFactor(), std::sqrt(2.0F), 1e-5F);
}

TEST(UiLayout, RejectsScreenAndReferenceSizesThatAreNotPositive) {
    UiTestScene ui({720.0F, 1280.0F});
    tests::LogCapture log;

    // The stack and the single canvas each check sizes for themselves, so both ways in are tried.
    EXPECT_FALSE(ui.canvases.SetScreenSize({0.0F, 1280.0F}));
    EXPECT_FALSE(ui.canvas.SetScreenSize({720.0F, -1.0F}));
    EXPECT_FALSE(ui.canvas.SetReferenceResolution({0.0F, 0.0F}));
    // NaN needs a case of its own: it compares false with everything, so a test for values of zero
    // or less would let it through.
    EXPECT_FALSE(ui.canvas.SetScreenSize({NAN, 1280.0F}));

    // A refused size changes nothing: the canvas and the stack keep the size from construction,
    // and each of the four refusals logs one line.
    EXPECT_EQ(ui.canvas.ScreenSize(), glm::vec2(720.0F, 1280.0F));
    EXPECT_EQ(ui.canvases.ScreenSize(), glm::vec2(720.0F, 1280.0F));
    EXPECT_EQ(ui.canvas.ReferenceResolution(), glm::vec2(1080.0F, 1920.0F));
    EXPECT_EQ(log.LineCount(), 4);
}

TEST(UiLayout, CanvasPositionPutsAWidgetOnAPointWhateverItsParents) {
    // A medal flying to the counter lives under another, scaled and moved, parent.
    UiTestScene ui;
    SceneObject& effects = ui.Widget(
        "effects", ui.root, {{0.5F, 0.5F}, {0.5F, 0.5F}, {0.5F, 0.5F}, {100.0F, -200.0F}, {500.0F, 500.0F}});
    effects.GetTransform().SetLocalScale({2.0F, 2.0F, 1.0F});
    SceneObject& medal = ui.Box("medal", effects, {0.0F, 0.0F}, {40.0F, 40.0F});
    RectTransform& rect = *medal.GetComponent<RectTransform>();

    // The target is given in canvas units, so the parent's offset and its scale of 2 must be
    // undone to find the local position.
    rect.SetCanvasPosition({900.0F, 1700.0F});

    EXPECT_NEAR(rect.CanvasPosition().x, 900.0F, 0.01F);
    EXPECT_NEAR(rect.CanvasPosition().y, 1700.0F, 0.01F);
    // The pivot is the medal's lower left corner, which lands on the target. The parent's scale
    // doubles 40 units to 80, hence 980 and 1780.
    ExpectRectNear(rect.CanvasRect(), {{900.0F, 1700.0F}, {980.0F, 1780.0F}}, "scaled medal");
}

TEST(UiLayout, ACanvasLeavesItsStackWhenDestroyedAndTheStackKeepsSortingOrder) {
    // Declared before the scene and so destroyed after it, because canvases that die with the
    // scene still have to leave this stack.
    CanvasStack canvases;
    Scene scene;
    Canvas& hud = scene.CreateObject("hud").AddComponent<Canvas>();
    Canvas& windows = scene.CreateObject("windows").AddComponent<Canvas>();
    Canvas& overlay = scene.CreateObject("overlay").AddComponent<Canvas>();
    canvases.Add(windows);
    canvases.Add(hud);
    canvases.Add(overlay);
    // The orders are set after adding, so the stack has to take later changes into account. The
    // hud was added second but keeps its default order and ends up below the two at 10.
    windows.SetSortingOrder(10);
    overlay.SetSortingOrder(10);

    ASSERT_EQ(canvases.BottomToTop().size(), 3U);
    EXPECT_EQ(canvases.BottomToTop()[0], &hud);
    EXPECT_EQ(canvases.BottomToTop()[1], &windows);  // ties keep the order they were added in
    EXPECT_EQ(canvases.BottomToTop()[2], &overlay);

    // Taken before the destruction, since the number must differ afterwards for a holder of an
    // older list to notice the change.
    const auto generation = canvases.Generation();
    scene.Destroy(windows.Owner());
    // Destroyed objects are removed at the flush. From here on the windows reference points to a
    // canvas that no longer exists, so it must not be read through.
    scene.FlushDestroyed();
    EXPECT_EQ(canvases.BottomToTop().size(), 2U);
    EXPECT_FALSE(canvases.Contains(windows));  // compares the address only
    EXPECT_NE(canvases.Generation(), generation);
}

}  // namespace
}  // namespace gravetap::engine
