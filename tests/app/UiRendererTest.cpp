// The interface drawn onto a 100 x 100 canvas at one pixel per unit, over black: filled images show
// their part, groups fade, masks clip, turned widgets turn, and text is drawn from textures that are
// made once per text.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/map/BattlefieldMap.h"
#include "app/render/FontLibrary.h"
#include "app/render/GameRenderer.h"
#include "app/render/SdlLibraries.h"
#include "app/render/SoftwareCanvas.h"
#include "app/render/TextRenderer.h"
#include "engine/render/MeshRegistry.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasStack.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "tests/app/HeadlessGame.h"
#include "tests/app/UiCanvasRig.h"

namespace gravetap::app {
namespace {

// Checks drawn widgets by their pixels: a test builds a few widgets below root, draws, and samples
// points whose colour follows from the geometry. Images are white on black unless a test recolours
// them, so one colour channel is enough to tell drawn from empty. Text has no exact shape to
// compare, so its tests count lit pixels, measure their bounding box or ask the text renderer how
// many textures it made and holds. The last test needs no canvas and checks the UTF-8 repair
// alone.
class UiRendererTest : public tests::UiCanvasRig {
protected:
    // Reads the frame drawn last and draws nothing itself, so Draw must come first.
    Uint8 Red(int x, int y) { return canvas.PixelAt(x, y).r; }
};

// Sample points have y growing downwards and keep clear of the fill's edge: a quarter from the
// left ends at x = 25, so 22 must be lit and 28 black. The name becomes part of the test's name,
// so it must be unique and hold no spaces.
struct FillCase {
    std::string name;
    engine::FillMethod method;
    engine::FillOrigin origin;
    float amount;
    std::vector<glm::ivec2> filled;
    std::vector<glm::ivec2> empty;
};

// The rig is already a ::testing::Test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class UiFills : public UiRendererTest, public ::testing::WithParamInterface<FillCase> {};

TEST_P(UiFills, ShowOnlyTheFilledPart) {
    const FillCase& fill = GetParam();
    engine::Image& image = AddImage("Bar", *root);
    image.SetType(engine::ImageType::Filled);
    ASSERT_TRUE(image.SetFill(fill.method, fill.origin));
    image.SetFillAmount(fill.amount);
    Draw();
    for (const glm::ivec2 pixel : fill.filled) {
        EXPECT_EQ(Red(pixel.x, pixel.y), 255) << "at " << pixel.x << ", " << pixel.y;
    }
    for (const glm::ivec2 pixel : fill.empty) {
        EXPECT_EQ(Red(pixel.x, pixel.y), 0) << "at " << pixel.x << ", " << pixel.y;
    }
}

using engine::FillMethod;
using engine::FillOrigin;
// Radial fills run clockwise on screen: from the top, a quarter lights the upper right quadrant
// and a half the whole right side.
INSTANTIATE_TEST_SUITE_P(
    Fills, UiFills,
    ::testing::Values(
        FillCase{"QuarterFromTheLeft",
                 FillMethod::Horizontal,
                 FillOrigin::Left,
                 0.25F,
                 {{5, 50}, {22, 50}},
                 {{28, 50}, {95, 50}}},
        FillCase{"QuarterFromTheRight",
                 FillMethod::Horizontal,
                 FillOrigin::Right,
                 0.25F,
                 {{95, 50}, {78, 50}},
                 {{72, 50}, {5, 50}}},
        FillCase{"HalfUpwards",
                 FillMethod::Vertical,
                 FillOrigin::Bottom,
                 0.5F,
                 {{50, 95}, {50, 55}},
                 {{50, 45}, {50, 5}}},
        FillCase{"Empty", FillMethod::Horizontal, FillOrigin::Left, 0.0F, {}, {{1, 50}, {50, 50}}},
        FillCase{"ClockQuarterFromTheTop",
                 FillMethod::Radial360,
                 FillOrigin::Top,
                 0.25F,
                 {{75, 25}, {95, 5}},
                 {{25, 25}, {75, 75}, {25, 75}}},
        FillCase{"ClockHalfFromTheTop",
                 FillMethod::Radial360,
                 FillOrigin::Top,
                 0.5F,
                 {{75, 25}, {75, 75}, {95, 95}},
                 {{25, 25}, {25, 75}}},
        FillCase{
            "ClockFull", FillMethod::Radial360, FillOrigin::Right, 1.0F, {{2, 2}, {97, 97}, {50, 50}}, {}}),
    [](const auto& fill) { return fill.param.name; });

TEST_F(UiRendererTest, GroupsFadeWhatIsBelowThemAndHideItAtZero) {
    engine::Image& image = AddImage("Panel", *root);
    auto& group = image.Owner().AddComponent<engine::CanvasGroup>();
    group.SetAlpha(0.5F);
    // Half of 255 is 127.5, so the tolerance of 1 accepts rounding either way.
    EXPECT_NEAR(Draw().PixelAt(50, 50).r, 128, 1);
    group.SetAlpha(0.0F);
    EXPECT_EQ(Draw().PixelAt(50, 50).r, 0);
}

TEST_F(UiRendererTest, InactiveWidgetsAndTheirChildrenAreNotDrawn) {
    engine::Image& parent = AddImage("Parent", *root, {50, 50});
    parent.SetColour({0.0F, 0.0F, 1.0F, 1.0F});
    AddImage("Child", parent.Owner(), {20, 20});
    // The parent is blue with no red, so red here can only come from the white child drawn over
    // it.
    EXPECT_EQ(Draw().PixelAt(50, 50).r, 255);
    parent.Owner().SetActive(false);
    // Blue is checked because parent and child both carry it: zero shows that neither was drawn.
    EXPECT_EQ(Draw().PixelAt(50, 50).b, 0);
}

TEST_F(UiRendererTest, MasksClipTheirChildren) {
    engine::SceneObject& frame = AddWidget("Frame", *root, {40, 40});
    frame.AddComponent<engine::RectMask>();
    // The content is larger than the 40 by 40 frame, which has no image of its own: what is lit
    // between 30 and 69 is content, and what is black outside was clipped.
    AddImage("Content", frame, {100, 100});
    Draw();
    EXPECT_EQ(Red(50, 50), 255);
    EXPECT_EQ(Red(32, 50), 255);
    EXPECT_EQ(Red(25, 50), 0);
    EXPECT_EQ(Red(5, 5), 0);
}

TEST_F(UiRendererTest, TurnedWidgetsAreDrawnTurned) {
    engine::Image& image = AddImage("Diamond", *root, {60, 60});
    // Half the diagonal of a 60 square is about 42, so the turned corner reaches up to y = 8,
    // while the unturned edge stops at 20. The point (23, 23) lies 27 from the centre on each
    // axis; 27 + 27 = 54 exceeds 42, so it falls outside the diamond.
    image.Owner().GetTransform().SetLocalEulerAngles({0.0F, 0.0F, 45.0F});
    Draw();
    EXPECT_EQ(Red(50, 50), 255);
    EXPECT_EQ(Red(50, 10), 255) << "a corner points up";
    EXPECT_EQ(Red(23, 23), 0) << "the unturned square's corner is empty";
}

class TextDrawing : public UiRendererTest {
protected:
    engine::TextLabel& AddLabel(const char* text) {
        // The rectangle spans x from 5 to 94 and y from 30 to 69, which the row ranges and side
        // limits in the tests below rely on.
        auto& label = AddWidget("Label", *root, {90, 40}).AddComponent<engine::TextLabel>();
        label.SetText(text);
        label.SetFontSize(24.0F);
        return label;
    }

    int LitPixels(int top, int bottom) {
        int lit = 0;
        for (int y = top; y < bottom; ++y) {
            for (int x = 0; x < Size; ++x) {
                // The threshold leaves out the faint edge pixels of smoothed letters.
                lit += canvas.PixelAt(x, y).r > 100 ? 1 : 0;
            }
        }
        return lit;
    }
};

TEST_F(TextDrawing, TextShowsInsideItsRectangle) {
    AddLabel("Gate");
    Draw();
    EXPECT_GT(LitPixels(30, 70), 50);
    EXPECT_EQ(LitPixels(0, 25), 0);
    EXPECT_EQ(LitPixels(75, Size), 0);
}

TEST_F(TextDrawing, ATextureIsMadeOncePerTextAndFreedWhenTheLabelIsGone) {
    engine::TextLabel& label = AddLabel("Wave 1");
    for (int frame = 0; frame < 5; ++frame) {
        Draw();
    }
    EXPECT_EQ(renderer.Text().TexturesMade(), 1U);
    label.SetText("Wave 2");
    Draw();
    label.SetColour({1.0F, 0.0F, 0.0F, 0.5F});  // a tint is not a new text
    Draw();
    EXPECT_EQ(renderer.Text().TexturesMade(), 2U);
    // The texture of "Wave 1" is already gone: a label's new text replaces its old texture instead
    // of adding a second.
    EXPECT_EQ(renderer.Text().CachedCount(), 1U);

    label.Owner().SetActive(false);
    // Unused textures age by drawn frames, so the loop draws one frame more than KeepUnusedFrames
    // with the label inactive.
    for (std::uint64_t frame = 0; frame <= TextRenderer::KeepUnusedFrames; ++frame) {
        Draw();
    }
    EXPECT_EQ(renderer.Text().CachedCount(), 0U);
}

/// The lit pixels' bounding box on the 100 × 100 canvas (empty: left and top past the edge).
struct Ink {
    // The box starts inside out, so the first lit pixel sets all four sides: one at (40, 45) gives
    // left = right = 40 and top = bottom = 45.
    int left = 100;
    int right = -1;
    int top = 100;
    int bottom = -1;
};

TEST_F(TextDrawing, TheTextScaleEnlargesTextAndALineThatWouldOverflowShrinksToItsRectangle) {
    const auto inkAt = [&](float scale) {
        // The scale stays set on the renderer until the next call, so each measurement sets its
        // own.
        renderer.SetTextScale(scale);
        Draw();
        Ink ink;
        for (int y = 0; y < Size; ++y) {
            for (int x = 0; x < Size; ++x) {
                if (canvas.PixelAt(x, y).r > 100) {
                    ink = Ink{std::min(ink.left, x), std::max(ink.right, x), std::min(ink.top, y),
                              std::max(ink.bottom, y)};
                }
            }
        }
        return ink;
    };
    engine::TextLabel& label = AddLabel("Gate");
    // At 16, scale 1.5 gives an effective size of 24. With AddLabel's own 24, "Wave 12" would
    // already be too wide at scale 1.
    label.SetFontSize(16.0F);
    const Ink normal = inkAt(1.0F);
    const Ink large = inkAt(1.5F);
    // Growth of 1.5 is expected but only more than 1.25 is required, which leaves room for
    // rounding to whole pixels: a spread of 11 must exceed 55 / 4 = 13.
    EXPECT_GT(large.bottom - large.top, (normal.bottom - normal.top) * 5 / 4) << "taller letters";
    EXPECT_GT(large.right - large.left, (normal.right - normal.left) * 5 / 4) << "wider letters";

    // Wider than the label's 90 pixels at 1.5 (about 100), though not at 1.
    label.SetText("Wave 12");
    const Ink fitting = inkAt(1.0F);
    // The line must fit at scale 1, or the shrinking below could not be put down to the scale.
    ASSERT_GE(fitting.left, 5);
    ASSERT_LT(fitting.right, 95);
    const Ink shrunk = inkAt(1.5F);
    EXPECT_GE(shrunk.left, 5) << "kept inside the rectangle";
    EXPECT_LT(shrunk.right, 95) << "kept inside the rectangle";
    // Shrinking goes only as far as the rectangle demands and does not fall back to the size at
    // scale 1.
    EXPECT_GT(shrunk.right - shrunk.left, fitting.right - fitting.left) << "still larger than at 1";
}

TEST_F(TextDrawing, TextThatIsNotUtf8IsStillDrawn) {
    // Neither escaped byte can occur in UTF-8, yet the readable words around them must still
    // appear.
    AddLabel("bad \xFF\xFE bytes");
    Draw();
    EXPECT_GT(LitPixels(30, 70), 50);
}

TEST(TextRenderer, ReplacesEveryByteThatStartsNoCharacter) {
    const std::string replacement = "\xEF\xBF\xBD";
    // After a bad byte the scan resumes at the very next one, so a cut three-byte character with
    // two bytes left gives two replacements. The literal before "b" is split because the hex
    // escape would otherwise take the b as another digit.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"plain", "plain"},
        {"caf\xC3\xA9", "caf\xC3\xA9"},
        {"a\xFF"
         "b",
         "a" + replacement + "b"},
        {"\xC3", replacement},                    // cut short at the end
        {"\xE2\x82", replacement + replacement},  // a three-byte character cut short
        {"\xC0\xAF", replacement + replacement},  // an overlong slash
        {"", ""},
    };
    // One buffer serves all cases, so each call must overwrite what the last one left; the closing
    // empty text would otherwise fail.
    std::string out;
    for (const auto& [text, expected] : cases) {
        TextRenderer::SanitiseUtf8(text, out);
        EXPECT_EQ(out, expected);
    }
}

}  // namespace
}  // namespace gravetap::app
