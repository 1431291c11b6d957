// The weapon choices played by taps on the whole game: the hire window's weapon and equipment
// through the weapon window, and the Hand's window with its double-damage video.
#include <gtest/gtest.h>

#include <string>

#include "game/boosts/TimersManager.h"
#include "game/combat/CharacterCollection.h"
#include "game/combat/HandController.h"
#include "game/config/WeaponData.h"
#include "game/progression/PuzzleItem.h"
#include "game/progression/PuzzleManager.h"
#include "game/ui/WindowsManager.h"
#include "game/windows/ChangeHandWindow.h"
#include "game/windows/ChangeWeaponWindow.h"
#include "game/windows/CharacterInfoWindow.h"
#include "tests/windows/WindowDrive.h"

namespace gravetap::windows {
namespace {

using json = nlohmann::ordered_json;

// Plays the choice of weapons and equipment by taps on the whole game. For a unit the path leads
// from the units window to the hire window and on to the weapon window, which hands the choice
// back to the hire window; the purchase then uses it. The Hand has a window of its own, where a
// tap on an item equips it at once and a watched video starts a timed boost. Items are unlocked by
// setting their level directly, and results are read both from the windows and from the fighters'
// state.
constexpr const char* Info = "WindowsCanvas/CharacterInfoWindow/Panel/";
constexpr const char* Change = "WindowsCanvas/ChangeWeaponWindow/Panel/";
constexpr const char* Hand = "WindowsCanvas/ChangeHandWindow/Panel/";

class WeaponWindowsTest : public ::testing::Test {
protected:
    ui::WindowsManager& Windows() { return drive.game.session.Game().GetWindowsManager(); }
    progression::PuzzleManager& Puzzles() { return drive.game.session.Game().GetPuzzleManager(); }
    CharacterInfoWindow& InfoWindow() { return *Windows().GetWindow<CharacterInfoWindow>(); }
    // For widgets with a button only, since the flag is read from the button's part of the dump.
    bool Interactable(const std::string& path) {
        return drive.Widget(path)["button"]["interactable"].get<bool>();
    }

    /// The Panda's hire window, opened from its units button.
    void OpenPandaHire() {
        // The game has to run before gold can be set, and the gold is set before the windows open
        // so that the hire can be paid for.
        drive.Start();
        drive.SetGold(bignum::InfInt("1000000000"));
        drive.Open("CharacterBuyWindow");
        drive.Click("WindowsCanvas/CharacterBuyWindow/Panel/Buttons/Panda");
        drive.Advance(0.5);
        // Stops the helper here if the hire window did not open; this form of check needs a
        // function that returns nothing.
        ASSERT_TRUE(drive.IsOpen("CharacterInfoWindow"));
    }

    tests::WindowDrive drive;
};

TEST_F(WeaponWindowsTest, GoingWithoutEquipmentIsAlwaysSelectableAndBlockedItemsAreNot) {
    OpenPandaHire();
    drive.Click(std::string(Info) + "ChangeEquipButton");
    drive.Advance(0.5);
    ASSERT_TRUE(drive.IsOpen("ChangeWeaponWindow"));
    EXPECT_FALSE(drive.IsOpen("CharacterInfoWindow"));
    EXPECT_FALSE(drive.IsOpen("CharacterBuyWindow")) << "the units window waits behind the hire window";
    EXPECT_TRUE(Interactable(std::string(Change) + "Slot0")) << "no equipment";
    const auto& equip = Puzzles().GetEquipPuzzles(shared::Character::Panda);
    for (std::size_t index = 0; index < equip.size(); ++index) {
        // Slot 0 stands for no equipment, so each item sits one slot further on: the item at index
        // 0 is in Slot1.
        EXPECT_EQ(Interactable(std::string(Change) + "Slot" + std::to_string(index + 1)),
                  equip[index]->Level() > shared::PuzzleLevel::Blocked)
            << equip[index]->Id();
    }
    // The slot after the last item must be switched off; with three items, that is Slot4.
    EXPECT_FALSE(drive.Widget(std::string(Change) + "Slot" + std::to_string(equip.size() + 1))["active"]);

    drive.Click(std::string(Change) + "Slot0");
    drive.Advance(0.5);
    EXPECT_TRUE(drive.IsOpen("CharacterInfoWindow"));
    EXPECT_FALSE(drive.IsOpen("ChangeWeaponWindow"));
    // Going without equipment is a real choice with an id of its own, not a null, so both are
    // checked.
    ASSERT_NE(InfoWindow().ChosenEquip(), nullptr);
    EXPECT_EQ(InfoWindow().ChosenEquip()->Id(), progression::PuzzleManager::EmptyId);
}

TEST_F(WeaponWindowsTest, AChosenWeaponIsHiredWithAndLeavingWithoutChoosingKeepsIt) {
    OpenPandaHire();
    const auto& weapons = Puzzles().GetWeaponPuzzles(shared::Character::Panda);
    ASSERT_GE(weapons.size(), 2U);
    // The second weapon has left its blocked grade.
    progression::PuzzleItem& second = *weapons[1];
    second.SetLevel(shared::PuzzleLevel::Simple);

    drive.Click(std::string(Info) + "ChangeWeaponButton");
    drive.Advance(0.5);
    EXPECT_FALSE(drive.Widget(std::string(Change) + "Slot0")["active"]) << "a weapon cannot be left out";
    // Weapons keep the same shift by one although their slot 0 is hidden, so the weapon at index 1
    // is in Slot2.
    drive.Click(std::string(Change) + "Slot2");
    drive.Advance(0.5);
    ASSERT_NE(InfoWindow().ChosenWeapon(), nullptr);
    EXPECT_EQ(InfoWindow().ChosenWeapon()->id, second.Id());

    // Opens the weapon window a second time and leaves it by its close button, so the earlier
    // choice must survive a visit that chose nothing.
    drive.Click(std::string(Info) + "ChangeWeaponButton");
    drive.Advance(0.5);
    drive.Click(std::string(Change) + "CloseButton");
    drive.Advance(0.5);
    EXPECT_TRUE(drive.IsOpen("CharacterInfoWindow")) << "back to the hire window";
    EXPECT_EQ(InfoWindow().ChosenWeapon()->id, second.Id()) << "the choice stays";

    drive.Click(std::string(Info) + "BuyButton");
    drive.Advance(0.5);
    const json panda = drive.Fighter("Panda");
    EXPECT_EQ(panda["hired"], true);
    // Read from the fighter's own state, which shows that the choice went into the hire and was
    // not merely displayed.
    EXPECT_EQ(panda["weaponId"], second.Id());
}

TEST_F(WeaponWindowsTest, ClosingTheHireWindowReturnsToTheUnitsWindowAndHiresNobody) {
    OpenPandaHire();
    // Taken with the hire window already open, so any charge made by closing it would show up.
    const std::string gold = drive.Gold();
    drive.Click(std::string(Info) + "CloseButton");
    drive.Advance(0.5);
    EXPECT_TRUE(drive.IsOpen("CharacterBuyWindow"));
    EXPECT_EQ(drive.Gold(), gold);
    EXPECT_FALSE(
        drive.game.session.Game().GetCharacterCollection().IsCharacterPurchased(shared::Character::Panda));
}

TEST_F(WeaponWindowsTest, TheHandTakesUpAnUnlockedWeaponAndAWatchedVideoDoublesItsDamage) {
    drive.Start();
    const auto& items = Puzzles().GetWeaponPuzzles(shared::Character::Hand);
    ASSERT_GE(items.size(), 2U);
    // Must be done before the window opens, so that its items are shown with the new level.
    items[1]->SetLevel(shared::PuzzleLevel::Simple);
    drive.Open("ChangeHandWindow");
    EXPECT_FALSE(drive.Widget(std::string(Hand) + "TimerText")["active"]) << "no boost runs";
    for (std::size_t index = 0; index < items.size(); ++index) {
        // The Hand cannot go without a weapon, so there is no empty entry and item and puzzle
        // share the same index.
        EXPECT_EQ(Interactable(std::string(Hand) + "PuzzlesContainer/Item" + std::to_string(index)),
                  items[index]->Level() > shared::PuzzleLevel::Blocked)
            << items[index]->Id();
    }
    drive.Click(std::string(Hand) + "PuzzlesContainer/Item1");
    drive.Advance(0.5);
    EXPECT_FALSE(drive.IsOpen("ChangeHandWindow"));
    EXPECT_EQ(drive.Fighter("Hand")["weaponId"], items[1]->Id());

    // The video has to be ready before the button is tapped, and the answer can only be given once
    // the tap has asked for it.
    drive.WaitForVideo();
    drive.Open("ChangeHandWindow");
    drive.Click(std::string(Hand) + "StartButton");
    drive.Ok({{"cmd", "ad"}, {"answer", "watch"}});
    drive.Advance(0.5);
    EXPECT_TRUE(drive.game.session.Game().GetTimersManager().IsTimerActive(shared::TimerType::HandDD));
    EXPECT_FALSE(drive.IsOpen("ChangeHandWindow"));

    drive.Open("ChangeHandWindow");
    EXPECT_TRUE(drive.Widget(std::string(Hand) + "TimerText")["active"]) << "the boost's time left";
    const std::string left = drive.Widget(std::string(Hand) + "TimerText")["text"];
    // Longer than one second, so a countdown shown in whole seconds has to change at least once.
    drive.Advance(1.5);
    EXPECT_NE(drive.Widget(std::string(Hand) + "TimerText")["text"], left);
}

}  // namespace
}  // namespace gravetap::windows
