// The runner's `screenshot` command with the program's own writer: a PNG of the current frame at the
// screen's size, and a reason when the file cannot be written.
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

#include "app/drive/DriveSession.h"
#include "app/render/SdlScreenshotWriter.h"
#include "tests/app/HeadlessGame.h"

namespace gravetap::app {
namespace {

using json = nlohmann::ordered_json;

class DriveScreenshot : public ::testing::Test {
protected:
    json Send(const json& command) { return drive.Handle(command.dump()); }

    tests::HeadlessGame game;
    SdlScreenshotWriter screenshots{tests::DataRoot() / "fonts"};
    DriveSession drive{game.session, game.clock, screenshots};
};

TEST_F(DriveScreenshot, WritesThePictureOfTheCurrentFrame) {
    tests::TempFolder pictures;
    const std::string file = (pictures.Path() / "frame.png").string();
    const json reply = Send({{"cmd", "screenshot"}, {"path", file}});
    ASSERT_EQ(reply["ok"], true) << reply.dump();
    EXPECT_EQ(reply["width"], 540);
    SDL_Surface* picture = IMG_Load(file.c_str());
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->h, 960);
    SDL_FreeSurface(picture);

    const json failed =
        Send({{"cmd", "screenshot"}, {"path", (pictures.Path() / "no" / "such" / "x.png").string()}});
    EXPECT_EQ(failed["ok"], false);
    EXPECT_NE(failed["error"].get<std::string>().find("cannot write"), std::string::npos);
}

}  // namespace
}  // namespace gravetap::app
