// `gravetap play --frames N --screenshot` as CI runs it: no display, a PNG of the last frame at the
// asked size, the loading screen's frames counted first; without a frame count it refuses rather than
// writing an empty picture, and a game that cannot be built behind the loading screen still says why.
#include <SDL_image.h>
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>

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

TEST_F(PlayEndToEnd, WritesTheLastFrameOffscreen) {
    const auto picture = folder.Path() / "frame.png";
    const tests::ProgramRun run =
        Play(fmt::format("--frames 90 --width 360 --height 640 --screenshot {}", tests::Quoted(picture)));
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    SDL_Surface* loaded = IMG_Load(picture.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    EXPECT_EQ(loaded->w, 360);
    EXPECT_EQ(loaded->h, 640);
    SDL_FreeSurface(loaded);
}

/// The pixel's channels, read from a 32-bit picture.
SDL_Color PixelAt(SDL_Surface* picture, int x, int y) {
    SDL_Color colour{};
    const auto* row = static_cast<const Uint8*>(picture->pixels) + y * picture->pitch;
    Uint32 pixel = 0;
    std::memcpy(&pixel, row + x * picture->format->BytesPerPixel, picture->format->BytesPerPixel);
    SDL_GetRGB(pixel, picture->format, &colour.r, &colour.g, &colour.b);
    return colour;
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
