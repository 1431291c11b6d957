// The game drawn offscreen, as `play --screenshot` does: the loading bar first, then the battlefield
// with the sky above the horizon and the road where the camera sees it; the same frame twice gives
// the same picture.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/drive/ScenePath.h"
#include "app/render/OffscreenRenderer.h"
#include "app/render/SceneRenderer.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"
#include "game/config/ZombieConfig.h"
#include "game/zombies/Zombie.h"
#include "game/zombies/ZombieCollection.h"
#include "game/zombies/ZombieController.h"
#include "tests/app/DrawnGame.h"
#include "tests/support/AllocationCounter.h"

namespace gravetap::app {
namespace {

using tests::DrawnGame;

// Renders a headless game into a software canvas and compares the result with colours computed
// from the scene's own data. The tests run a DrawnGame for a set number of frames, which fixes the
// moment being drawn, then hand its session to an OffscreenRenderer built on the game's fonts.
// Most sample single pixels, at points taken from the widget layout or projected through the
// battlefield camera, and compare them within one step per channel. The others compare whole
// screenshot files, count allocations or check what saving reports.
SDL_Color ToPixel(const glm::vec3& colour) {
    const auto byte = [](float channel) { return static_cast<Uint8>(std::lround(channel * 255.0F)); };
    return SDL_Color{byte(colour.r), byte(colour.g), byte(colour.b), 255};
}

// Alpha is dropped and the result is opaque, so this gives a fair expected pixel only for widgets
// that are not blended with what lies behind them.
SDL_Color ToPixel(const glm::vec4& colour) {
    return ToPixel(glm::vec3(colour));
}

/// Channels may differ by one from rounding inside the rasteriser.
::testing::AssertionResult SameColour(SDL_Color actual, SDL_Color expected) {
    // The difference is taken as int so it can go below zero: 127 against 128 passes, 127 against
    // 129 does not. Alpha is not compared.
    const auto near = [](Uint8 a, Uint8 b) { return std::abs(int{a} - int{b}) <= 1; };
    if (near(actual.r, expected.r) && near(actual.g, expected.g) && near(actual.b, expected.b)) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "pixel (" << int{actual.r} << ", " << int{actual.g} << ", " << int{actual.b} << "), expected ("
           << int{expected.r} << ", " << int{expected.g} << ", " << int{expected.b} << ")";
}

// Projects a world point to canvas coordinates. The checks are EXPECT and not ASSERT because a
// fatal assertion cannot be used in a function that returns a value, so after a failed check the
// caller still receives the point.
glm::vec2 ScreenPointOf(const DrawnGame& game, const glm::vec3& world) {
    const glm::vec3 screen = game.session.GetBattlefield().camera->WorldToScreenPoint(world);
    // A point behind the camera can still project to an x and y inside the screen, so its depth is
    // checked separately.
    EXPECT_GT(screen.z, 0.0F);
    EXPECT_TRUE(screen.x >= 0.0F && screen.y >= 0.0F &&
                screen.x < static_cast<float>(game.session.ScreenWidth()) &&
                screen.y < static_cast<float>(game.session.ScreenHeight()))
        << "the point is off the screen at " << screen.x << ", " << screen.y;
    return glm::vec2(screen);
}

// The casts cut off the fraction, which picks the pixel containing the point: x = 269.7 reads
// column 269.
SDL_Color PixelAt(const SoftwareCanvas& canvas, glm::vec2 point) {
    return canvas.PixelAt(static_cast<int>(point.x), static_cast<int>(point.y));
}

// Binary mode keeps the bytes untranslated. A file that cannot be opened gives an empty vector,
// not an error, so callers have to check the size themselves.
std::vector<char> FileBytes(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

TEST(BattlefieldRender, LoadingBarIsFilledPartlyAtFirst) {
    DrawnGame game;
    game.RunFrames(15);
    ASSERT_TRUE(game.session.Loading().IsShowing());
    const engine::Image& fill = game.session.Loading().ProgressFill();
    // The samples below lie three pixels either side of the fill's edge and three inside both
    // ends. These bounds keep the filled and the empty part wide enough for that; they must be
    // widened with care if the frame count changes.
    ASSERT_GT(fill.FillAmount(), 0.1F);
    ASSERT_LT(fill.FillAmount(), 0.5F);

    OffscreenRenderer renderer(game.fonts);
    const SoftwareCanvas& canvas = renderer.Draw(game.session);
    // The bounds cover the whole bar whatever its fill, so the edge is worked out from the fill
    // amount. With a left side at 100, a width of 200 and a fill of 0.25 the edge is at 150, and
    // the samples fall at 103, 147, 153 and 297.
    const engine::UiRect fillRect = engine::LayoutOf(fill.Owner()).ScreenBounds();
    const float row = fillRect.Center().y;
    const float filledUpTo = fillRect.min.x + fillRect.Size().x * fill.FillAmount();
    EXPECT_TRUE(SameColour(PixelAt(canvas, {fillRect.min.x + 3.0F, row}), ToPixel(fill.Colour())));
    EXPECT_TRUE(SameColour(PixelAt(canvas, {filledUpTo - 3.0F, row}), ToPixel(fill.Colour())));
    // Past the edge the fill draws nothing, so the colour of the bar behind it must show.
    EXPECT_TRUE(SameColour(PixelAt(canvas, {filledUpTo + 3.0F, row}),
                           ToPixel(game.session.Loading().ProgressBar().Colour())));
    EXPECT_TRUE(SameColour(PixelAt(canvas, {fillRect.max.x - 3.0F, row}),
                           ToPixel(game.session.Loading().ProgressBar().Colour())));
    // The panel hides the battlefield entirely: no sky at the top.
    EXPECT_FALSE(SameColour(canvas.PixelAt(game.session.ScreenWidth() / 2, 2),
                            ToPixel(game.session.Look().skyColour)));
}

// The parameter is the screen's width and height in pixels.
class BattlefieldAfterLoading : public ::testing::TestWithParam<std::pair<int, int>> {};

TEST_P(BattlefieldAfterLoading, ShowsSkyGroundAndRoadWhereTheCameraSeesThem) {
    const auto [width, height] = GetParam();
    DrawnGame game(width, height);
    game.RunFrames(120);
    ASSERT_FALSE(game.session.Loading().IsShowing());
    // The field itself: the HUD over its edges has tests of its own.
    auto* hud = FindByPath(game.session.GetScene(), "HudCanvas");
    ASSERT_NE(hud, nullptr);
    hud->SetActive(false);

    OffscreenRenderer renderer(game.fonts);
    const SoftwareCanvas& canvas = renderer.Draw(game.session);
    // The size is asserted before any sampling because the fixed sample points below are derived
    // from width and height.
    ASSERT_EQ(canvas.Width(), width);
    ASSERT_EQ(canvas.Height(), height);
    const SceneLook& look = game.session.Look();
    const glm::vec3 up{0.0F, 1.0F, 0.0F};

    // The sky is expected exactly as configured, while road and grass go through Shade with an
    // upward normal because they are lit surfaces.
    const SDL_Color skyPixel = ToPixel(look.skyColour);
    EXPECT_TRUE(SameColour(canvas.PixelAt(width / 2, 2), skyPixel));
    EXPECT_TRUE(SameColour(canvas.PixelAt(3, 3), skyPixel));

    const auto* road = FindByPath(game.session.GetScene(), "Battlefield/Road/RoadSurface");
    ASSERT_NE(road, nullptr);
    // The expected value comes from the renderer's own shading function. The test therefore proves
    // which surface is visible at a point, not that the lighting formula is right.
    const SDL_Color roadPixel =
        SceneRenderer::Shade(road->GetComponent<engine::MeshRenderer>()->Colour(), up, look);
    // Beside the centre markings, before and beyond the barricades.
    EXPECT_TRUE(SameColour(PixelAt(canvas, ScreenPointOf(game, {1.2F, 0.04F, 20.0F})), roadPixel));
    EXPECT_TRUE(SameColour(PixelAt(canvas, ScreenPointOf(game, {-1.0F, 0.04F, -6.0F})), roadPixel));

    // Open grass beside the barricades, in front of the first tree.
    const SDL_Color grassPixel = SceneRenderer::Shade(look.groundColour, up, look);
    EXPECT_TRUE(SameColour(PixelAt(canvas, ScreenPointOf(game, {-4.2F, 0.0F, 2.0F})), grassPixel));
}

// The first two sizes share the 9:16 shape at different resolutions, and the third is the wider
// 3:4.
INSTANTIATE_TEST_SUITE_P(ScreenShapes, BattlefieldAfterLoading,
                         ::testing::Values(std::pair{540, 960}, std::pair{720, 1280}, std::pair{768, 1024}),
                         [](const auto& screen) {
                             // Test names may hold only letters, digits and underscores, so the
                             // sizes are joined with an x, as in 540x960.
                             return std::to_string(screen.param.first) + "x" +
                                    std::to_string(screen.param.second);
                         });

TEST(BattlefieldRender, TheFirstWaveWalksDownTheRoadInItsOwnColours) {
    DrawnGame game;
    game.RunFrames(600);  // ten seconds: the first wave is on its way to the barricades
    const auto& field = game.session.Game().GetZombieCollection().Zombies();
    // This must be fatal: min_element returns the end iterator for an empty field, and it is
    // dereferenced below.
    ASSERT_FALSE(field.empty());
    // The one nearest the camera stands in front of the others.
    const zombies::ZombieController* nearest = *std::min_element(
        field.begin(), field.end(),
        [](const auto* a, const auto* b) { return a->GetPosition().z < b->GetPosition().z; });
    ASSERT_NE(nearest->Model(), nullptr);
    const config::ZombieSettings* settings = game.session.Game().GetZombieConfig().GetZombieSettings(
        nearest->Model()->Type(), nearest->Model()->IsBoss());
    ASSERT_NE(settings, nullptr);
    const glm::vec3 feet = nearest->GetPosition();
    EXPECT_LT(std::abs(feet.x), 2.5F) << "on the road";
    // The position is at the feet, so half the scaled mesh height is added to aim at the middle of
    // the body. A height of 2 at scale 0.9 gives a point 0.9 above the ground.
    const glm::vec3 torso = feet + glm::vec3(0.0F, 0.5F * settings->mesh.height * settings->scale.y, 0.0F);

    OffscreenRenderer renderer(game.fonts);
    const SoftwareCanvas& canvas = renderer.Draw(game.session);
    const SDL_Color pixel = PixelAt(canvas, ScreenPointOf(game, torso));
    // A lit face of the body keeps the hue of the living colour; only its brightness changes.
    const glm::vec3 colour = settings->aliveMaterial * 255.0F;
    // Dividing each channel by the full-strength colour leaves the light factor: a channel of 102
    // drawn as 51 gives 0.5. Equal factors in all three channels mean the hue is kept. The
    // division needs a living colour with no zero channel.
    const glm::vec3 brightness{pixel.r / colour.r, pixel.g / colour.g, pixel.b / colour.b};
    EXPECT_NEAR(brightness.r, brightness.g, 0.03F);
    EXPECT_NEAR(brightness.g, brightness.b, 0.03F);
    // Light can only scale the colour between the ambient level and full strength; the margin of
    // 0.02 absorbs rounding to bytes.
    EXPECT_GE(brightness.g, game.session.Look().ambient - 0.02F);
    EXPECT_LE(brightness.g, 1.02F);
}

TEST(BattlefieldRender, SameFramesGiveTheSamePictureOnEveryRun) {
    tests::TempFolder pictures;
    // Each run builds its own game and renderer, so equal pictures cannot come from state shared
    // between the two.
    for (const int run : {0, 1}) {
        DrawnGame game;
        game.RunFrames(40);  // during the fade: panel, bar, text and battlefield all blended
        OffscreenRenderer renderer(game.fonts);
        std::string error;
        ASSERT_TRUE(
            renderer.SaveScreenshot(game.session, pictures.Path() / (std::to_string(run) + ".png"), error))
            << error;
    }
    const std::vector<char> first = FileBytes(pictures.Path() / "0.png");
    // Two unreadable files would both come back empty and compare equal, so a minimum size is
    // required first.
    EXPECT_GT(first.size(), 1000U);
    EXPECT_EQ(first, FileBytes(pictures.Path() / "1.png"));
}

TEST(BattlefieldRender, DrawingASteadyFrameAllocatesNothing) {
    if (!tests::AllocationCounter::CountsOperatorNew()) {
        GTEST_SKIP() << "the sanitizer's allocator is not counted";
    }
    DrawnGame game;
    game.RunFrames(10);  // the loading screen, with its texts, over the battlefield
    OffscreenRenderer renderer(game.fonts);
    // Two warm-up draws let the renderer create whatever it keeps between frames. The counter is
    // created after them, so only the third draw has to be free of allocations.
    renderer.Draw(game.session);
    renderer.Draw(game.session);
    const tests::AllocationCounter allocations;
    renderer.Draw(game.session);
    EXPECT_EQ(allocations.Count(), 0U);
}

TEST(BattlefieldRender, ScreenshotIsAPngOfTheScreen) {
    DrawnGame game(360, 640);
    game.RunFrames(2);
    tests::TempFolder pictures;
    const auto file = pictures.Path() / "shot.png";
    OffscreenRenderer renderer(game.fonts);
    std::string error;
    ASSERT_TRUE(renderer.SaveScreenshot(game.session, file, error)) << error;

    // The file is read back with SDL_image, which proves it decodes as a picture. The returned
    // surface belongs to the caller and is freed below.
    SDL_Surface* loaded = IMG_Load(file.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    EXPECT_EQ(loaded->w, 360);
    EXPECT_EQ(loaded->h, 640);
    SDL_FreeSurface(loaded);

    // Saving into a folder that does not exist must report failure through the return value and
    // the error text.
    EXPECT_FALSE(
        renderer.SaveScreenshot(game.session, pictures.Path() / "missing-folder" / "shot.png", error));
    EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace gravetap::app
