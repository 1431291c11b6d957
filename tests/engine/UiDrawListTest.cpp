// What the renderer is given: the order of the items, colours with the groups' alpha multiplied
// in, filled and proportion-keeping images, clipping by masking parents, and font scaling.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiTree.h"
#include "tests/engine/UiTestScene.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/LogCapture.h"

namespace gravetap::engine {
namespace {

using tests::UiTestScene;

// Checks the list that UiDrawList::Build makes from a stack of canvases by building small scenes,
// calling Build and comparing the resulting items. Each test sets up its own scene, and most
// change it and build again into the same list, so leftovers from an earlier build would show up
// as extra items. Expected rectangles are written in canvas units with y upwards and are turned
// into screen pixels before they are compared with item bounds. The sprite table stands in for
// real image sizes where proportions matter. The last two tests count heap allocations instead of
// looking at geometry.
class SpriteTable : public ISpriteSizeLookup {
public:
    // The transparent comparator std::less<> lets find take the string_view directly; with the
    // default comparator the lookup below would not compile without first making a std::string.
    std::map<std::string, glm::vec2, std::less<>> sizes;
    // A name that was never entered gives nullopt, which is how a test plays a sprite of unknown
    // size.
    [[nodiscard]] std::optional<glm::vec2> SpriteSize(std::string_view spriteName) const override {
        const auto found = sizes.find(spriteName);
        return found != sizes.end() ? std::optional<glm::vec2>(found->second) : std::nullopt;
    }
};

// An item carries either an image or a text, and the text pointer is followed whenever the image
// is null. An object with both components therefore appears twice in the result under the same
// name.
std::vector<std::string> NamesOf(const UiDrawList& list) {
    std::vector<std::string> names;
    for (const UiDrawItem& item : list.Items()) {
        names.push_back(item.image != nullptr ? item.image->Owner().Name() : item.text->Owner().Name());
    }
    return names;
}

// The tolerance of 0.01 absorbs float rounding from the canvas-to-screen conversion. The label is
// printed on failure, because several table rows share these four lines.
void ExpectRectNear(const UiRect& actual, const UiRect& expected, const std::string& what) {
    EXPECT_NEAR(actual.min.x, expected.min.x, 0.01F) << what;
    EXPECT_NEAR(actual.min.y, expected.min.y, 0.01F) << what;
    EXPECT_NEAR(actual.max.x, expected.max.x, 0.01F) << what;
    EXPECT_NEAR(actual.max.y, expected.max.y, 0.01F) << what;
}

TEST(UiDrawList, DrawsBottomCanvasFirstParentsBeforeChildrenSiblingsInOrder) {
    UiTestScene ui;
    SceneObject& back = ui.Box("back", {0.0F, 0.0F}, {100.0F, 100.0F});
    SceneObject& front = ui.Box("front", {0.0F, 0.0F}, {100.0F, 100.0F});
    // The child of front is created before the child of back, so a list in creation order would
    // differ from the expected one.
    SceneObject& frontChild = ui.Box("frontChild", front, {0.0F, 0.0F}, {10.0F, 10.0F});
    SceneObject& backChild = ui.Box("backChild", back, {0.0F, 0.0F}, {10.0F, 10.0F});
    for (SceneObject* object : {&back, &front, &frontChild, &backChild}) {
        object->AddComponent<Image>();
    }
    // Image and label sit on one object, which must give two neighbouring items with the image
    // first, so that the caption lies on top of its own background.
    TextLabel& caption = front.AddComponent<TextLabel>();
    caption.SetText("Shop");
    SceneObject& overlayRoot = ui.scene.CreateObject("overlayRoot");
    Canvas& overlay = overlayRoot.AddComponent<Canvas>();
    ui.canvases.Add(overlay);
    overlay.SetSortingOrder(5);
    ui.Box("popup", overlayRoot, {0.0F, 0.0F}, {50.0F, 50.0F}).AddComponent<Image>();
    SceneObject& hidden = ui.Box("hidden", {0.0F, 0.0F}, {50.0F, 50.0F});
    hidden.AddComponent<Image>();
    // An inactive object must leave no item, so its name is missing from both expected lists.
    hidden.SetActive(false);

    UiDrawList list;
    list.Build(ui.canvases);
    EXPECT_EQ(NamesOf(list),
              (std::vector<std::string>{"back", "backChild", "front", "front", "frontChild", "popup"}));
    // Both entries named front look alike by name, so the pointer proves that the item at index 3
    // is the text.
    ASSERT_EQ(list.Items()[3].text, &caption);

    // Moving back to the end of its siblings carries backChild along with it, and an order of -5
    // puts the overlay under the main canvas. The names then start with popup and end with back
    // and backChild.
    back.GetTransform().SetAsLastSibling();
    overlay.SetSortingOrder(-5);
    list.Build(ui.canvases);
    EXPECT_EQ(NamesOf(list),
              (std::vector<std::string>{"popup", "front", "front", "frontChild", "back", "backChild"}));
}

TEST(UiDrawList, MultipliesAlphaThroughNestedGroups) {
    UiTestScene ui;
    SceneObject& window = ui.Box("window", {0.0F, 0.0F}, {500.0F, 500.0F});
    SceneObject& panel = ui.Box("panel", window, {0.0F, 0.0F}, {400.0F, 400.0F});
    SceneObject& icon = ui.Box("icon", panel, {0.0F, 0.0F}, {100.0F, 100.0F});
    CanvasGroup& windowGroup = window.AddComponent<CanvasGroup>();
    CanvasGroup& panelGroup = panel.AddComponent<CanvasGroup>();
    Image& iconImage = icon.AddComponent<Image>();
    // The icon's own alpha of 0.8 is a third factor beside the two groups: with both at 0.5 the
    // result is 0.5 x 0.5 x 0.8 = 0.2.
    iconImage.SetColour({1.0F, 0.5F, 0.0F, 0.8F});

    struct Case {
        float windowAlpha;
        float panelAlpha;
        float expectedAlpha;  // of the icon's colour; 0 means it is not drawn
    };
    // Group alphas are clamped to 0..1 before they are multiplied. In the last row 1.3 counts as
    // 1, giving 1 x 0.25 x 0.8 = 0.2, where the raw value would give 0.26. In the row above it
    // -0.2 counts as 0, so nothing is drawn.
    const std::vector<Case> cases{
        {1.0F, 1.0F, 0.8F},  {0.5F, 1.0F, 0.4F}, {0.5F, 0.5F, 0.2F},
        {0.0F, 1.0F, 0.0F},  {1.0F, 0.0F, 0.0F}, {1.7F, -0.2F, 0.0F},  // a tween overshooting is clamped
        {1.3F, 0.25F, 0.2F},
    };
    UiDrawList list;
    for (const Case& testCase : cases) {
        windowGroup.SetAlpha(testCase.windowAlpha);
        panelGroup.SetAlpha(testCase.panelAlpha);
        list.Build(ui.canvases);
        const std::string what =
            std::to_string(testCase.windowAlpha) + " x " + std::to_string(testCase.panelAlpha);
        // EffectiveAlpha covers the groups alone, so the image's own alpha is multiplied in here
        // to match what the draw item holds.
        EXPECT_NEAR(EffectiveAlpha(icon) * iconImage.Colour().a, testCase.expectedAlpha, 1e-5F) << what;
        // Comparing floats exactly works here because the value is the literal 0.0F from the table
        // and not a computed result.
        if (testCase.expectedAlpha == 0.0F) {
            EXPECT_TRUE(list.Items().empty()) << what;
            EXPECT_FALSE(IsVisibleInUi(icon)) << what;
        } else {
            // ASSERT rather than EXPECT, because the lines below index the first item and must not
            // run on an empty list.
            ASSERT_EQ(list.Items().size(), 1U) << what;
            EXPECT_NEAR(list.Items()[0].colour.a, testCase.expectedAlpha, 1e-5F) << what;
            EXPECT_FLOAT_EQ(list.Items()[0].colour.g, 0.5F) << what;  // only alpha is multiplied
        }
    }

    // A switched-off group does not fade anything.
    windowGroup.SetAlpha(0.0F);
    // The group is still at alpha 0 when it is disabled, so the icon would vanish if the group
    // still counted. With the panel back at 1, only the icon's own 0.8 remains.
    windowGroup.SetEnabled(false);
    panelGroup.SetAlpha(1.0F);
    list.Build(ui.canvases);
    ASSERT_EQ(list.Items().size(), 1U);
    EXPECT_NEAR(list.Items()[0].colour.a, 0.8F, 1e-5F);
}

TEST(UiDrawList, FilledImagesGiveTheFilledPartAndRadialOnesTheirSweep) {
    UiTestScene ui;
    SceneObject& bar = ui.Box("bar", {100.0F, 100.0F}, {400.0F, 40.0F});
    Image& image = bar.AddComponent<Image>();
    image.SetSpriteName("hp_bar");
    image.SetType(ImageType::Filled);
    UiDrawList list;

    // Both rectangles have y growing upwards: the first in canvas units, the second as the part of
    // the sprite shown, from 0 to 1 on each axis.
    struct Case {
        FillMethod method;
        FillOrigin origin;
        float amount;
        UiRect expectedCanvasRect;
        UiRect expectedFraction;
    };
    // The bar spans x 100 to 500 and y 100 to 140. A quarter filled from the right keeps the last
    // 100 of its 400 units, x 400 to 500, and the sprite part 0.75 to 1, so the picture is cut and
    // not squeezed. The radial row keeps the full rectangle, since its fill is described by angles
    // instead. It has to stay last, because the checks after the loop read the image as it leaves
    // it.
    const std::vector<Case> cases{
        {FillMethod::Horizontal,
         FillOrigin::Left,
         0.25F,
         {{100.0F, 100.0F}, {200.0F, 140.0F}},
         {{0.0F, 0.0F}, {0.25F, 1.0F}}},
        {FillMethod::Horizontal,
         FillOrigin::Right,
         0.25F,
         {{400.0F, 100.0F}, {500.0F, 140.0F}},
         {{0.75F, 0.0F}, {1.0F, 1.0F}}},
        {FillMethod::Vertical,
         FillOrigin::Bottom,
         0.5F,
         {{100.0F, 100.0F}, {500.0F, 120.0F}},
         {{0.0F, 0.0F}, {1.0F, 0.5F}}},
        {FillMethod::Vertical,
         FillOrigin::Top,
         0.5F,
         {{100.0F, 120.0F}, {500.0F, 140.0F}},
         {{0.0F, 0.5F}, {1.0F, 1.0F}}},
        {FillMethod::Radial360,
         FillOrigin::Top,
         0.25F,
         {{100.0F, 100.0F}, {500.0F, 140.0F}},
         {{0.0F, 0.0F}, {1.0F, 1.0F}}},
    };
    for (const Case& testCase : cases) {
        ASSERT_TRUE(image.SetFill(testCase.method, testCase.origin));
        image.SetFillAmount(testCase.amount);
        list.Build(ui.canvases);
        ASSERT_EQ(list.Items().size(), 1U);
        const UiDrawItem& item = list.Items()[0];
        const std::string what = EnumName(testCase.method) + " from " + EnumName(testCase.origin);
        // The y values swap places: the upper canvas edge (max.y) becomes the smaller screen y, so
        // the screen minimum is built from min.x and max.y.
        const UiRect screen{
            ui.Screen({testCase.expectedCanvasRect.min.x, testCase.expectedCanvasRect.max.y}),
            ui.Screen({testCase.expectedCanvasRect.max.x, testCase.expectedCanvasRect.min.y})};
        ExpectRectNear(item.bounds, screen, what);
        ExpectRectNear(item.spriteFraction, testCase.expectedFraction, what);
    }
    // The radial fill of a cooldown clock: a quarter, clockwise from the top.
    EXPECT_FLOAT_EQ(image.RadialStartDegrees(), 90.0F);
    // The sweep is 0.25 x 360 = 90 degrees, and the minus sign makes it clockwise.
    EXPECT_FLOAT_EQ(image.RadialSweepDegrees(), -90.0F);

    // An empty bar draws nothing; a plain image ignores its fill amount.
    image.SetFill(FillMethod::Horizontal, FillOrigin::Left);
    // A fill amount of 0 yields no item at all, rather than one with an empty rectangle.
    image.SetFillAmount(0.0F);
    list.Build(ui.canvases);
    EXPECT_TRUE(list.Items().empty());
    // The fill amount is still 0 here, so getting the whole sprite back shows that the Simple type
    // does not look at it.
    image.SetType(ImageType::Simple);
    list.Build(ui.canvases);
    ASSERT_EQ(list.Items().size(), 1U);
    ExpectRectNear(list.Items()[0].spriteFraction, {{0.0F, 0.0F}, {1.0F, 1.0F}}, "simple image");

    tests::LogCapture capture;
    // An origin must lie on the axis of its method: Top does not fit Horizontal, nor Left
    // Vertical. Each refusal returns false, logs one line and keeps the earlier origin, which is
    // Left from the call above.
    EXPECT_FALSE(image.SetFill(FillMethod::Horizontal, FillOrigin::Top));
    EXPECT_FALSE(image.SetFill(FillMethod::Vertical, FillOrigin::Left));
    EXPECT_EQ(image.Origin(), FillOrigin::Left);
    EXPECT_EQ(capture.LineCount(), 2);
}

TEST(UiDrawList, KeepsSpriteProportionsAndTakesNativeSizes) {
    UiTestScene ui;
    SpriteTable sprites;
    sprites.sizes["wave_icon"] = {64.0F, 32.0F};
    SceneObject& icon = ui.Box("icon", {0.0F, 0.0F}, {200.0F, 200.0F});
    Image& image = icon.AddComponent<Image>();
    image.SetSpriteName("wave_icon");
    image.SetPreserveAspect(true);
    // Build takes only the canvases, so the list holds on to this lookup from construction; the
    // table is declared first and so outlives it.
    UiDrawList list(&sprites);

    list.Build(ui.canvases);
    ASSERT_EQ(list.Items().size(), 1U);
    // The sprite is 64 x 32, twice as wide as high. In a 200 x 200 box it fills the width and gets
    // a height of 100, centred between y 50 and 150.
    const UiRect expected{ui.Screen({0.0F, 150.0F}), ui.Screen({200.0F, 50.0F})};
    ExpectRectNear(list.Items()[0].bounds, expected, "200 x 100 centred in 200 x 200");

    ASSERT_TRUE(image.SetNativeSize(sprites));
    EXPECT_EQ(icon.GetComponent<RectTransform>()->SizeDelta(), glm::vec2(64.0F, 32.0F));

    tests::LogCapture capture;
    image.SetSpriteName("missing");
    // A failed lookup leaves the size delta at the earlier 64 x 32 and names the sprite in the
    // log, so a misspelt name can be found.
    EXPECT_FALSE(image.SetNativeSize(sprites));
    EXPECT_EQ(icon.GetComponent<RectTransform>()->SizeDelta(), glm::vec2(64.0F, 32.0F));
    EXPECT_NE(capture.Text().find("missing"), std::string::npos);
    list.Build(ui.canvases);  // an unknown sprite stretches rather than vanishing
    ASSERT_EQ(list.Items().size(), 1U);
}

// The viewport covers 100 to 300 on both axes and its children are placed relative to its corner.
// The second child spans 250 to 350 and crosses the edge, while the third starts at x 400 and is
// dropped. The free box has no masking parent, so it stays although it lies outside the viewport.
TEST(UiDrawList, MaskingParentsClipTheirChildrenAndDropThoseOutside) {
    UiTestScene ui;
    SceneObject& viewport = ui.Box("viewport", {100.0F, 100.0F}, {200.0F, 200.0F});
    viewport.AddComponent<RectMask>();
    ui.Box("inside", viewport, {50.0F, 50.0F}, {50.0F, 50.0F}).AddComponent<Image>();
    ui.Box("across", viewport, {150.0F, 150.0F}, {100.0F, 100.0F}).AddComponent<Image>();
    ui.Box("outside", viewport, {300.0F, 0.0F}, {50.0F, 50.0F}).AddComponent<Image>();
    ui.Box("free", {300.0F, 0.0F}, {50.0F, 50.0F}).AddComponent<Image>();

    UiDrawList list;
    list.Build(ui.canvases);
    EXPECT_EQ(NamesOf(list), (std::vector<std::string>{"inside", "across", "free"}));
    const UiRect viewportOnScreen{ui.Screen({100.0F, 300.0F}), ui.Screen({300.0F, 100.0F})};
    // The clip is the masking parent's rectangle in screen pixels, not the overlap with the item.
    ExpectRectNear(list.Items()[1].clipRect, viewportOnScreen, "clip of the item across the edge");
    EXPECT_TRUE(list.Items()[1].isClipped);
    EXPECT_FALSE(list.Items()[2].isClipped);
}

TEST(UiDrawList, GivesTextItsScaleAndTurn) {
    UiTestScene ui({540.0F, 960.0F});
    SceneObject& title = ui.Box("title", {0.0F, 0.0F}, {400.0F, 100.0F});
    TextLabel& text = title.AddComponent<TextLabel>();
    // The screen is half the 1080 x 1920 reference, so the canvas scale is 0.5; the local scale of
    // 2 set below brings a canvas unit back to one pixel.
    text.SetFontSize(48.0F);
    title.GetTransform().SetLocalScale({2.0F, 2.0F, 1.0F});
    title.GetTransform().SetLocalEulerAngles({0.0F, 0.0F, 30.0F});
    UiDrawList list;

    list.Build(ui.canvases);
    EXPECT_TRUE(list.Items().empty());  // an empty label draws nothing

    text.SetText("Night");
    list.Build(ui.canvases);
    ASSERT_EQ(list.Items().size(), 1U);
    EXPECT_NEAR(list.Items()[0].pixelsPerUnit, 1.0F, 1e-5F);  // half-size screen, double scale
    // Counter-clockwise on the canvas is the other way round with y down.
    EXPECT_NEAR(list.Items()[0].rotationDegrees, -30.0F, 1e-3F);

    tests::LogCapture capture;
    text.SetFontSize(0.0F);
    // A font size of zero is refused and the earlier 48 stays.
    EXPECT_FLOAT_EQ(text.FontSize(), 48.0F);
}

TEST(UiDrawList, RebuildingEachFrameAllocatesNothing) {
    UiTestScene ui;
    for (int i = 0; i < 50; ++i) {
        SceneObject& row = ui.Box("row", {0.0F, 20.0F * static_cast<float>(i)}, {500.0F, 20.0F});
        row.AddComponent<Image>();
        row.AddComponent<TextLabel>().SetText("12,5 K");
    }
    UiDrawList list;
    // The first build runs before counting starts, because it may grow the list's storage. Later
    // builds have to reuse that storage.
    list.Build(ui.canvases);

    const tests::AllocationCounter allocations;
    for (int frame = 0; frame < 10; ++frame) {
        list.Build(ui.canvases);
    }
    EXPECT_EQ(allocations.Count(), 0U);
    // 50 rows with an image and a label each give 100 items, which shows that the builds without
    // allocations really did the work.
    EXPECT_EQ(list.Items().size(), 100U);
}

TEST(UiDrawList, ACounterUpdatedEveryFrameKeepsItsTextBuffer) {
    // Longer than any small-string buffer, so that a reallocation would show.
    UiTestScene ui;
    TextLabel& counter = ui.Box("zombies", {0.0F, 0.0F}, {100.0F, 50.0F}).AddComponent<TextLabel>();
    // The longest text is set before counting, so the buffer already has room for it and the
    // shorter text must not give that room back.
    counter.SetText("Zombies left: 1234 of 2000");
    const tests::AllocationCounter allocations;
    for (int frame = 0; frame < 100; ++frame) {
        // The texts have 26 and 24 characters and alternate, so the buffer is written with both
        // shorter and longer content. Frame 99 is divisible by 3, which is why the longer text is
        // the final one.
        counter.SetText(frame % 3 == 0 ? "Zombies left: 1234 of 2000" : "Zombies left: 99 of 2000");
    }
    EXPECT_EQ(allocations.Count(), 0U);
    EXPECT_EQ(counter.Text(), "Zombies left: 1234 of 2000");
}

}  // namespace
}  // namespace gravetap::engine
