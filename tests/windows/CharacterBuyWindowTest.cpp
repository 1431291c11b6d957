// The units window, the hire window and the weapon window, played with a finger through the
// automation runner on the whole game: hiring, levelling by taps and by holding, and the limits the
// gold sets.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Transform.h"
#include "game/combat/CharController.h"
#include "game/combat/CharModel.h"
#include "game/combat/CharacterCollection.h"
#include "game/combat/HandController.h"
#include "game/config/CharacterBalanceData.h"
#include "game/config/GameConfig.h"
#include "game/ui/WindowsManager.h"
#include "game/windows/CharacterBuyWindow.h"
#include "game/windows/CharacterInfoWindow.h"
#include "tests/windows/WindowDrive.h"

namespace gravetap::windows {
namespace {

using json = nlohmann::ordered_json;
using shared::Character;

// Plays hiring and levelling through a WindowDrive, which clicks or presses widgets by path and
// steps the game's time. The tests start the drive, set the gold to an amount chosen around a
// price, open the units window and act on a row of its list. Results are read back both from the
// widgets and from the roster and gold behind them, so a window that shows the right thing without
// buying it fails, and the reverse too. Prices and delays come from the game's own data, so
// rebalancing does not call for new numbers here.
constexpr const char* Units = "WindowsCanvas/CharacterBuyWindow/Panel/Buttons/";
// Both prefixes end in a slash, so a widget's name is simply appended.
constexpr const char* Info = "WindowsCanvas/CharacterInfoWindow/Panel/";

class CharacterBuyWindowTest : public ::testing::Test {
protected:
    combat::CharacterCollection& Roster() { return drive.game.session.Game().GetCharacterCollection(); }
    const config::GameConfig& Config() { return drive.game.session.Game().GetGameConfig(); }
    CharacterBuyWindow& Window() {
        return *drive.game.session.Game().GetWindowsManager().GetWindow<CharacterBuyWindow>();
    }
    // Throws when there is no such button, because it returns a reference and has no null to give
    // back; gtest reports the exception as a failure of the test.
    const CharacterBuyButton& Button(Character character) {
        for (const auto& button : Window().Buttons()) {
            if (button->Character() == character) {
                return *button;
            }
        }
        throw std::logic_error("no button");
    }
    int HandLevel() { return Roster().Hand().Model().Level(); }
    // The unhired Panda already has its entry in the roster, so its price can be read before the
    // purchase.
    const bignum::InfInt& PandaHirePrice() {
        return Roster().Find(Character::Panda)->Model().Data()->HirePrice();
    }

    /// The prices of the Hand's next `count` levels, bought in a game of its own.
    static std::vector<bignum::InfInt> NextHandPrices(int count) {
        tests::WindowDrive other;
        other.Start();
        combat::CharacterCollection& roster = other.game.session.Game().GetCharacterCollection();
        std::vector<bignum::InfInt> prices;
        for (int level = 0; level < count; ++level) {
            // The price is stored before the upgrade, since the next level has a price of its own.
            prices.emplace_back(roster.Hand().Model().UpgradePrice());
            roster.UpgradeCharacter(Character::Hand);
        }
        return prices;
    }

    tests::WindowDrive drive;
};

// Gold equal to the price is enough, so the limit is inclusive. The Panda's row shows BuyInfo
// before the hire and UpgradeInfo after it.
TEST_F(CharacterBuyWindowTest, ExactlyTheHirePriceHiresThroughTheHireWindowAndLeavesNoGold) {
    drive.Start();
    drive.SetGold(bignum::InfInt(PandaHirePrice()));
    drive.Open("CharacterBuyWindow");
    EXPECT_TRUE(drive.Widget(std::string(Units) + "Panda/BuyInfo")["active"]);
    EXPECT_TRUE(drive.Widget("WindowsCanvas/CharacterBuyWindow/Panel/Pictures/Panda")["active"])
        << "an unhired animal's picture stands beside the list";

    drive.Click(std::string(Units) + "Panda");
    // Gives the units window time to make way for the hire window before both are checked.
    drive.Advance(0.5);
    EXPECT_TRUE(drive.IsOpen("CharacterInfoWindow"));
    EXPECT_FALSE(drive.IsOpen("CharacterBuyWindow"));
    EXPECT_TRUE(drive.Widget(std::string(Info) + "Characters/Panda")["active"]);
    EXPECT_FALSE(drive.Widget(std::string(Info) + "Characters/Kitty")["active"]);

    drive.Click(std::string(Info) + "BuyButton");
    drive.Advance(0.5);
    EXPECT_TRUE(Roster().IsCharacterPurchased(Character::Panda));
    EXPECT_EQ(drive.Gold(), "0");
    EXPECT_TRUE(drive.IsOpen("CharacterBuyWindow")) << "the units window comes back";
    EXPECT_FALSE(drive.IsOpen("CharacterInfoWindow"));
    EXPECT_TRUE(drive.Widget(std::string(Units) + "Panda/UpgradeInfo")["active"]);
    EXPECT_FALSE(drive.Widget("WindowsCanvas/CharacterBuyWindow/Panel/Pictures/Panda")["active"]);
}

// One coin below the price, the other side of the limit from the test above, tried first on a hire
// and then on a level.
TEST_F(CharacterBuyWindowTest, TooLittleGoldNeitherHiresNorLevelsNorSqueezes) {
    drive.Start();
    drive.SetGold(bignum::InfInt(PandaHirePrice()) - bignum::InfInt(1));
    drive.Open("CharacterBuyWindow");
    drive.Click(std::string(Units) + "Panda");
    drive.Advance(0.5);
    EXPECT_FALSE(drive.IsOpen("CharacterInfoWindow"));

    drive.SetGold(bignum::InfInt(Roster().Hand().Model().UpgradePrice()) - bignum::InfInt(1));
    const std::string goldBefore = drive.Gold();
    const int levelBefore = HandLevel();
    drive.Press(std::string(Units) + "Hand");
    drive.Advance(1.0);
    EXPECT_EQ(HandLevel(), levelBefore);
    EXPECT_EQ(drive.Gold(), goldBefore);
    // Compared exactly, since the scale should not have been touched at all; after an animation
    // the tests use EXPECT_FLOAT_EQ.
    EXPECT_EQ(Button(Character::Hand).GetTransform().LocalScale().x, 1.0F) << "no squeeze without the gold";
    EXPECT_FALSE(Button(Character::Hand).IsAutoUpgrading());
    drive.Release();
}

TEST_F(CharacterBuyWindowTest, HoldingBuysOneLevelAtOnceThenOneAfterTheStartDelayAndOnePerDelay) {
    drive.Start();
    // Far more than the levels below cost, so that only time limits the buying.
    drive.SetGold(bignum::InfInt("1000000000000000000000000"));
    drive.Open("CharacterBuyWindow");
    const float startDelay = Config().charUpgrades.autoUpgradeStartDelay;
    const float delay = Config().charUpgrades.delay;
    // With these proportions, a hold that repeated at the short delay right from the press would
    // show an extra level in the check just before the start delay.
    ASSERT_GT(startDelay, 2 * delay) << "the authored timing the checks below assume";
    const int start = HandLevel();

    drive.Press(std::string(Units) + "Hand");
    drive.Steps(1);
    EXPECT_EQ(HandLevel(), start + 1) << "the press buys at once";
    drive.Advance(startDelay - 0.05);
    EXPECT_EQ(HandLevel(), start + 1) << "nothing more before the start delay";
    // Now about 0.05 s past the start delay: -0.05 + 0.1.
    drive.Advance(0.1);
    EXPECT_EQ(HandLevel(), start + 2) << "one at the start delay";
    drive.Advance(3 * delay);
    // One at the press, one at the start delay and three for the three delays make five.
    EXPECT_EQ(HandLevel(), start + 5) << "then one per delay";
    EXPECT_FLOAT_EQ(Button(Character::Hand).GetTransform().LocalScale().x,
                    Config().fxSettings.buttonClickScale);

    drive.Release();
    drive.Steps(1);
    // Read one frame after the release, so that only buying which goes on after the finger has
    // lifted counts against the button.
    const int released = HandLevel();
    drive.Advance(1.0);
    EXPECT_EQ(HandLevel(), released) << "lifting the finger stops the buying";
    EXPECT_FLOAT_EQ(Button(Character::Hand).GetTransform().LocalScale().x, 1.0F);
}

TEST_F(CharacterBuyWindowTest, HoldingWithGoldForThreeLevelsBuysThreeAndLetsTheButtonGo) {
    // Taken from a separate game, so this one still has all three levels to buy.
    const std::vector<bignum::InfInt> prices = NextHandPrices(3);
    drive.Start();
    // The exact sum: the third level brings the gold to zero and the fourth cannot be paid, which
    // is what ends the hold.
    drive.SetGold(prices[0] + prices[1] + prices[2]);
    drive.Open("CharacterBuyWindow");
    const int start = HandLevel();

    drive.Press(std::string(Units) + "Hand");
    drive.Advance(3.0);
    EXPECT_EQ(HandLevel(), start + 3);
    EXPECT_EQ(drive.Gold(), "0") << "never past the gold";
    EXPECT_FALSE(Button(Character::Hand).IsAutoUpgrading()) << "the hold ends with the gold";
    EXPECT_FLOAT_EQ(Button(Character::Hand).GetTransform().LocalScale().x, 1.0F)
        << "the button scales back though the finger is still down";
    drive.Release();
}

TEST_F(CharacterBuyWindowTest, ClosingTheWindowUnderTheFingerStopsTheHold) {
    drive.Start();
    drive.SetGold(bignum::InfInt("1000000000000000000000000"));
    drive.Open("CharacterBuyWindow");
    drive.Press(std::string(Units) + "Hand");
    drive.Steps(1);
    // Hidden from code while the finger is still down, so no release can be what ends the hold.
    Window().Hide();
    // Read after the hide, so the level bought by the press is not counted.
    const int level = HandLevel();
    drive.Advance(2.0);
    EXPECT_EQ(HandLevel(), level);
    drive.Release();
}

}  // namespace
}  // namespace gravetap::windows
