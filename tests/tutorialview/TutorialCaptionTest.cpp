// The overlay's line of text: it takes the bottom edge unless the finger would be under it there,
// and never shows an empty line.
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/RectLayout.h"
#include "game/windows/TutorialCaption.h"
#include "tests/engine/UiTestScene.h"

namespace gravetap::windows {
namespace {

// The caption is built in a small UI scene and asked to show itself for various finger rectangles,
// and its resulting band is compared with the finger and the screen. Text and visibility are
// separate: SetText() stores the line, and Show() decides whether and where it appears. A test
// must therefore set a text first if it wants to see the band.
class TutorialCaptionTest : public ::testing::Test {
protected:
    // The band in canvas units with y growing upwards, the same space as the finger rectangles.
    [[nodiscard]] engine::UiRect Band() const { return engine::LayoutOf(caption.Owner()).CanvasBounds(); }

    tests::UiTestScene ui;
    TutorialCaption& caption = TutorialCaption::Build(ui.scene, ui.root.GetTransform());
};

TEST_F(TutorialCaptionTest, TakesTheBottomEdgeUnlessTheFingerReachesIntoItThere) {
    caption.SetText("Hire the Panda!");
    // An empty finger rectangle is in nobody's way, so this gives the resting place at the bottom.
    caption.Show(engine::UiRect{});
    ASSERT_FALSE(caption.IsAtTop());
    const engine::UiRect bottom = Band();
    const engine::UiRect screen = engine::LayoutOf(ui.root).CanvasBounds();
    EXPECT_GT(bottom.min.y, screen.min.y);
    EXPECT_NEAR(bottom.max.x - bottom.min.x, screen.max.x - screen.min.x, 0.5F) << "across the screen";

    struct Case {
        const char* name;
        engine::UiRect finger;
        bool atTop;
    };
    // The finger boxes are derived from the measured band: one unit above its top edge leaves it
    // at the bottom, ten units into it sends it to the top. The last box shares the band's height
    // but lies past the right edge of the screen, so it does not count.
    const std::vector<Case> cases{
        {"high above it", {{400.0F, 900.0F}, {520.0F, 1100.0F}}, false},
        {"just above it", {{400.0F, bottom.max.y + 1.0F}, {520.0F, bottom.max.y + 200.0F}}, false},
        {"dipping into it", {{400.0F, bottom.max.y - 10.0F}, {520.0F, bottom.max.y + 160.0F}}, true},
        {"on the bottom edge", {{20.0F, 10.0F}, {140.0F, 200.0F}}, true},
        {"beside the screen", {{screen.max.x + 10.0F, 0.0F}, {screen.max.x + 100.0F, 200.0F}}, false},
    };
    // The same caption serves all rows, so the last one also shows that it comes back down from
    // the top.
    for (const Case& c : cases) {
        caption.Show(c.finger);
        EXPECT_TRUE(caption.IsShown()) << c.name;
        EXPECT_EQ(caption.IsAtTop(), c.atTop) << c.name;
        const engine::UiRect band = Band();
        // The boxes overlap when they do so on both axes; edges that merely touch are allowed.
        EXPECT_FALSE(band.min.y < c.finger.max.y && c.finger.min.y < band.max.y && band.min.x < c.finger.max.x &&
                     c.finger.min.x < band.max.x)
            << c.name << ": clear of the finger";
        EXPECT_TRUE(band.min.y >= screen.min.y && band.max.y <= screen.max.y) << c.name << ": on the screen";
    }
}

TEST_F(TutorialCaptionTest, AnEmptyLineIsNeverShownAndTheTextWaitsWhileHidden) {
    caption.Show(engine::UiRect{});
    EXPECT_FALSE(caption.IsShown()) << "a step without a line";
    caption.SetText("Tap the Panda.");
    EXPECT_FALSE(caption.IsShown()) << "a new text does not show it by itself";
    caption.Show(engine::UiRect{});
    EXPECT_TRUE(caption.IsShown());
    // Emptying the text is followed by Show(), which must then hide a caption that was visible.
    caption.SetText("");
    caption.Show(engine::UiRect{});
    EXPECT_FALSE(caption.IsShown());
    caption.SetText("Tap the Panda.");
    // Hiding keeps the stored line for the next Show().
    caption.Hide();
    EXPECT_FALSE(caption.IsShown());
    EXPECT_EQ(caption.Text(), "Tap the Panda.");
}

}  // namespace
}  // namespace gravetap::windows
