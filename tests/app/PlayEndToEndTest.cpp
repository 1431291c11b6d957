// `gravetap play --frames N --screenshot` as CI runs it: no display, a PNG of the last frame at the
// asked size showing the sky and the road where the same game's camera sees them, the loading
// screen's frames counted first; without a frame count it refuses rather than writing an empty
// picture, and a game that cannot be built behind the loading screen still says why.
#include <SDL_image.h>
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <glm/vec3.hpp>
#include <set>
#include <string>

#include "app/drive/ScenePath.h"
#include "app/map/BattlefieldMap.h"
#include "app/render/SceneRenderer.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "tests/app/HeadlessGame.h"
#include "tests/app/ProgramRun.h"
#include "tests/support/TempFolder.h"

namespace gravetap::app {
namespace {

class PlayEndToEnd : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(std::filesystem::exists(tests::ProgramPath()))
            << "the gravetap program is built with the tests, yet it is missing: " << tests::ProgramPath();
    }

    tests::ProgramRun Play(const std::string& arguments) {
        return tests::RunProgram(
            fmt::format("--data-dir {} play {}", tests::Quoted(folder.Path() / "saves"), arguments), "",
            folder.Path());
    }

    tests::TempFolder folder;
};

/// The pixel's channels, read from a 32-bit picture.
SDL_Color PixelAt(SDL_Surface* picture, int x, int y) {
    SDL_Color colour{};
    const auto* row = static_cast<const Uint8*>(picture->pixels) + y * picture->pitch;
    Uint32 pixel = 0;
    std::memcpy(&pixel, row + x * picture->format->BytesPerPixel, picture->format->BytesPerPixel);
    SDL_GetRGB(pixel, picture->format, &colour.r, &colour.g, &colour.b);
    return colour;
}

/// Channels may differ by one from rounding inside the rasteriser.
bool SameColour(SDL_Color actual, SDL_Color expected) {
    const auto near = [](Uint8 a, Uint8 b) { return std::abs(int{a} - int{b}) <= 1; };
    return near(actual.r, expected.r) && near(actual.g, expected.g) && near(actual.b, expected.b);
}

std::string Text(SDL_Color colour) {
    return fmt::format("({}, {}, {})", colour.r, colour.g, colour.b);
}

TEST_F(PlayEndToEnd, WritesTheLastFrameOffscreen) {
    constexpr int Width = 360;
    constexpr int Height = 640;
    constexpr int Frames = 150;  // the loading screen has faded out
    const auto picture = folder.Path() / "frame.png";
    // Past the tutorial, whose welcome window would dim the battlefield.
    const tests::ProgramRun run = Play(fmt::format("--skip-tutorial --frames {} --width {} --height {} --screenshot {}",
                                                   Frames, Width, Height, tests::Quoted(picture)));
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    SDL_Surface* loaded = IMG_Load(picture.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    ASSERT_EQ(loaded->w, Width);
    ASSERT_EQ(loaded->h, Height);

    // Where the same game, composed here, has its sky and its road, and in which colours.
    tests::HeadlessGame reference(Width, Height);
    reference.RunFrames(Frames);
    const SceneLook& look = reference.session.Look();
    const engine::SceneObject* road = FindByPath(reference.session.GetScene(), "Battlefield/Road/RoadSurface");
    ASSERT_NE(road, nullptr);
    const SDL_Color roadColour =
        SceneRenderer::Shade(road->GetComponent<engine::MeshRenderer>()->Colour(), {0.0F, 1.0F, 0.0F}, look);
    const auto byte = [](float channel) { return static_cast<Uint8>(std::lround(channel * 255.0F)); };
    const SDL_Color sky{byte(look.skyColour.r), byte(look.skyColour.g), byte(look.skyColour.b), 255};
    const SDL_Color skyPixel = PixelAt(loaded, Width / 2, 2);
    EXPECT_TRUE(SameColour(skyPixel, sky)) << "sky " << Text(skyPixel) << ", expected " << Text(sky);
    // Beside the centre markings, near the gate and beyond the barricades.
    for (const glm::vec3 onRoad : {glm::vec3{1.2F, 0.04F, 20.0F}, glm::vec3{-1.0F, 0.04F, -6.0F}}) {
        const glm::vec3 point = reference.session.GetBattlefield().camera->WorldToScreenPoint(onRoad);
        ASSERT_GT(point.z, 0.0F);
        const SDL_Color pixel = PixelAt(loaded, static_cast<int>(point.x), static_cast<int>(point.y));
        EXPECT_TRUE(SameColour(pixel, roadColour))
            << "road at " << point.x << ", " << point.y << ": " << Text(pixel) << ", expected " << Text(roadColour);
    }
    // Below the horizon the battlefield is drawn in many colours (grass, road, kerbs, crates,
    // trees, zombies), not left blank in one.
    std::set<std::uint32_t> colours;
    for (int y = Height / 3; y < Height; y += 4) {
        for (int x = 0; x < Width; x += 4) {
            const SDL_Color pixel = PixelAt(loaded, x, y);
            colours.insert(std::uint32_t{pixel.r} << 16U | std::uint32_t{pixel.g} << 8U | pixel.b);
        }
    }
    EXPECT_GE(colours.size(), 8U);
    SDL_FreeSurface(loaded);
}

TEST_F(PlayEndToEnd, TheFirstFramesShowTheLoadingScreenFillingItsBar) {
    const auto picture = folder.Path() / "loading.png";
    // A third of a second: the bar's first run is not over yet.
    const tests::ProgramRun run =
        Play(fmt::format("--frames 20 --width 360 --height 640 --screenshot {}", tests::Quoted(picture)));
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    SDL_Surface* loaded = IMG_Load(picture.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    ASSERT_EQ(loaded->w, 360);
    // The bar spans most of the width at 58% of the height; its fill runs from the left.
    const SDL_Color filled = PixelAt(loaded, 80, 370);
    const SDL_Color empty = PixelAt(loaded, 280, 370);
    EXPECT_GT(filled.r, 200);
    EXPECT_LT(filled.b, 80);
    EXPECT_LT(empty.r, 100);
    SDL_FreeSurface(loaded);
}

TEST_F(PlayEndToEnd, AGameThatCannotBeBuiltBehindTheLoadingScreenSaysWhy) {
    const auto brokenMap = folder.Path() / "map.json";
    std::ofstream(brokenMap) << R"({"look": {}})";
    const auto picture = folder.Path() / "frame.png";
    const tests::ProgramRun run = Play(fmt::format("--map {} --frames 90 --screenshot {}",
                                                   tests::Quoted(brokenMap), tests::Quoted(picture)));
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.errors.find("configuration error: "), std::string::npos) << run.errors;
    EXPECT_NE(run.errors.find("map.json"), std::string::npos) << run.errors;
    EXPECT_FALSE(std::filesystem::exists(picture));
}

TEST_F(PlayEndToEnd, AScreenshotNeedsFrames) {
    const tests::ProgramRun run =
        Play(fmt::format("--screenshot {}", tests::Quoted(folder.Path() / "frame.png")));
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.errors.find("--frames"), std::string::npos) << run.errors;
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "frame.png"));
}

}  // namespace
}  // namespace gravetap::app
