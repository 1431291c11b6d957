// The arsenal played by taps on the whole game: the box tab, opening a box and its reveal, the
// pages of items, and which piece of a picture a part is.
#include <gtest/gtest.h>

#include <string>

#include "engine/localisation/Localisation.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "game/progression/OpenedBox.h"
#include "game/progression/PuzzleItem.h"
#include "game/progression/PuzzleManager.h"
#include "game/ui/SpriteConfigAsset.h"
#include "game/ui/WindowsManager.h"
#include "game/windows/PuzzlePiece.h"
#include "game/windows/PuzzleWindow.h"
#include "game/windows/WindowSprites.h"
#include "tests/windows/WindowDrive.h"

namespace gravetap::windows {
namespace {

using json = nlohmann::ordered_json;
using shared::PuzzleLevel;

// Checks the arsenal window from three sides. Some tests tap through tabs and boxes on the whole
// game and read widgets by path; others hand PlayReveal a ready-made OpenedBox, or add parts to an
// item before the window opens, to fix a case that a real box may or may not give. The piece
// arithmetic is tested on its own, without a game. Puzzles() is the game's own manager, so a
// change made through it is one the window has to show.
constexpr const char* Arsenal = "WindowsCanvas/PuzzleWindow/Panel/";

class PuzzleWindowTest : public ::testing::Test {
protected:
    progression::PuzzleManager& Puzzles() { return drive.game.session.Game().GetPuzzleManager(); }
    PuzzleWindow& Window() {
        return *drive.game.session.Game().GetWindowsManager().GetWindow<PuzzleWindow>();
    }
    json Widget(const std::string& path) { return drive.Widget(std::string(Arsenal) + path); }
    // Looked up in the game's sprite config, so the expected colours follow the authored ones
    // instead of repeating them.
    glm::vec4 GradeColour(PuzzleLevel level) {
        return WindowSprites::GradeColour(drive.game.session.Game().GetSpriteConfig(), level);
    }

    /// Opens every box there is, so that the tab starts empty.
    void EmptyBoxes() {
        // Ends because each OpenBox uses up one box. The opened boxes still give their parts or
        // gasoline, so a test that compares the collection must take its first reading after this.
        while (Puzzles().GetBoxCount() > 0) {
            static_cast<void>(Puzzles().OpenBox());
        }
    }

    tests::WindowDrive drive;
};

TEST_F(PuzzleWindowTest, OpensOnTheWeaponPagesWithEachAnimalsItems) {
    drive.Start();
    drive.Open("PuzzleWindow");
    EXPECT_TRUE(Widget("Pages")["active"]);
    EXPECT_FALSE(Widget("BoxTab")["active"]);
    const auto& pandaWeapons = Puzzles().GetWeaponPuzzles(shared::Character::Panda);
    ASSERT_FALSE(pandaWeapons.empty());
    const engine::Localisation& terms = drive.game.session.Game().GetLocalisation();
    EXPECT_EQ(Widget("Pages/Page0/Item0/Caption")["text"],
              terms.GetTerm("Items/" + pandaWeapons[0]->Id()) + " · " + terms.GetTerm("Grades/Simple"))
        << "the first page is the Panda's, its first weapon named in the current language";

    drive.Click(std::string(Arsenal) + "TabRow/Tabs/EquipTab");
    const auto& pandaEquip = Puzzles().GetEquipPuzzles(shared::Character::Panda);
    ASSERT_FALSE(pandaEquip.empty());
    // rfind from position 0 can match only at the very start, so this asks whether the caption
    // begins with the item's name and leaves the rest open.
    EXPECT_EQ(Widget("Pages/Page0/Item0/Caption")["text"].get<std::string>().rfind(
                  terms.GetTerm("Items/" + pandaEquip[0]->Id()), 0),
              0U);
}

TEST_F(PuzzleWindowTest, WithoutBoxesTheOpenButtonIsOffAndTheCountHidden) {
    drive.Start();
    EmptyBoxes();
    drive.Open("PuzzleWindow");
    drive.Click(std::string(Arsenal) + "TabRow/Tabs/BoxTab");
    EXPECT_EQ(Widget("BoxTab/BoxOpenButton")["button"]["interactable"], false);
    EXPECT_FALSE(Widget("BoxTab/BoxCountText")["active"]);

    // Added while the tab is already showing, with no further tap: the button and the count have
    // to follow the manager by themselves. From zero boxes, two more read x2.
    Puzzles().AddBox(shared::UpgradeType::Giftbox, 2);
    EXPECT_EQ(Widget("BoxTab/BoxOpenButton")["button"]["interactable"], true)
        << "the tab follows the box count";
    EXPECT_EQ(Widget("BoxTab/BoxCountText")["text"], "x2");
}

TEST_F(PuzzleWindowTest, TheOpenButtonOpensABoxAndTheRevealPopsInAndFades) {
    drive.Start();
    EmptyBoxes();
    // Exactly one box, so a single tap must bring the count to 0 and hide its text.
    Puzzles().AddBox(shared::UpgradeType::Giftbox, 1);
    drive.Open("PuzzleWindow");
    drive.Click(std::string(Arsenal) + "TabRow/Tabs/BoxTab");
    const json before = drive.State()["collection"];

    drive.Click(std::string(Arsenal) + "BoxTab/BoxOpenButton");
    EXPECT_EQ(Puzzles().GetBoxCount(), 0);
    EXPECT_NE(drive.State()["collection"]["items"], before["items"]) << "the box gave a part or gasoline";
    EXPECT_TRUE(Widget("BoxContentView")["active"]);
    EXPECT_FALSE(Widget("BoxTab/BoxCountText")["active"]);
    // The box may hold a new part or a duplicate, so the test accepts both and requires only that
    // one of the two views shows and the other does not.
    const bool duplicate = Window().Reveal().Gasoline().ActiveSelf();
    EXPECT_NE(duplicate, Window().Reveal().Puzzle().ActiveSelf()) << "either the gasoline or the part";

    drive.Advance(3.0);
    EXPECT_FALSE(Widget("BoxContentView")["active"]) << "gone after the fade";
}

TEST_F(PuzzleWindowTest, ADuplicateShowsOnlyTheGasoline) {
    drive.Start();
    drive.Open("PuzzleWindow");
    // The result is built by hand because a real box need not give a duplicate. The part is filled
    // in as well, to show that the flag decides what appears.
    Window().PlayReveal(progression::OpenedBox{.kind = shared::UpgradeType::Giftbox,
                                               .part = progression::PuzzlePart{"HandBase", 0},
                                               .isDuplicate = true,
                                               .gasoline = 5});
    EXPECT_TRUE(Window().Reveal().Gasoline().ActiveSelf());
    EXPECT_FALSE(Window().Reveal().Puzzle().ActiveSelf());
    EXPECT_EQ(Widget("BoxContentView/Gasoline/Text")["text"], "+5");
}

TEST_F(PuzzleWindowTest, ANewPartLightsItsPieceOnTheColourOfTheGradeItCollectsToward) {
    drive.Start();
    drive.Open("PuzzleWindow");
    progression::PuzzleItem* item = Puzzles().GetPuzzle("HandFire");
    ASSERT_NE(item, nullptr);
    ASSERT_EQ(item->Level(), PuzzleLevel::Blocked);
    ASSERT_TRUE(item->AddPart(1));
    Window().PlayReveal(progression::OpenedBox{.kind = shared::UpgradeType::Giftbox,
                                               .part = progression::PuzzlePart{"HandFire", 1}});
    EXPECT_TRUE(Window().Reveal().Puzzle().ActiveSelf());
    // A blocked item collects toward Simple, the first grade, so that grade's colour is expected
    // although the item was Blocked when its part was added.
    EXPECT_EQ(Window().Reveal().BackColour(), GradeColour(PuzzleLevel::Simple));
    const PuzzlePiece& piece = Window().Reveal().Piece();
    EXPECT_FLOAT_EQ(piece.x, 0.5F) << "part 1 of four is the top right";
    EXPECT_FLOAT_EQ(piece.y, 0.5F);
}

TEST(PuzzlePieceTest, APartIsItsPieceCountedRowByRowFromTheTopLeft) {
    struct Case {
        int parts;
        int part;
        float x;
        float y;
        float size;
    };
    // The side of the grid is the square root of the parts, and y is measured from the bottom. For
    // part 7 of 16 the side is 4, the column 7 % 4 = 3 and the row 7 / 4 = 1 from the top, giving
    // x = 3/4, y = (4 - 1 - 1)/4 = 0.5 and a size of 1/4. With no parts the piece is the whole
    // picture.
    const Case cases[] = {
        {9, 0, 0.0F, 2.0F / 3.0F, 1.0F / 3.0F},
        {9, 4, 1.0F / 3.0F, 1.0F / 3.0F, 1.0F / 3.0F},
        {9, 8, 2.0F / 3.0F, 0.0F, 1.0F / 3.0F},
        {4, 2, 0.0F, 0.0F, 0.5F},
        {16, 7, 0.75F, 0.5F, 0.25F},
        {0, 0, 0.0F, 0.0F, 1.0F},
    };
    for (const Case& c : cases) {
        // Names the failing row, as all of them share the same four checks.
        SCOPED_TRACE(std::to_string(c.part) + " of " + std::to_string(c.parts));
        const PuzzlePiece piece = PuzzlePiece::Of(c.parts, c.part);
        EXPECT_FLOAT_EQ(piece.x, c.x);
        EXPECT_FLOAT_EQ(piece.y, c.y);
        EXPECT_FLOAT_EQ(piece.width, c.size);
        EXPECT_FLOAT_EQ(piece.height, c.size);
    }
}

TEST_F(PuzzleWindowTest, ABlockedItemShowsCoversOverThePartsItLacks) {
    drive.Start();
    progression::PuzzleItem* item =
        Puzzles().GetPuzzle(Puzzles().GetWeaponPuzzles(shared::Character::Panda)[1]->Id());
    ASSERT_EQ(item->Level(), PuzzleLevel::Blocked);
    ASSERT_TRUE(item->AddPart(2));
    drive.Open("PuzzleWindow");
    const PuzzleItemView& view = Window().Page(0).Item(1);
    EXPECT_EQ(view.GridSize(), 4);
    for (int part = 0; part < 4; ++part) {
        // Part 2 is the only one held, so its cover alone is off.
        EXPECT_EQ(view.Cover(part).ActiveSelf(), part != 2) << "cover " << part;
        // Compared as vec3, which leaves alpha out of the check.
        EXPECT_EQ(glm::vec3(view.Part(part).Colour()), glm::vec3(GradeColour(PuzzleLevel::Simple)));
    }
    EXPECT_FALSE(Widget("Pages/Page0/Item1/Description")["active"]) << "a blocked item says nothing yet";
}

}  // namespace
}  // namespace gravetap::windows
