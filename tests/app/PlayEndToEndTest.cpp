// `gravetap play --frames N --screenshot` as CI runs it: no display, a PNG of the last frame at the
// asked size; without a frame count it refuses rather than writing an empty picture.
#include <SDL_image.h>
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "tests/app/ProgramRun.h"
#include "tests/support/TempFolder.h"

namespace gravetap::app {
namespace {

class PlayEndToEnd : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::filesystem::exists(tests::ProgramPath())) {
            GTEST_SKIP() << "build the gravetap program first: " << tests::ProgramPath();
        }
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

TEST_F(PlayEndToEnd, AScreenshotNeedsFrames) {
    const tests::ProgramRun run =
        Play(fmt::format("--screenshot {}", tests::Quoted(folder.Path() / "frame.png")));
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.errors.find("--frames"), std::string::npos) << run.errors;
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "frame.png"));
}

}  // namespace
}  // namespace gravetap::app
