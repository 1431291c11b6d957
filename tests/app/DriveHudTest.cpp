// The HUD as a bot sees and uses it through `drive`: its labels in the widget state, a paid hit of
// the Hand raising the gold label (in the state and in the picture), a HUD button found by its path
// squeezing while held, and a button whose window is not there yet doing nothing.
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

#include "app/drive/DriveSession.h"
#include "app/render/SdlScreenshotWriter.h"
#include "engine/render/Camera.h"
#include "game/root/GameInstaller.h"
#include "game/ui/WindowsManager.h"
#include "tests/app/HeadlessGame.h"
#include "tests/app/WidgetState.h"
#include "tests/support/TempFolder.h"

namespace gravetap::app {
namespace {

using json = nlohmann::ordered_json;

// Checks the HUD twice over, once in the widget state and once in the pixels of a screenshot, so
// that a label which changes in the data but not on screen is caught. The tests find a widget by
// path, act through pointer or click commands, advance the game so that it can react, then compare
// rectangles, texts and cut-out pixels with those taken before. Most of them need the four seconds
// of play at the start before the HUD is measured.
constexpr const char* GoldText = "HudCanvas/Hud/Gold/Text";
constexpr const char* UnitsButton = "HudCanvas/Hud/HudContent/BottomButtons/UnitsHud/UnitsButton";

using tests::FindWidget;

/// The picture's pixels inside a widget's rectangle, as bytes.
std::string PixelsIn(const std::filesystem::path& file, const json& rect) {
    // The failure is recorded without stopping, since GoogleTest's fatal checks can't be used in a
    // function that returns a value; the caller then gets an empty string.
    SDL_Surface* loaded = IMG_Load(file.c_str());
    EXPECT_NE(loaded, nullptr) << IMG_GetError();
    if (loaded == nullptr) {
        return {};
    }
    // Converted to four bytes per pixel whatever format the file was loaded in, which the
    // arithmetic below depends on.
    SDL_Surface* picture = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    std::string bytes;
    const int x0 = rect[0].get<int>();
    const int y0 = rect[1].get<int>();
    for (int y = y0; y < y0 + rect[3].get<int>(); ++y) {
        // Rows are found through the pitch, the real length of a row in memory, which may be more
        // than width times four.
        const auto* row = static_cast<const char*>(picture->pixels) + y * picture->pitch;
        // A rectangle is x, y, width, height and must lie inside the picture, as nothing is
        // clipped here. The full 540 by 960 picture gives 2,073,600 bytes.
        bytes.append(row + x0 * 4, static_cast<std::size_t>(rect[2].get<int>() * 4));
    }
    SDL_FreeSurface(picture);
    return bytes;
}

class DriveHud : public ::testing::Test {
protected:
    json Send(const json& command) { return drive.Handle(command.dump()); }
    // Returns a copy, because the found widget points into a state that dies with this call. A
    // missing widget comes back as null.
    json Widget(const std::string& path) {
        const json state = Send({{"cmd", "state"}});
        const json* widget = FindWidget(state["widgets"], path);
        return widget != nullptr ? *widget : json{};
    }
    std::filesystem::path Shot(const char* name) {
        const std::filesystem::path file = pictures.Path() / name;
        EXPECT_EQ(Send({{"cmd", "screenshot"}, {"path", file.string()}})["ok"], true);
        return file;
    }
    /// Taps the first zombie on the field, aiming at its chest.
    void TapAZombie() {
        // The state is read afresh for each tap because the zombies move. The fatal check leaves
        // this helper, not the test that called it.
        const json state = Send({{"cmd", "state"}});
        ASSERT_FALSE(state["zombies"].empty());
        const json& position = state["zombies"][0]["position"];
        // The aim is one unit above the reported position, turned into screen pixels by the game's
        // own camera, since the pointer command takes pixels.
        const glm::vec3 chest{position[0].get<float>(), position[1].get<float>() + 1.0F, position[2].get<float>()};
        const glm::vec3 pixel = game.session.GetBattlefield().camera->WorldToScreenPoint(chest);
        // The press is held for two steps before the release, so the game sees it down, and the
        // 0.3 seconds after that give the hit time to take effect.
        Send({{"cmd", "pointer"}, {"x", pixel.x}, {"y", pixel.y}, {"down", true}});
        Send({{"cmd", "advance"}, {"steps", 2}});
        Send({{"cmd", "pointer"}, {"x", pixel.x}, {"y", pixel.y}, {"down", false}});
        Send({{"cmd", "advance"}, {"seconds", 0.3}});
    }

    // The drive session is built from the game and the screenshot writer, so it must stay declared
    // after both; it is then also destroyed before them.
    tests::HeadlessGame game;
    SdlScreenshotWriter screenshots{tests::DataRoot() / "fonts"};
    DriveSession drive{game.session, game.clock, screenshots};
    tests::TempFolder pictures;
};

TEST_F(DriveHud, APaidHitRaisesTheGoldLabelInTheStateAndThePicture) {
    Send({{"cmd", "advance"}, {"seconds", 4}});
    const json before = Widget(GoldText);
    ASSERT_FALSE(before.is_null()) << "the HUD's gold label is in the widget state";
    EXPECT_EQ(before["text"], "100");
    EXPECT_EQ(before["visible"], true);
    const std::string pictureBefore = PixelsIn(Shot("before.png"), before["rect"]);

    // Stops at the first change of the label, or after 20 taps, so one miss doesn't fail the test
    // and a hit that never pays can't hang it.
    for (int tap = 0; tap < 20 && Widget(GoldText)["text"] == "100"; ++tap) {
        TapAZombie();
    }
    const json state = Send({{"cmd", "state"}});
    const json* after = FindWidget(state["widgets"], GoldText);
    ASSERT_NE(after, nullptr);
    EXPECT_NE((*after)["text"], "100") << "the Hand's hits pay gold";
    EXPECT_EQ((*after)["text"], state["profile"]["gold"]["text"]);
    // Each picture is cut at the label's rectangle of that moment. If the new text makes the label
    // larger or smaller, the byte strings differ in length and count as different too.
    EXPECT_NE(PixelsIn(Shot("after.png"), (*after)["rect"]), pictureBefore) << "the picture shows the new amount";
}

TEST_F(DriveHud, AHeldButtonSqueezesInTheStateAndThePictureAndComesBack) {
    Send({{"cmd", "advance"}, {"seconds", 4}});
    const json rest = Widget(UnitsButton);
    ASSERT_EQ(rest["active"], true);
    // Written as a list so that it can be read by index like a widget's rectangle; it covers the
    // whole picture.
    const json everything{0, 0, 540, 960};
    const std::string restPicture = PixelsIn(Shot("rest.png"), everything);

    // Where a click lands, then held there.
    const json click = Send({{"cmd", "click"}, {"path", UnitsButton}});
    ASSERT_EQ(click["ok"], true) << click.dump();
    // A search that may match at position 0 alone is a test for a prefix, so a hit on something
    // inside the button counts as well.
    EXPECT_EQ(click["hit"].get<std::string>().rfind(UnitsButton, 0), 0U) << click.dump();
    // The press reuses the point the click reported, so it lands on the same spot that was just
    // shown to hit the button.
    Send({{"cmd", "pointer"}, {"x", click["at"][0]}, {"y", click["at"][1]}, {"down", true}});
    Send({{"cmd", "advance"}, {"seconds", 0.3}});
    const json held = Widget(UnitsButton);
    // Index 2 is the width.
    EXPECT_LT(held["rect"][2].get<float>(), rest["rect"][2].get<float>()) << "squeezed";
    EXPECT_NE(PixelsIn(Shot("held.png"), everything), restPicture);

    Send({{"cmd", "pointer"}, {"x", click["at"][0]}, {"y", click["at"][1]}, {"down", false}});
    Send({{"cmd", "advance"}, {"seconds", 0.3}});
    // The taps opened the units window, which the HUD's buttons give way to until it closes.
    game.session.Game().GetWindowsManager().CloseAllWindows();
    // Gives the buttons time to return, since the rectangle must match the one at rest exactly.
    Send({{"cmd", "advance"}, {"seconds", 0.5}});
    EXPECT_EQ(Widget(UnitsButton)["rect"], rest["rect"]);
}

TEST_F(DriveHud, AShopButtonWithoutItsWindowChangesNothing) {
    Send({{"cmd", "advance"}, {"seconds", 4}});
    const json before = Send({{"cmd", "state"}});
    const json click = Send({{"cmd", "click"}, {"path", "HudCanvas/Hud/HudContent/BottomButtons/UpgradesButton"}});
    ASSERT_EQ(click["ok"], true) << click.dump();
    Send({{"cmd", "advance"}, {"seconds", 0.5}});
    const json after = Send({{"cmd", "state"}});
    // With no window open before or after, the gold must still be 100, so the click bought
    // nothing. Otherwise the last window in the list must be the shop.
    if (before["windows"].empty() && after["windows"].empty()) {
        EXPECT_EQ(Widget(GoldText)["text"], "100");
    } else {
        EXPECT_EQ(after["windows"].back(), "UpgradesWindow") << "once the shop exists, it opens";
    }
}

}  // namespace
}  // namespace gravetap::app
