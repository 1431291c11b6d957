// The drawn pictures: every sprite the shipped configuration names has a picture, pictures differ
// where the game tells things apart, a grey price is grey, a collection picture's parts put
// together give the picture, and an image with a sprite draws it tinted while a look adds its
// outline around text.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "app/ShippedData.h"
#include "app/map/BattlefieldMap.h"
#include "app/render/FontLibrary.h"
#include "app/render/GameRenderer.h"
#include "app/render/SdlLibraries.h"
#include "app/render/SoftwareCanvas.h"
#include "app/render/SpriteAtlas.h"
#include "app/render/SpritePictures.h"
#include "engine/render/MeshRegistry.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasStack.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "game/config/CharacterConfigAsset.h"
#include "game/ui/FontsConfigAsset.h"
#include "game/ui/KindPalettes.h"
#include "game/ui/SpriteConfigAsset.h"
#include "tests/app/HeadlessGame.h"
#include "tests/app/UiCanvasRig.h"
#include "tests/support/LogCapture.h"

namespace gravetap::app {
namespace {

std::filesystem::path ConfigFolder() { return ShippedDataDir() / "config"; }

// Both assets are loaded on the first call and kept until the program ends, so the returned
// reference stays valid for every test. The characters come first because loading the sprites
// takes them.
const ui::SpriteConfigAsset& Sprites() {
    static const config::CharacterConfigAsset characters = config::CharacterConfigAsset::Load(ConfigFolder());
    static const ui::SpriteConfigAsset sprites = ui::SpriteConfigAsset::Load(ConfigFolder(), characters);
    return sprites;
}

// A name without a picture gives an empty vector, which callers use to tell a missing picture from
// a transparent one. A painted one holds four bytes per pixel.
std::vector<std::uint8_t> PixelsOf(std::string_view name) {
    const std::optional<SpritePainter> picture = SpritePictures::Paint(name);
    return picture ? picture->Pixels() : std::vector<std::uint8_t>{};
}

/// Pixels that are not fully transparent.
int Covered(const std::vector<std::uint8_t>& pixels) {
    int covered = 0;
    // Alpha is the last of a pixel's four bytes, so the bytes looked at are 3, 7, 11 and so on.
    for (std::size_t i = 3; i < pixels.size(); i += 4) {
        covered += pixels[i] > 0 ? 1 : 0;
    }
    return covered;
}

TEST(SpritePictures, EveryConfiguredSpriteHasAVisiblePicture) {
    const std::vector<std::string> names = Sprites().AllSpriteNames();
    // Keeps the loop below from passing on a list that loaded empty or nearly so.
    ASSERT_GT(names.size(), 100U);
    for (const std::string& name : names) {
        const std::vector<std::uint8_t> pixels = PixelsOf(name);
        ASSERT_FALSE(pixels.empty()) << name;
        EXPECT_GT(Covered(pixels), 500) << name << ": covers a fair part of its square";
    }
    // Each name misses in its own way. The vest is an "equip" picture, not a "tool"; parts count
    // from 0, so 9of9 is one past the last; and 8 parts make no square grid as 4 and 9 do.
    for (const char* unknown : {"", "nothing/Here", "ui/unknown", "puzzle/weapon/", "puzzle/tool/PandaVest",
                                "puzzle/weapon/PandaShockgun/part/9of9", "puzzle/weapon/PandaShockgun/part/1of8"}) {
        EXPECT_FALSE(SpritePictures::Paint(unknown)) << unknown;
    }
}

TEST(SpritePictures, PicturesThatStandForDifferentThingsDiffer) {
    const std::vector<std::vector<std::string>> groups{
        {"damage/Acid", "damage/Armor", "damage/Basic", "damage/Electro", "damage/Fire"},
        {"wave/Acid", "wave/Armor", "wave/Basic", "wave/Electro", "wave/Fire"},
        {"portrait/Hand", "portrait/Panda", "portrait/Kitty", "portrait/Lizard", "portrait/Racoon", "portrait/Pig",
         "portrait/Hedgehog", "portrait/Squirrel", "portrait/Mole", "portrait/Tankist", "portrait/Tank"},
        {"price/Gold", "price/Medals", "price/Gasoline", "price/Box", "price/SuperBox"},
    };
    for (const std::vector<std::string>& group : groups) {
        std::set<std::string> distinct;
        for (const std::string& name : group) {
            const std::vector<std::uint8_t> pixels = PixelsOf(name);
            // The whole pixel data becomes one string in a set, so two equal pictures fall
            // together and the set ends up smaller than the group. Pictures are compared only
            // within their group.
            distinct.emplace(pixels.begin(), pixels.end());
        }
        EXPECT_EQ(distinct.size(), group.size()) << group.front();
    }
}

/// The white pixels of the picture's top-left corner, where a kind's marker stands, as a mask.
std::vector<bool> CornerMask(const SpritePainter& picture) {
    // The corner is 28 % of the side, rounded down: a picture 100 pixels wide gives 28. A wider
    // corner would take in white that does not belong to the marker.
    const int corner = picture.Size() * 7 / 25;  // short of the zombie face's eye
    std::vector<bool> mask;
    for (int y = 0; y < corner; ++y) {
        for (int x = 0; x < corner; ++x) {
            const std::size_t at = static_cast<std::size_t>((y * picture.Size() + x) * 4);
            const auto& pixels = picture.Pixels();
            // All four channels must be above 230, so a pixel counts only when it is nearly white
            // and nearly opaque; a marker's half-transparent edge does not.
            mask.push_back(pixels[at] > 230 && pixels[at + 1] > 230 && pixels[at + 2] > 230 && pixels[at + 3] > 230);
        }
    }
    return mask;
}

TEST(SpritePictures, TheSafePaletteMarksEveryKindWithAShapeOfItsOwnAndItsColour) {
    const ui::KindPalettes palettes = ui::KindPalettes::Load(ConfigFolder());
    const ui::KindPalette& safe = palettes.Get(save::Palette::ColourBlindSafe);
    const ui::KindPalette& standard = palettes.Get(save::Palette::Standard);
    for (const char* group : {"damage/", "wave/"}) {
        std::set<std::vector<bool>> shapes;
        for (const std::string_view kind : ui::KindPalette::Kinds) {
            const std::string name = group + std::string(kind);
            SCOPED_TRACE(name);
            // The same name is painted under both palettes, so a difference in the corner comes
            // from the palette alone.
            const std::optional<SpritePainter> plain = SpritePictures::Paint(name, &standard);
            const std::optional<SpritePainter> marked = SpritePictures::Paint(name, &safe);
            ASSERT_TRUE(plain && marked);
            const std::vector<bool> mask = CornerMask(*marked);
            EXPECT_GT(std::count(mask.begin(), mask.end(), true), 30) << "a white marker stands in the corner";
            const std::vector<bool> plainMask = CornerMask(*plain);
            // With no white in the plain corner, what the mask of the marked picture holds is the
            // marker and not part of the picture beneath.
            EXPECT_EQ(std::count(plainMask.begin(), plainMask.end(), true), 0)
                << "the standard palette keeps the plain picture";
            // Masks are compared pixel by pixel, so two kinds with the same marker in the same
            // place would leave the set one short.
            shapes.insert(mask);
            // The kind's colour from the palette file fills the picture somewhere.
            const glm::vec3 colour = safe.Find(kind)->colour;
            const auto& pixels = marked->Pixels();
            bool found = false;
            // Pixels are read four bytes at a time and the search ends at the first match. Alpha
            // is not looked at.
            for (std::size_t at = 0; at + 3 < pixels.size() && !found; at += 4) {
                const auto near = [&](std::size_t channel, float wanted) {
                    // Palette colours run from 0 to 1 and pixels from 0 to 255, so rounding needs
                    // some room: 0.5 becomes 127.5 and matches bytes 126 to 129.
                    return std::abs(static_cast<float>(pixels[at + channel]) - wanted * 255.0F) < 2.0F;
                };
                found = near(0, colour.r) && near(1, colour.g) && near(2, colour.b);
            }
            EXPECT_TRUE(found);
        }
        EXPECT_EQ(shapes.size(), ui::KindPalette::Kinds.size()) << group << ": one shape per kind";
    }
}

TEST(SpritePictures, AGreyPriceIsGreyAndPartsMakeTheWhole) {
    const std::vector<std::uint8_t> grey = PixelsOf("price/Gold/gray");
    for (std::size_t i = 0; i < grey.size(); i += 4) {
        ASSERT_EQ(grey[i], grey[i + 1]);
        ASSERT_EQ(grey[i + 1], grey[i + 2]);
    }
    // Greying may change a pixel's colour but not whether it is seen, so both pictures cover the
    // same number of pixels.
    EXPECT_EQ(Covered(grey), Covered(PixelsOf("price/Gold")));

    const std::optional<SpritePainter> whole = SpritePictures::Paint("puzzle/equip/PandaVest");
    ASSERT_TRUE(whole);
    const int size = whole->Size();
    // The top left pixel of part 4 of 9 (the centre) is the whole picture's pixel a third in.
    const std::vector<std::uint8_t> centre = PixelsOf("puzzle/equip/PandaVest/part/4of9");
    // Nine parts form a 3 by 3 grid numbered row by row from 0, so part 4 is row 1, column 1. In a
    // picture 96 wide its first pixel is 32 * 96 + 32 = 3104 of the whole, at byte 12416.
    for (int channel = 0; channel < 4; ++channel) {
        EXPECT_EQ(centre[static_cast<std::size_t>(channel)],
                  whole->Pixels()[static_cast<std::size_t>(((size / 3) * size + size / 3) * 4 + channel)]);
    }
    // In a 2 by 2 split, parts 0 and 3 are opposite corners; equal pixels would mean the part
    // number is ignored.
    EXPECT_NE(PixelsOf("puzzle/equip/PandaVest/part/0of4"), PixelsOf("puzzle/equip/PandaVest/part/3of4"));
}

// Adds the shipped font looks to the canvas rig. The renderer does not have them yet: each test
// calls SetVisuals before it draws.
class SpriteDrawing : public tests::UiCanvasRig {
protected:
    engine::SceneObject& Widget(const char* name, glm::vec2 size) { return AddWidget(name, *root, size); }

    ui::FontsConfigAsset looks = ui::FontsConfigAsset::Load(ConfigFolder());
};

TEST_F(SpriteDrawing, AnImageDrawsItsSpriteTintedAndAnUnknownOneItsColour) {
    renderer.SetVisuals(Sprites(), looks);
    // Counted before the first Draw, so the pictures are there from SetVisuals on and not made
    // when first needed.
    EXPECT_EQ(renderer.Atlas().Count(), Sprites().AllSpriteNames().size()) << "made at start";
    // The widget is 100 by 100, so pixel 50, 50 is the coin's middle, while 1, 1 lies inside the
    // widget but outside the round coin.
    auto& coin = Widget("Coin", {100.0F, 100.0F}).AddComponent<engine::Image>();
    coin.SetSpriteName("price/Gold");
    Draw();
    const SDL_Color centre = canvas.PixelAt(50, 50);
    const SDL_Color corner = canvas.PixelAt(1, 1);
    EXPECT_GT(centre.r, 100);
    EXPECT_EQ(corner.r, 0) << "outside the coin the black shows";

    coin.SetColour({0.0F, 1.0F, 0.0F, 1.0F});
    Draw();
    // The tint multiplies each channel: red times 0 is gone, while green times 1 keeps the
    // picture's own value.
    EXPECT_EQ(canvas.PixelAt(50, 50).r, 0) << "tinted";
    EXPECT_GT(canvas.PixelAt(50, 50).g, 50);

    // The capture has to stand before the first Draw with the unknown name, or the error would be
    // logged unseen.
    tests::LogCapture log(spdlog::level::err);
    coin.SetSpriteName("nothing/Here");
    coin.SetColour({1.0F, 0.0F, 0.0F, 1.0F});
    Draw();
    // The second frame shows that an unknown name is remembered: the count below rises by one, not
    // by one per frame.
    Draw();
    // This pixel was black while the coin was drawn. It is red now because the rectangle fills the
    // widget to its corners.
    EXPECT_EQ(canvas.PixelAt(1, 1).r, 255) << "a plain rectangle";
    EXPECT_EQ(renderer.Atlas().Count(), Sprites().AllSpriteNames().size() + 1);
    EXPECT_NE(log.Text().find("no picture is named \"nothing/Here\""), std::string::npos);
}

TEST_F(SpriteDrawing, ALooksOutlineRingsTheText) {
    renderer.SetVisuals(Sprites(), looks);
    engine::SceneObject& widget = Widget("Text", {100.0F, 60.0F});
    auto& label = widget.AddComponent<engine::TextLabel>();
    label.SetFontName("DejaVuSans-Bold");
    label.SetFontSize(40.0F);
    label.SetText("I");
    label.SetColour({1.0F, 1.0F, 1.0F, 1.0F});
    auto darkCount = [this] {
        int dark = 0;
        for (int y = 20; y < 80; ++y) {
            for (int x = 0; x < Size; ++x) {
                const SDL_Color pixel = canvas.PixelAt(x, y);
                // Counts pixels between the black background and the white glyph. The glyph's
                // smoothed edges fall in this range too, so the count without an outline is not
                // taken to be zero.
                dark += (pixel.r > 10 && pixel.r < 80) ? 1 : 0;
            }
        }
        return dark;
    };
    Draw();
    // Measured before the look is set, as the baseline. Font, size, text and colour then stay the
    // same, so the extra dark pixels can only come from the material.
    const int plain = darkCount();
    label.SetMaterialName(looks.GetMaterial("DejaVuSans-Bold", ui::FontMaterialType::WhiteAndOutline).name);
    Draw();
    EXPECT_GT(darkCount(), plain + 20) << "an outline of the look's dark colour around the glyph";
}

}  // namespace
}  // namespace gravetap::app
