// The shop window played by taps on the whole game: tabs, buying from a tab, the tab it opens on,
// the gasoline list, and what each kind of offer says.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/localisation/Localisation.h"
#include "game/config/UpgradeBalanceData.h"
#include "game/progression/UpgradeInfo.h"
#include "game/progression/UpgradeManager.h"
#include "game/ui/WindowsManager.h"
#include "game/windows/UpgradeOfferTexts.h"
#include "game/windows/UpgradesWindow.h"
#include "tests/windows/WindowDrive.h"

namespace gravetap::windows {
namespace {

using json = nlohmann::ordered_json;
using progression::UpgradeTab;

// Plays the shop window by taps on the whole game and checks it from two sides. The widgets, found
// by path under this prefix, tell what is shown and what can be tapped; the window's item views
// tell which offer each one holds. What they should hold is taken from the upgrade manager's own
// lists, so the tests do not depend on which offers the shipped data contains. The last two tests
// need no game: they feed made-up offers to the text builder and compare titles, descriptions and
// icons.
constexpr const char* Shop = "WindowsCanvas/UpgradesWindow/Panel/";

class UpgradesWindowTest : public ::testing::Test {
protected:
    ui::WindowsManager& Windows() { return drive.game.session.Game().GetWindowsManager(); }
    UpgradesWindow& Window() { return *Windows().GetWindow<UpgradesWindow>(); }
    const progression::UpgradeManager& ShopLogic() { return drive.game.session.Game().GetUpgradeManager(); }
    // Reads the flag from the widget's dump, with the path given relative to the shop's panel.
    bool Active(const std::string& path) {
        return drive.Widget(std::string(Shop) + path)["active"].get<bool>();
    }

    tests::WindowDrive drive;
};

TEST_F(UpgradesWindowTest, OpensOnTheActualTabAndSwitchesTabsByTapping) {
    drive.Start();
    drive.Open("UpgradesWindow");
    EXPECT_TRUE(Active("ActualContainer"));
    EXPECT_FALSE(Active("OtherContainer"));
    // The manager's list is the measure: each offer in it must sit in the view of the same index.
    // Views beyond the list are not looked at here.
    const auto actual = ShopLogic().GetActualUpgrades();
    for (std::size_t index = 0; index < actual.size(); ++index) {
        EXPECT_EQ(Window().ActualItems()[index]->Offer(), actual[index]) << "actual view " << index;
    }

    drive.Click(std::string(Shop) + "TabRow/Tabs/Gold");
    EXPECT_FALSE(Active("ActualContainer"));
    EXPECT_TRUE(Active("OtherContainer"));
    const auto* gold = ShopLogic().FindList(shared::ResourceType::Gold);
    ASSERT_NE(gold, nullptr);
    const progression::UpgradeInfo* firstVisible = nullptr;
    for (const progression::UpgradeInfo* offer : *gold) {
        // The null check keeps the first match while the loop runs on. Hidden offers are passed
        // over because the gold tab leaves them out, so its first view need not hold the first
        // entry of the list.
        if (offer->IsVisible() && firstVisible == nullptr) {
            firstVisible = offer;
        }
    }
    ASSERT_NE(firstVisible, nullptr);
    EXPECT_EQ(Window().OtherItems()[0]->Offer(), firstVisible) << "the gold tab lists the visible offers";
}

TEST_F(UpgradesWindowTest, ClosingAlwaysReopensOnTheActualTab) {
    drive.Start();
    // Goes through the manager rather than a plain opening, because only this way can the starting
    // tab be given.
    Windows().ShowWindow<UpgradesWindow>(UpgradeTab::Medals);
    drive.Advance(0.5);
    EXPECT_TRUE(Active("OtherContainer")) << "opened on the tab it was given";
    drive.Click(std::string(Shop) + "CloseButton");
    drive.Advance(0.5);
    EXPECT_FALSE(drive.IsOpen("UpgradesWindow"));
    // Checked while the window is closed, which shows that the tab is reset on closing and not by
    // the next opening.
    EXPECT_EQ(Window().OnShowTab(), UpgradeTab::Actual);
    drive.Open("UpgradesWindow");
    EXPECT_TRUE(Active("ActualContainer"));
}

TEST_F(UpgradesWindowTest, BuyingFromTheGoldTabPaysAndRefillsTheViews) {
    drive.Start();
    drive.SetGold(bignum::InfInt("1000000000000"));
    drive.Open("UpgradesWindow");
    drive.Click(std::string(Shop) + "TabRow/Tabs/Gold");
    const progression::UpgradeInfo* first = Window().OtherItems()[0]->Offer();
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(first->Price().has_value());
    // Worked out before the tap, because the purchase may change the price of this very offer.
    const bignum::InfInt expected = bignum::InfInt("1000000000000") - *first->Price();
    // Copied for the same reason as the price: the check after the purchase needs the offer as it
    // was.
    const int boughtId = first->Data().Id;

    drive.Click(std::string(Shop) + "OtherContainer/Item0/PriceButton");
    EXPECT_EQ(drive.Gold(), expected.ToFullString());
    const progression::UpgradeInfo* now = Window().OtherItems()[0]->Offer();
    ASSERT_NE(now, nullptr) << "the view shows the next offer";
    // Either outcome is right: another offer has moved up, or the same one stays with a new price.
    // Only the same offer at the same price means that the view was not refilled.
    EXPECT_TRUE(now->Data().Id != boughtId || now->Price() != first->Price());
    const auto actual = ShopLogic().GetActualUpgrades();
    EXPECT_EQ(Window().ActualItems()[0]->Offer(), actual[0]) << "the actual tab follows the purchase";
    // The label shows the short form of the number, while the check of the gold above compares all
    // its digits.
    EXPECT_EQ(drive.Widget(std::string(Shop) + "GoldText")["text"], expected.ToString());
}

TEST_F(UpgradesWindowTest, AnOfferThatCannotBePaidIsGreyAndATapBuysNothing) {
    drive.Start();
    drive.SetGold(bignum::InfInt(0));
    drive.Open("UpgradesWindow");
    drive.Click(std::string(Shop) + "TabRow/Tabs/Gold");
    const json price = drive.Widget(std::string(Shop) + "OtherContainer/Item0/PriceButton");
    EXPECT_EQ(price["button"]["interactable"], false);
    const progression::UpgradeInfo* offer = Window().OtherItems()[0]->Offer();
    // This tap goes to the item itself, not to its greyed button, so it checks the other place
    // where a purchase could start.
    drive.Click(std::string(Shop) + "OtherContainer/Item0");
    EXPECT_EQ(drive.Gold(), "0");
    EXPECT_EQ(Window().OtherItems()[0]->Offer(), offer);

    // Exactly the price, the smallest sum that must be enough. The window is not reopened, so the
    // button has to react to the change of gold alone.
    drive.SetGold(*offer->Price());
    EXPECT_EQ(drive.Widget(std::string(Shop) + "OtherContainer/Item0/PriceButton")["button"]["interactable"],
              true)
        << "the price follows the gold while the view is shown";
}

TEST_F(UpgradesWindowTest, TheGasolineTabListsEveryGasolineOfferAndHidesTheRestOfTheViews) {
    drive.Start();
    drive.Open("UpgradesWindow");
    drive.Click(std::string(Shop) + "TabRow/Tabs/Gasoline");
    const auto* gasoline = ShopLogic().FindList(shared::ResourceType::Gasoline);
    ASSERT_NE(gasoline, nullptr);
    // Goes over all the views, not over the offers: those within the list must match it index by
    // index, and those past its end must be switched off, or offers of an earlier tab could stay
    // visible. Unlike on the gold tab, hidden offers count here.
    for (std::size_t index = 0; index < Window().OtherItems().size(); ++index) {
        const UpgradeItemUI& view = *Window().OtherItems()[index];
        if (index < gasoline->size()) {
            EXPECT_EQ(view.Offer(), (*gasoline)[index]) << "view " << index << ", visible or not";
        } else {
            EXPECT_FALSE(view.IsActive()) << "view " << index;
        }
    }
}

TEST_F(UpgradesWindowTest, AnotherWindowsTabsLeaveTheShopsTabAlone) {
    drive.Start();
    drive.Open("UpgradesWindow");
    drive.Click(std::string(Shop) + "TabRow/Tabs/Gold");
    // Remembered to show later that the views were not refilled, which the state of the containers
    // alone would not tell.
    const progression::UpgradeInfo* shown = Window().OtherItems()[0]->Offer();
    // The arsenal's first tab has the index of the shop's actual tab.
    drive.Open("PuzzleWindow");
    drive.Click("WindowsCanvas/PuzzleWindow/Panel/TabRow/Tabs/BoxTab");
    EXPECT_TRUE(Active("OtherContainer"));
    EXPECT_FALSE(Active("ActualContainer"));
    EXPECT_EQ(Window().OtherItems()[0]->Offer(), shown);
}

// One offer and what its texts must be. An icon of -1 is the expected value where the builder
// picks none.
struct TextCase {
    shared::UpgradeType type;
    shared::Character target;
    shared::ResourceType currency;
    int parameter;
    const char* title;
    const char* description;
    int icon;
    bool showsKindIcon;
};

TEST(UpgradeOfferTextsTest, EachKindSaysWhatItDoes) {
    using shared::Character;
    using shared::ResourceType;
    using shared::UpgradeType;
    // Holds just the terms these cases need, so the shipped translations can change without
    // touching this test. The keys must keep their exact spelling, capitals included: the title of
    // the weapon gift box and its description differ in the letter B.
    const engine::Localisation localisation("Test", {{"Characters/Panda", "Panda"},
                                                     {"upgrades/MultiProfitGasTitle", "GasT"},
                                                     {"upgrades/MultiProfitGasDesc", "x{0}"},
                                                     {"upgrades/MultiProfitAllTitle", "AllT"},
                                                     {"upgrades/MultiProfitAllDesc", "all x{0}"},
                                                     {"upgrades/MultiProfitTitle", "OneT"},
                                                     {"upgrades/MultiProfitDesc", "{0} x{1}"},
                                                     {"upgrades/TimeTravelTitle86400", "DayT"},
                                                     {"upgrades/TimeTravelDesc86400", "a day"},
                                                     {"upgrades/UpgradeTitle", "UpT"},
                                                     {"upgrades/UpgradeDesc", "{0} better"},
                                                     {"upgrades/GiftboxSuperTitle", "SuperT"},
                                                     {"upgrades/GiftboxSuperDesc", "rare"},
                                                     {"upgrades/GiftboxWeaponTitle", "WeaponT"},
                                                     {"upgrades/GiftBoxWeaponDesc", "weapon part"}});
    // Multi-profit has three forms: gasoline for all, another currency for all, and a single
    // character, whose text takes the name and the factor, so "{0} x{1}" with Panda and 5 gives
    // "Panda x5". Time travel puts its seconds into the key, so 86400 finds the day's terms. No
    // term exists for 1234, so the title falls back to the name of the kind, the description is
    // empty and the icon is -1.
    const TextCase cases[] = {
        {UpgradeType::MultiProfit, Character::All, ResourceType::Gasoline, 3, "GasT", "x3", 0, true},
        {UpgradeType::MultiProfit, Character::All, ResourceType::Gold, 2, "AllT", "all x2", 4, true},
        {UpgradeType::MultiProfit, Character::Panda, ResourceType::Medals, 5, "OneT", "Panda x5", -1, false},
        {UpgradeType::TimeTravel, Character::All, ResourceType::Gasoline, 86400, "DayT", "a day", 8, true},
        {UpgradeType::TimeTravel, Character::All, ResourceType::Gasoline, 1234, "TimeTravel", "", -1, true},
        {UpgradeType::Upgrade, Character::Panda, ResourceType::Gold, 1, "UpT", "Panda better", 10, true},
        {UpgradeType::GiftboxSuper, Character::Hand, ResourceType::Gasoline, 1, "SuperT", "rare", 2, false},
        {UpgradeType::GiftboxWeapon, Character::Hand, ResourceType::Gold, 1, "WeaponT", "weapon part", 1,
         false},
    };
    for (const TextCase& c : cases) {
        config::UpgradeBalanceData data;
        data.UpgradeType = c.type;
        data.Character = c.target;
        data.PriceType = c.currency;
        data.Parameter = c.parameter;
        // The flag says whether the offer is locked; the next test passes true.
        const UpgradeOfferTexts texts = UpgradeOfferTexts::Of(data, false, localisation);
        // Adds the expected title to a failure message, since the checks in the loop are the same
        // for each case.
        SCOPED_TRACE(c.title);
        EXPECT_EQ(texts.title, c.title);
        EXPECT_EQ(texts.description, c.description);
        EXPECT_EQ(texts.icon, c.icon);
        EXPECT_EQ(texts.showsKindIcon, c.showsKindIcon);
    }
}

// Locking replaces the description only; the title still comes from the kind and its span, here
// 14400 seconds. No time-travel description is supplied, so the expected text can only come from
// the term for locked offers.
TEST(UpgradeOfferTextsTest, ALockedOfferSaysItIsNotAvailableYet) {
    const engine::Localisation localisation(
        "Test", {{"upgrades/TimeTravelTitle14400", "FourT"}, {"upgrades/UpgradeNotAccessable", "later"}});
    config::UpgradeBalanceData data;
    data.UpgradeType = shared::UpgradeType::TimeTravel;
    data.Parameter = 14400;
    const UpgradeOfferTexts texts = UpgradeOfferTexts::Of(data, true, localisation);
    EXPECT_EQ(texts.title, "FourT");
    EXPECT_EQ(texts.description, "later");
}

}  // namespace
}  // namespace gravetap::windows
