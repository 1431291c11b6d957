// A player's long loop through the automation runner, done only by tapping and holding widgets of
// the windows: hiring, levelling by holding, buying in the shop, opening a box, watching the videos
// that pay for the Hand's boost and the night. The pictures show the windows.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <glm/vec4.hpp>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "app/render/SdlScreenshotWriter.h"
#include "tests/support/TempFolder.h"
#include "tests/windows/WindowDrive.h"

namespace gravetap::app {
namespace {

using json = nlohmann::ordered_json;

constexpr const char* Units = "WindowsCanvas/CharacterBuyWindow/Panel/";
constexpr const char* HudButtons = "HudCanvas/Hud/HudContent/BottomButtons/";

class DriveWindowsEndToEnd : public ::testing::Test {
protected:
    /// The colour of the picture at a point inside a widget, given as fractions of its rectangle.
    glm::vec4 PixelIn(const std::string& path, float fx, float fy) {
        const std::string file = (pictures.Path() / "shot.png").string();
        player.Ok({{"cmd", "screenshot"}, {"path", file}});
        SDL_Surface* loaded = IMG_Load(file.c_str());
        EXPECT_NE(loaded, nullptr);
        if (loaded == nullptr) {
            return glm::vec4{-1.0F};
        }
        SDL_Surface* picture = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        const json rect = player.Widget(path)["rect"];
        const int x = static_cast<int>(rect[0].get<double>() + rect[2].get<double>() * fx);
        const int y = static_cast<int>(rect[1].get<double>() + rect[3].get<double>() * fy);
        const auto* pixel = static_cast<const Uint8*>(picture->pixels) + y * picture->pitch + x * 4;
        const glm::vec4 colour{pixel[0] / 255.0F, pixel[1] / 255.0F, pixel[2] / 255.0F, pixel[3] / 255.0F};
        SDL_FreeSurface(picture);
        return colour;
    }

    static bool Near(const glm::vec4& a, const glm::vec4& b) {
        return std::abs(a.r - b.r) < 0.05F && std::abs(a.g - b.g) < 0.05F && std::abs(a.b - b.b) < 0.05F;
    }

    int Level(const std::string& character) { return player.Fighter(character)["level"].get<int>(); }

    tests::TempFolder pictures;
    tests::WindowDrive player{std::make_unique<SdlScreenshotWriter>(tests::DataRoot() / "fonts")};
};

TEST_F(DriveWindowsEndToEnd, ThePlayersLoopByTapsAloneWithTheWindowsOnThePicture) {
    player.Start();
    player.SetGold(bignum::InfInt("1000000000000000"));
    player.Advance(4.0);

    // The units window, from its HUD button: its picture covers the field where the Hand's button stands.
    player.Click(std::string(HudButtons) + "UnitsHud/UnitsButton");
    player.Advance(0.5);
    ASSERT_TRUE(player.IsOpen("CharacterBuyWindow"));
    const std::string handButton = std::string(Units) + "Buttons/Hand";
    const glm::vec4 withWindow = PixelIn(handButton, 0.28F, 0.2F);
    const glm::vec4 withWindowElsewhere = PixelIn(handButton, 0.7F, 0.85F);

    // A hire through the hire window, and levels bought by holding the Hand's button.
    player.HireByTaps("Panda");
    EXPECT_EQ(player.Fighter("Panda")["hired"], true);
    const int handLevel = Level("Hand");
    player.Press(std::string(Units) + "Buttons/Hand");
    player.Advance(1.0);
    player.Release();
    EXPECT_GE(Level("Hand"), handLevel + 5) << "one at once, one at the start delay, then one per delay";
    player.Click(std::string(Units) + "CloseButton");
    player.Advance(0.5);
    EXPECT_FALSE(Near(PixelIn(handButton, 0.28F, 0.2F), withWindow) &&
                 Near(PixelIn(handButton, 0.7F, 0.85F), withWindowElsewhere))
        << "the window was on the picture and is gone from it";

    // The shop, from its HUD button: the first gold offer bought from its tab.
    player.Advance(0.5);
    player.Click(std::string(HudButtons) + "UpgradesButton");
    player.Advance(0.5);
    ASSERT_TRUE(player.IsOpen("UpgradesWindow"));
    player.Click("WindowsCanvas/UpgradesWindow/Panel/TabRow/Tabs/Gold");
    const json goldBefore = player.State()["upgrades"]["gold"];
    const std::string gold = player.Gold();
    player.Click("WindowsCanvas/UpgradesWindow/Panel/OtherContainer/Item0/PriceButton");
    EXPECT_NE(player.Gold(), gold);
    EXPECT_NE(player.State()["upgrades"]["gold"], goldBefore);
    player.Click("WindowsCanvas/UpgradesWindow/Panel/CloseButton");
    player.Advance(0.5);

    // The arsenal: a box opened, its reveal on screen.
    player.Open("PuzzleWindow");
    player.Click("WindowsCanvas/PuzzleWindow/Panel/TabRow/Tabs/BoxTab");
    const int boxes = player.State()["collection"]["boxes"]["GiftboxSuper"].get<int>() +
                      player.State()["collection"]["boxes"]["Giftbox"].get<int>();
    ASSERT_GT(boxes, 0) << "the game starts with a box";
    player.Click("WindowsCanvas/PuzzleWindow/Panel/BoxTab/BoxOpenButton");
    const json left = player.State()["collection"]["boxes"];
    EXPECT_EQ(left["GiftboxSuper"].get<int>() + left["Giftbox"].get<int>(), boxes - 1);
    EXPECT_TRUE(player.Widget("WindowsCanvas/PuzzleWindow/Panel/BoxContentView")["active"]);
    player.Click("WindowsCanvas/PuzzleWindow/Panel/CloseButton");
    player.Advance(0.5);

    // The Hand's double damage, paid by a video.
    player.WaitForVideo();
    player.Open("ChangeHandWindow");
    player.Click("WindowsCanvas/ChangeHandWindow/Panel/StartButton");
    player.Ok({{"cmd", "ad"}, {"answer", "watch"}});
    EXPECT_EQ(player.State()["timers"][1]["active"], true) << "HandDD";

    // Four more hires make a night; its lock runs, so a video starts it.
    for (const char* animal : {"Kitty", "Lizard", "Racoon", "Pig"}) {
        player.HireByTaps(animal);
    }
    player.Click(std::string(Units) + "CloseButton");
    player.Advance(0.5);
    player.WaitForVideo();
    player.Open("NightStartWindow");
    EXPECT_TRUE(player.Widget("WindowsCanvas/NightStartWindow/Panel/TimerText")["active"]);
    player.Click("WindowsCanvas/NightStartWindow/Panel/StartWithAdButton");
    player.Ok({{"cmd", "ad"}, {"answer", "watch"}});
    player.Advance(0.5);
    EXPECT_EQ(player.State()["night"]["active"], true);
    EXPECT_FALSE(player.IsOpen("NightStartWindow"));
}

TEST_F(DriveWindowsEndToEnd, OpenNamesTheWindowsItKnows) {
    player.Start();
    const json refused = player.Send({{"cmd", "open"}, {"window", "NoSuchWindow"}});
    EXPECT_EQ(refused["ok"], false);
    EXPECT_NE(refused["error"].get<std::string>().find("NoSuchWindow"), std::string::npos);
    for (const char* window :
         {"CharacterBuyWindow", "ChangeHandWindow", "UpgradesWindow", "PuzzleWindow", "NightStartWindow"}) {
        player.Ok({{"cmd", "open"}, {"window", window}});
        EXPECT_TRUE(player.IsOpen(window)) << window;
    }
}

TEST(DriveWindowsBeforeTheStart, OpenWaitsForTheFirstFrame) {
    tests::WindowDrive player;
    EXPECT_EQ(player.Send({{"cmd", "open"}, {"window", "CharacterBuyWindow"}})["ok"], false);
}

}  // namespace
}  // namespace gravetap::app
