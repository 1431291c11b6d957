// The display settings in the pictures `drive` takes: the HUD's damage icon changes with the
// palette (the safe one adds its marker), the gold label grows with the text size, and going back
// gives the first picture again.
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

#include "app/drive/DriveSession.h"
#include "app/render/SdlScreenshotWriter.h"
#include "tests/app/HeadlessGame.h"
#include "tests/app/WidgetState.h"
#include "tests/support/TempFolder.h"

namespace gravetap::app {
namespace {

using json = nlohmann::ordered_json;

constexpr const char* GoldText = "HudCanvas/Hud/Gold/Text";
constexpr const char* HandDamageIcon = "HudCanvas/Hud/HudContent/CharactersInfo/CharInfoHand/DamageIcon";

using tests::FindWidget;

/// The picture's pixels inside a rectangle, as bytes, and how many of them are bright.
struct Area {
    std::string bytes;
    int bright = 0;
};

Area PixelsIn(const std::filesystem::path& file, const json& rect) {
    SDL_Surface* loaded = IMG_Load(file.c_str());
    EXPECT_NE(loaded, nullptr) << IMG_GetError();
    Area area;
    if (loaded == nullptr) {
        return area;
    }
    SDL_Surface* picture = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    const int x0 = rect[0].get<int>();
    const int y0 = rect[1].get<int>();
    for (int y = y0; y < y0 + rect[3].get<int>(); ++y) {
        const auto* row = static_cast<const unsigned char*>(picture->pixels) + y * picture->pitch;
        for (int x = x0; x < x0 + rect[2].get<int>(); ++x) {
            const unsigned char* pixel = row + x * 4;
            area.bytes.append(reinterpret_cast<const char*>(pixel), 4);
            area.bright += pixel[0] > 200 && pixel[1] > 200 && pixel[2] > 200 ? 1 : 0;
        }
    }
    SDL_FreeSurface(picture);
    return area;
}

class DriveDisplayPicture : public ::testing::Test {
protected:
    // Past the loading screen, which covers the HUD while it fades.
    DriveDisplayPicture() { EXPECT_EQ(Send({{"cmd", "advance"}, {"seconds", 3.0}})["ok"], true); }

    json Send(const json& command) { return drive.Handle(command.dump()); }

    json Rect(const char* path) {
        const json state = Send({{"cmd", "state"}, {"parts", {"widgets"}}});
        const json* widget = FindWidget(state["widgets"], path);
        EXPECT_NE(widget, nullptr) << path;
        return widget != nullptr ? (*widget)["rect"] : json::array({0, 0, 1, 1});
    }

    /// The pixels of the widget at `path` in a picture taken now.
    Area Shot(const char* path, const char* name) {
        const std::filesystem::path file = pictures.Path() / name;
        EXPECT_EQ(Send({{"cmd", "screenshot"}, {"path", file.string()}})["ok"], true);
        return PixelsIn(file, Rect(path));
    }

    void Set(const json& settings) {
        json command = settings;
        command["cmd"] = "display";
        ASSERT_EQ(Send(command)["ok"], true);
    }

    tests::HeadlessGame game;
    SdlScreenshotWriter screenshots{tests::DataRoot() / "fonts"};
    DriveSession drive{game.session, game.clock, screenshots};
    tests::TempFolder pictures;
};

TEST_F(DriveDisplayPicture, ThePaletteChangesTheDamageIconAndBackAgain) {
    const Area standard = Shot(HandDamageIcon, "standard.png");
    Set({{"palette", "ColourBlindSafe"}});
    const Area safe = Shot(HandDamageIcon, "safe.png");
    EXPECT_TRUE(safe.bytes != standard.bytes);
    EXPECT_GT(safe.bright, standard.bright) << "the white marker";
    Set({{"palette", "Standard"}});
    EXPECT_TRUE(Shot(HandDamageIcon, "again.png").bytes == standard.bytes);
}

TEST_F(DriveDisplayPicture, TheTextSizeGrowsTheGoldLabel) {
    const Area normal = Shot(GoldText, "normal.png");
    Set({{"textSize", "Largest"}});
    const Area largest = Shot(GoldText, "largest.png");
    EXPECT_GT(largest.bright, normal.bright * 3 / 2) << "larger letters light more of the label";
    Set({{"textSize", "Normal"}});
    EXPECT_TRUE(Shot(GoldText, "again.png").bytes == normal.bytes);
}

}  // namespace
}  // namespace gravetap::app
