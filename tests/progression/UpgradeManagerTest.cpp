// The upgrade shop: placement and visibility, purchases of every kind, chains of dearer copies and
// their end, access by tutorial, the save with its chains, and saves that are damaged or out of date.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "engine/files/Files.h"
#include "engine/time/TimeSpan.h"
#include "tests/progression/UpgradeShopRig.h"
#include "tests/support/LogCapture.h"

namespace gravetap::progression {
namespace {

using bignum::InfInt;
using nlohmann::json;
using shared::Character;
using shared::ResourceType;
using shared::UpgradeType;
using tests::Row;
using tests::UpgradeShopRig;

/// "id:price" per offer, with "*" for a visible one: the state of a list in one line.
std::string Describe(const UpgradeManager::OfferList& list) {
    // An offer without a big-number price is taken as a gasoline offer and printed as "gas" plus
    // its count, so a hidden gasoline offer for 6 reads "6:gas6". An empty list gives an empty
    // string.
    std::string text;
    for (const UpgradeInfo* offer : list) {
        text += text.empty() ? "" : " ";
        text += std::to_string(offer->Data().Id) + ":" +
                (offer->Price() ? offer->Price()->ToFullString() : "gas" + std::to_string(offer->PriceGasoline())) +
                (offer->IsVisible() ? "*" : "");
    }
    return text;
}

// Dereferences the list without a check, so it must not be called for Box or Unknown, which have
// no list. Asking for a list can also add copies to it, so a call here may change the shop and
// mark it dirty.
std::string Describe(UpgradeManager& shop, ResourceType priceType) { return Describe(*shop.GetUpgradesByPriceType(priceType)); }

// 1 gold Hand and 2 gold All (both repeatable), 3 gold Panda, 4 medals Panda, 5 medals All, 6 gasoline Panda,
// 7 gold box, 8 gasoline box, 9 gasoline time travel
std::vector<config::UpgradeConfigData> MixedCatalogue() {
    // The order of the rows matters: a record's id is its position counted from 1, and the tests
    // below refer to offers by these ids. Add new rows at the end, or the expected strings shift.
    return {Row(UpgradeType::MultiProfit, 2, Character::Hand, ResourceType::Gold, "100", true),
            Row(UpgradeType::Upgrade, 10, Character::All, ResourceType::Gold, "200", true),
            Row(UpgradeType::MultiProfit, 2, Character::Panda, ResourceType::Gold, "300"),
            Row(UpgradeType::SpeedUp, 2, Character::Panda, ResourceType::Medals, "4"),
            Row(UpgradeType::MultiProfit, 2, Character::All, ResourceType::Medals, "5"),
            Row(UpgradeType::MultiProfit, 2, Character::Panda, ResourceType::Gasoline, "6"),
            Row(UpgradeType::Giftbox, 1, Character::All, ResourceType::Gold, "500"),
            Row(UpgradeType::GiftboxSuper, 2, Character::All, ResourceType::Gasoline, "15"),
            Row(UpgradeType::TimeTravel, 86400, Character::All, ResourceType::Gasoline, "40")};
}

// Nobody is hired at first, so the three Panda offers (3, 4 and 6) start hidden while those for
// Hand and All are shown.
TEST(UpgradeManager, PlacesOffersByCurrencyAndShowsAllAndHandUntilAPandaIsHired) {
    UpgradeShopRig rig(MixedCatalogue());
    auto shop = rig.Start();
    // The gold box, offer 7, is missing here although it costs gold, because boxes paid in gold
    // appear only in the gift box list.
    EXPECT_EQ(Describe(*shop, ResourceType::Gold), "1:100* 2:200* 3:300");
    EXPECT_EQ(Describe(*shop, ResourceType::Medals), "4:4 5:5*");
    EXPECT_EQ(Describe(*shop, ResourceType::Gasoline), "6:gas6 8:gas15* 9:gas40*");
    EXPECT_EQ(Describe(shop->GetGiftboxUpgrades()), "7:500* 8:gas15*");
    // Compares pointers, not contents: index 1 is offer 8 in both lists, after 7 among the boxes
    // and after 6 in the gasoline list.
    EXPECT_EQ(shop->GetGiftboxUpgrades()[1], (*shop->GetUpgradesByPriceType(ResourceType::Gasoline))[1])
        << "a gasoline box is one offer in both lists";
    EXPECT_EQ(shop->GetUpgradesByPriceType(ResourceType::Box), nullptr);
    EXPECT_EQ(shop->GetUpgradesByPriceType(ResourceType::Unknown), nullptr);

    // Hiring fires the purchase signal, and the shop reacts by showing the Panda's offers for gold
    // and medals. Offer 6, for gasoline, stays hidden.
    rig.Hire(Character::Panda);
    EXPECT_EQ(Describe(*shop, ResourceType::Gold), "1:100* 2:200* 3:300*");
    EXPECT_EQ(Describe(*shop, ResourceType::Medals), "4:4* 5:5*");
    EXPECT_EQ(Describe(*shop, ResourceType::Gasoline), "6:gas6 8:gas15* 9:gas40*") << "the gasoline list is untouched";
    // Visibility is part of the save, so a hire alone has to mark the shop for writing.
    EXPECT_TRUE(shop->IsDirty());

    // Slots 0 and 1 hold the cheapest gold and medal offers. Slot 2 holds 8 and not 6, although 6
    // is cheaper, because 6 is still hidden.
    const std::array<UpgradeInfo*, 3> actual = shop->GetActualUpgrades();
    EXPECT_EQ(actual[0]->Data().Id, 1);
    EXPECT_EQ(actual[1]->Data().Id, 4);
    EXPECT_EQ(actual[2]->Data().Id, 8);
}

// Each case sells the single offer of a one-row catalogue to a player with 1000 gold and 100
// gasoline, then checks the payment, the delivery, the signals and what remains listed.
TEST(UpgradeManager, PurchasesPayApplyAndLeaveTheOfferAsItsKindWants) {
    struct Case {
        const char* name;
        config::UpgradeConfigData row;
        const char* gasolineListAfter;  ///< or the gold list for gold rows
        int appliedToRoster;
        int goldLeft;
        int gasolineLeft;
    };
    for (const Case& test : {
             // The numbers are the roster calls, the gold left and the gasoline left. Here 1000 -
             // 300 leaves 700 gold, the upgrade is applied once, and the gold list ends up empty
             // because a plain gold offer is sold once.
             Case{"gold plain offer is gone", Row(UpgradeType::MultiProfit, 2, Character::All, ResourceType::Gold, "300"), "", 1, 700, 100},
             Case{"gasoline plain offer stays at its price", Row(UpgradeType::MultiProfit, 2, Character::All, ResourceType::Gasoline, "30"),
                  "1:gas30*", 1, 1000, 70},
             Case{"gold box doubles", Row(UpgradeType::Giftbox, 3, Character::All, ResourceType::Gold, "500"), "", 0, 500, 100},
             Case{"gasoline box keeps its price", Row(UpgradeType::GiftboxWeapon, 1, Character::All, ResourceType::Gasoline, "15"),
                  "1:gas15*", 0, 1000, 85},
             Case{"time travel stays", Row(UpgradeType::TimeTravel, 86400, Character::All, ResourceType::Gasoline, "40"), "1:gas40*", 0,
                  1000, 60},
             Case{"medal-less medal offer still sells", Row(UpgradeType::MedalProc, 5, Character::All, ResourceType::Gold, "1"), "", 1,
                  999, 100},
         }) {
        SCOPED_TRACE(test.name);
        UpgradeShopRig rig({test.row});
        rig.profile.AddGold(InfInt(1000));
        rig.profile.AddGasoline(100);
        auto shop = rig.Start();
        // An offer id is a record id plus a link in that record's chain of copies. The only row is
        // record 1, and link 0 is its first offer.
        UpgradeInfo* offer = shop->FindOffer({1, 0});
        ASSERT_NE(offer, nullptr);
        EXPECT_TRUE(shop->BuyUpgrade(*offer));
        EXPECT_EQ(rig.profile.Gold(), InfInt(test.goldLeft));
        EXPECT_EQ(rig.profile.Gasoline(), test.gasolineLeft);
        // Boxes and time travel expect 0 here, since they are delivered by other subsystems and
        // must not reach the roster as well.
        EXPECT_EQ(rig.roster.appliedIds.size(), static_cast<std::size_t>(test.appliedToRoster));
        // The purchase signal and the tutorial report come once for every kind of offer, whichever
        // subsystem delivers it.
        EXPECT_EQ(rig.purchasedIds, std::vector<int>{1});
        EXPECT_EQ(rig.tutorial.reported, std::vector{shared::TutorialAction::BuyFirstUpgrade});
        EXPECT_TRUE(shop->IsDirty());
        // A gold box is checked against the gold list, where boxes never appear, so its expected
        // text is empty. Its doubled price is checked in the next test through the gift box list.
        const ResourceType listed = test.row.priceType == ResourceType::Gasoline ? ResourceType::Gasoline : ResourceType::Gold;
        EXPECT_EQ(Describe(*shop, listed), test.gasolineListAfter);
    }
}

// Buys boxes and time travel in a row to check the amounts passed on and how a price moves from
// one purchase to the next.
TEST(UpgradeManager, BoxesAndTimeTravelReachTheirSubsystems) {
    UpgradeShopRig rig(MixedCatalogue());
    rig.profile.AddGold(InfInt(10000));
    rig.profile.AddGasoline(100);
    auto shop = rig.Start();

    // The box is looked up again by id for the second purchase. It is still link 0 of record 7,
    // now at 500 × 2 = 1000.
    ASSERT_TRUE(shop->BuyUpgrade(*shop->FindOffer({7, 0})));
    EXPECT_EQ(Describe(shop->GetGiftboxUpgrades()), "7:1000* 8:gas15*") << "500 × goldBoxPriceMultiplier 2";
    ASSERT_TRUE(shop->BuyUpgrade(*shop->FindOffer({7, 0})));
    // The second box costs the raised price, so 1500 gold is spent in total and 8500 is left.
    EXPECT_EQ(rig.profile.Gold(), InfInt(10000 - 500 - 1000));
    ASSERT_TRUE(shop->BuyUpgrade(*shop->FindOffer({8, 0})));
    EXPECT_EQ(Describe(shop->GetGiftboxUpgrades()), "7:2000* 8:gas15*");
    // The amount handed over is the row's parameter: 1 for the gold box and 2 for the super box.
    // The order of the purchases is kept.
    EXPECT_EQ(rig.boxes.added, (std::vector<std::pair<UpgradeType, int>>{
                                   {UpgradeType::Giftbox, 1}, {UpgradeType::Giftbox, 1}, {UpgradeType::GiftboxSuper, 2}}));

    ASSERT_TRUE(shop->BuyUpgrade(*shop->FindOffer({9, 0})));
    // The row's parameter is a number of seconds, and 86400 seconds make one day.
    EXPECT_EQ(rig.timeTravel.started, std::vector{engine::TimeSpan::FromDays(1)});
    EXPECT_NE(shop->FindOffer({9, 0}), nullptr) << "time travel can be bought again";
    EXPECT_TRUE(rig.roster.appliedIds.empty());
}

// A refused purchase must leave no trace: no payment, no signal, no tutorial report, no delivery
// and no reason to save.
TEST(UpgradeManager, AnUnaffordablePurchaseChangesNothing) {
    UpgradeShopRig rig(MixedCatalogue());
    rig.profile.AddGold(InfInt(99));
    auto shop = rig.Start();
    // Saving first clears the dirty flag, so the check below can only be tripped by the refused
    // purchases.
    shop->TryDump();
    // These ids cover the ways to pay: 99 gold against a price of 100, no medals against 5, and no
    // gasoline against a box for 15 and time travel for 40.
    for (const UpgradeManager::OfferId id : {UpgradeManager::OfferId{1, 0}, UpgradeManager::OfferId{5, 0},
                                             UpgradeManager::OfferId{8, 0}, UpgradeManager::OfferId{9, 0}}) {
        EXPECT_FALSE(shop->BuyUpgrade(*shop->FindOffer(id))) << id.recordId;
    }
    EXPECT_EQ(rig.profile.Gold(), InfInt(99));
    EXPECT_TRUE(rig.purchasedIds.empty());
    EXPECT_TRUE(rig.tutorial.reported.empty());
    EXPECT_TRUE(rig.timeTravel.started.empty());
    EXPECT_FALSE(shop->IsDirty());
    EXPECT_EQ(Describe(*shop, ResourceType::Gold), "1:100* 2:200* 3:300");
}

// The shop has to find out that nobody can deliver an offer before it takes the money; otherwise
// the player would pay for nothing.
TEST(UpgradeManager, WithoutTheSubsystemThatDeliversItNothingIsSold) {
    UpgradeShopRig rig(MixedCatalogue());
    rig.profile.AddGold(InfInt(10000));
    rig.profile.AddGasoline(100);
    // Services come by value, so clearing pointers here changes this shop only and leaves the
    // rig's own set complete.
    UpgradeManager::Services services = rig.Services();
    services.giftBoxes = nullptr;
    services.timeTravel = nullptr;
    services.tutorial = nullptr;
    UpgradeManager shop(services);
    shop.Initialize();
    EXPECT_FALSE(shop.BuyUpgrade(*shop.FindOffer({7, 0})));
    EXPECT_FALSE(shop.BuyUpgrade(*shop.FindOffer({8, 0})));
    EXPECT_FALSE(shop.BuyUpgrade(*shop.FindOffer({9, 0})));
    // The player could afford all three offers, so the untouched balances show that the refusals
    // come from the absent subsystems and not from the price.
    EXPECT_EQ(rig.profile.Gold(), InfInt(10000));
    EXPECT_EQ(rig.profile.Gasoline(), 100);
    // The tutorial is absent as well, and the sale still goes through, so reporting a purchase is
    // optional while delivering it is not.
    EXPECT_TRUE(shop.BuyUpgrade(*shop.FindOffer({1, 0}))) << "a plain offer needs only the roster";

    // Offer 2 costs 200 and 9900 gold is left, so price is no obstacle. The same record exists in
    // both shops, yet an offer object is accepted only by the shop that owns it.
    UpgradeShopRig other(MixedCatalogue());
    auto stranger = other.Start();
    EXPECT_FALSE(shop.BuyUpgrade(*stranger->FindOffer({2, 0}))) << "an offer of another shop";
}

// The shop does not remember that it has already reported the lesson; it reports again on each
// purchase and leaves it to the tutorial to ignore repeats.
TEST(UpgradeManager, EveryPurchaseReportsTheFirstUpgradeLesson) {
    UpgradeShopRig rig({Row(UpgradeType::Upgrade, 1, Character::Hand, ResourceType::Gasoline, "1")});
    rig.profile.AddGasoline(100);
    auto shop = rig.Start();
    // A gasoline offer stays at its price after a sale, so id {1, 0} is valid on each pass, and
    // 100 purchases at 1 use up exactly 100 gasoline.
    for (int i = 0; i < 100; ++i) {
        ASSERT_TRUE(shop->BuyUpgrade(*shop->FindOffer({1, 0})));
    }
    EXPECT_EQ(rig.tutorial.reported, std::vector(100, shared::TutorialAction::BuyFirstUpgrade));
    EXPECT_EQ(rig.roster.appliedIds.size(), 100U);
    EXPECT_EQ(rig.profile.Gasoline(), 0);
}

// ---- copies of repeatable offers ----------------------------------------------------------------

TEST(UpgradeManager, ACopyOfTheFirstRepeatableOfferFillsTheListOnceByPrice) {
    // The Panda offer is repeatable and the cheapest, but hidden. It checks that hidden offers are
    // neither copied nor counted towards the number to show.
    UpgradeShopRig rig({Row(UpgradeType::MultiProfit, 2, Character::Hand, ResourceType::Gold, "100", true),
                        Row(UpgradeType::MultiProfit, 2, Character::Panda, ResourceType::Gold, "10", true),
                        Row(UpgradeType::Upgrade, 5, Character::All, ResourceType::Gold, "5000")});
    // Two of the three offers are visible, so exactly one copy is needed to reach 3.
    rig.gameConfig.marketUpgrades.MarketShowCount = 3;
    auto shop = rig.Start();
    // Clears the dirty flag before the list is first asked for, so the flag found set below comes
    // from the copy made by that request.
    shop->TryDump();
    EXPECT_EQ(Describe(*shop, ResourceType::Gold), "2:10 1:100* 1:1000* 3:5000*")
        << "100 × GoldPriceMultiplier 10, sorted in; the hidden Panda offer is not copied";
    EXPECT_TRUE(shop->IsDirty());
    // The flag moves along the chain: the original has had its copy, while the new link has not
    // and would be the source of the next one.
    EXPECT_TRUE(shop->FindOffer({1, 0})->RepeatCloneCreated());
    EXPECT_FALSE(shop->FindOffer({1, 1})->RepeatCloneCreated());
    // With three visible offers the target is met, so asking again adds nothing and the saved
    // state stays clean.
    shop->TryDump();
    EXPECT_EQ(Describe(*shop, ResourceType::Gold), "2:10 1:100* 1:1000* 3:5000*") << "no second copy";
    EXPECT_FALSE(shop->IsDirty());
}

// Filling up must end in two ways: when enough offers are visible, or when no visible repeatable
// offer without a copy is left. The last three cases reach the second end below their target.
TEST(UpgradeManager, ChainsGrowGeometricallyAndStopWhenNothingIsLeftToCopy) {
    struct Case {
        const char* name;
        int showCount;
        ResourceType priceType;
        std::vector<config::UpgradeConfigData> rows;
        const char* list;
    };
    for (const Case& test : {
             // Two offers are visible and four are wanted. 7 gives 70, then 70 gives 700, since
             // each copy is priced from the link before it. The medal chain works alike with a
             // factor of 3: 2, 6, 18.
             Case{"gold chain", 4, ResourceType::Gold,
                  {Row(UpgradeType::MultiProfit, 2, Character::All, ResourceType::Gold, "7", true),
                   Row(UpgradeType::Upgrade, 5, Character::Hand, ResourceType::Gold, "100")},
                  "1:7* 1:70* 2:100* 1:700*"},
             Case{"medal chain", 3, ResourceType::Medals, {Row(UpgradeType::MultiProfit, 2, Character::All, ResourceType::Medals, "2", true)},
                  "1:2* 1:6* 1:18*"},
             Case{"nothing repeatable", 5, ResourceType::Gold,
                  {Row(UpgradeType::MultiProfit, 2, Character::All, ResourceType::Gold, "7"),
                   Row(UpgradeType::Upgrade, 5, Character::Hand, ResourceType::Gold, "100")},
                  "1:7* 2:100*"},
             Case{"only hidden repeatables", 5, ResourceType::Gold,
                  {Row(UpgradeType::MultiProfit, 2, Character::Mole, ResourceType::Gold, "7", true)}, "1:7"},
             Case{"empty list", 3, ResourceType::Medals, {}, ""},
         }) {
        SCOPED_TRACE(test.name);
        UpgradeShopRig rig(test.rows);
        rig.gameConfig.marketUpgrades.MarketShowCount = test.showCount;
        auto shop = rig.Start();
        EXPECT_EQ(Describe(*shop, test.priceType), test.list);
        // A second request must give the same list, or the chain would grow each time the shop is
        // looked at.
        EXPECT_EQ(Describe(*shop, test.priceType), test.list) << "asked again";
    }
}

// The list is first asked for after the hire, so the copy is made when the signal has already
// passed. It must be visible from its creation, as no later signal would show it.
TEST(UpgradeManager, ACopyOfAHiredDefendersOfferIsShownAtOnce) {
    UpgradeShopRig rig({Row(UpgradeType::MultiProfit, 2, Character::Panda, ResourceType::Gold, "10", true)});
    rig.gameConfig.marketUpgrades.MarketShowCount = 2;
    auto shop = rig.Start();
    rig.Hire(Character::Panda);
    EXPECT_EQ(Describe(*shop, ResourceType::Gold), "1:10* 1:100*");
}

TEST(UpgradeManager, ListsSortByPriceThenTargetThenType) {
    // Three rows share the price 50 to force the tie-breaks. The last price is too large for a
    // 64-bit integer, so it must be compared as a big number.
    UpgradeShopRig rig({Row(UpgradeType::SpeedUp, 2, Character::All, ResourceType::Gold, "50"),
                        Row(UpgradeType::MultiProfit, 2, Character::Kitty, ResourceType::Gold, "50"),
                        Row(UpgradeType::MultiProfit, 2, Character::All, ResourceType::Gold, "50"),
                        Row(UpgradeType::Upgrade, 2, Character::Hand, ResourceType::Gold, "9"),
                        Row(UpgradeType::MultiProfit, 2, Character::Hand, ResourceType::Gold, "123456789012345678901")});
    // The constructor alone places the catalogue; neither Initialize nor a save is needed to have
    // lists to sort.
    UpgradeManager shop(rig.Services());
    // This is a copy of the list, so sorting it leaves the shop's own order alone. Its pointers
    // still refer to the shop's offers.
    UpgradeManager::OfferList list = *shop.GetUpgradesByPriceType(ResourceType::Gold);
    UpgradeManager::SortUpgradeList(list);
    // At price 50 the target decides first, so both All offers come before Kitty. Between those
    // two the type decides, with MultiProfit (3) ahead of SpeedUp (1).
    EXPECT_EQ(Describe(list), "4:9* 3:50* 1:50* 2:50 5:123456789012345678901*");
}

// ---- questions the game asks ------------------------------------------------------------------

TEST(UpgradeManager, NotifiesOnlyForAVisibleAffordableGoldOffer) {
    struct Case {
        int gold;
        int medals;
        bool pandaHired;
        bool notify;
    };
    // In turn: 99 gold is one short and 1000 medals do not count although a medal offer costs 1;
    // 100 gold is exactly enough; 60 gold would pay only for the hidden Panda offer; the same 60
    // gold notifies once she is hired.
    for (const Case& test : {Case{99, 1000, false, false}, Case{100, 0, false, true}, Case{60, 0, false, false},
                             Case{60, 0, true, true}}) {
        UpgradeShopRig rig({Row(UpgradeType::MultiProfit, 2, Character::Hand, ResourceType::Gold, "100"),
                            Row(UpgradeType::MultiProfit, 2, Character::Panda, ResourceType::Gold, "60"),
                            Row(UpgradeType::MultiProfit, 2, Character::All, ResourceType::Medals, "1")});
        rig.profile.AddGold(InfInt(test.gold));
        rig.profile.AddMedals(InfInt(test.medals));
        auto shop = rig.Start();
        if (test.pandaHired) {
            rig.Hire(Character::Panda);
        }
        EXPECT_EQ(shop->CheckForNotify(), test.notify) << test.gold << " " << test.pandaHired;
    }
}

// Upgrades are open from the start, super medals and boxes wait for the night, and time travel
// waits for the other unlock. GiftboxEquip stays closed in every state.
TEST(UpgradeManager, AccessFollowsTheTutorialUnlocks) {
    struct Case {
        UpgradeType type;
        bool locked;     ///< neither unlock reached
        bool afterNight;
        bool afterHandDD;
        bool noTutorial;
    };
    for (const Case& test : {
             Case{UpgradeType::MultiProfit, true, true, true, true}, Case{UpgradeType::MedalProc, true, true, true, true},
             Case{UpgradeType::Upgrade, true, true, true, true}, Case{UpgradeType::SpeedUp, true, true, true, true},
             Case{UpgradeType::Unknown, true, true, true, true}, Case{UpgradeType::SuperMedal, false, true, false, true},
             Case{UpgradeType::Giftbox, false, true, false, true}, Case{UpgradeType::GiftboxSuper, false, true, false, true},
             Case{UpgradeType::GiftboxWeapon, false, true, false, true}, Case{UpgradeType::TimeTravel, false, false, true, true},
             Case{UpgradeType::GiftboxEquip, false, false, false, false},
         }) {
        SCOPED_TRACE(engine::EnumName(test.type));
        // The catalogue is empty: access depends on the type and the tutorial, not on whether such
        // an offer exists.
        UpgradeShopRig rig({});
        UpgradeManager shop(rig.Services());
        EXPECT_EQ(shop.CheckUpgradeAccess(test.type), test.locked);
        rig.tutorial.night = true;
        EXPECT_EQ(shop.CheckUpgradeAccess(test.type), test.afterNight);
        // The night flag is taken back before the other is set, so each column shows the effect of
        // one unlock alone.
        rig.tutorial.night = false;
        rig.tutorial.handDD = true;
        EXPECT_EQ(shop.CheckUpgradeAccess(test.type), test.afterHandDD);
        // Without a tutorial nothing is held back except GiftboxEquip, which is refused for its
        // type.
        UpgradeManager::Services untutored = rig.Services();
        untutored.tutorial = nullptr;
        EXPECT_EQ(UpgradeManager(untutored).CheckUpgradeAccess(test.type), test.noTutorial);
    }
}

TEST(UpgradeManager, NextMilestoneComesFromTheDefendersTable) {
    UpgradeShopRig rig({});
    UpgradeManager shop(rig.Services());
    // The next milestone lies strictly above the level asked about: level 9 gives 10, but level 10
    // already gives 50. Above the rig's two table entries the milestones continue at 100 and 200.
    for (const auto& [level, required] : {std::pair{9, 10}, std::pair{10, 50}, std::pair{99, 100}, std::pair{100, 200}}) {
        EXPECT_EQ(shop.GetNextMacroUpgrade(level).requiredLevel, required) << level;
    }
    // Parameter 3 comes from the rig's macro settings; both table entries have 2. So the milestone
    // at level 100 is a generated one.
    EXPECT_EQ(shop.GetNextMacroUpgrade(99).parameter, 3);
}

TEST(UpgradeManager, OfferIdsNameEveryOfferAndFollowAChainAsItIsBought) {
    UpgradeShopRig rig({Row(UpgradeType::MultiProfit, 2, Character::Hand, ResourceType::Gold, "1", true),
                        Row(UpgradeType::GiftboxSuper, 2, Character::All, ResourceType::Gasoline, "15")});
    rig.gameConfig.marketUpgrades.MarketShowCount = 3;
    rig.profile.AddGold(InfInt(1000));
    auto shop = rig.Start();
    // Keeps the offers' addresses in list order, to compare them with what FindOffer returns
    // before and after the purchase.
    const UpgradeManager::OfferList gold = *shop->GetUpgradesByPriceType(ResourceType::Gold);
    ASSERT_EQ(Describe(gold), "1:1* 1:10* 1:100*");
    for (std::size_t i = 0; i < gold.size(); ++i) {
        // Links are counted from the cheapest, so the offers at 1, 10 and 100 are links 0, 1 and
        // 2, and the id leads back to the same object.
        EXPECT_EQ(shop->GetOfferId(*gold[i]), (UpgradeManager::OfferId{1, static_cast<int>(i)}));
        EXPECT_EQ(shop->FindOffer(shop->GetOfferId(*gold[i])), gold[i]);
    }
    EXPECT_EQ(shop->GetOfferId(*shop->GetGiftboxUpgrades()[0]), (UpgradeManager::OfferId{2, 0}));
    // Ids that name nothing give null instead of a neighbouring offer: a link past the end, a
    // negative link and an unknown record.
    EXPECT_EQ(shop->FindOffer({1, 3}), nullptr);
    EXPECT_EQ(shop->FindOffer({1, -1}), nullptr);
    EXPECT_EQ(shop->FindOffer({3, 0}), nullptr);

    // The sale takes gold[0] off the list and moves the later links down by one, so an id kept
    // across a purchase names a different offer. Do not use gold[0] after this line.
    ASSERT_TRUE(shop->BuyUpgrade(*shop->FindOffer({1, 0})));
    EXPECT_EQ(shop->FindOffer({1, 0}), gold[1]) << "the cheapest link still for sale is link 0";
}

// ---- the save ----------------------------------------------------------------------------------

TEST(UpgradeManager, SaveAndLoadReproduceListsChainsPricesAndFlags) {
    // Changes a shop in several ways, saves it, and loads it under settings that would give other
    // lists if anything were worked out again instead of read from the file.
    UpgradeShopRig rig(MixedCatalogue());
    rig.gameConfig.marketUpgrades.MarketShowCount = 5;
    rig.profile.AddGold(InfInt(100000));
    rig.profile.AddGasoline(100);
    std::string before;
    {
        // The inner scope destroys the first shop before the second is started on the same save
        // folder.
        auto shop = rig.Start();
        rig.Hire(Character::Panda);
        // Three offers are visible and five are wanted. The cheapest repeatable one without a copy
        // is 1, giving 1000; next comes 2 at 200, before the new link at 1000, giving 2000.
        ASSERT_EQ(Describe(*shop, ResourceType::Gold), "1:100* 2:200* 3:300* 1:1000* 2:2000*");
        ASSERT_TRUE(shop->BuyUpgrade(*shop->FindOffer({2, 0})));
        ASSERT_TRUE(shop->BuyUpgrade(*shop->FindOffer({7, 0})));
        ASSERT_TRUE(shop->BuyUpgrade(*shop->FindOffer({8, 0})));
        // Not topped up again: the list is saved as it stands.
        before = Describe(*shop->GetUpgradesByPriceType(ResourceType::Gasoline)) + " | " +
                 Describe(shop->GetGiftboxUpgrades());
        shop->TryDump();
    }
    // With a target of 0 no copies are made after loading, and with nobody hired the Panda offers
    // can be visible only if their flags were read from the file.
    rig.gameConfig.marketUpgrades.MarketShowCount = 0;
    rig.roster.hired.clear();
    auto loaded = rig.Start();
    EXPECT_EQ(Describe(*loaded, ResourceType::Gold), "1:100* 3:300* 1:1000* 2:2000*");
    EXPECT_EQ(Describe(*loaded, ResourceType::Medals), "4:4* 5:5*");
    EXPECT_EQ(Describe(*loaded->GetUpgradesByPriceType(ResourceType::Gasoline)) + " | " + Describe(loaded->GetGiftboxUpgrades()),
              before);
    EXPECT_EQ(Describe(loaded->GetGiftboxUpgrades()), "7:1000* 8:gas15*");
    EXPECT_TRUE(loaded->FindOffer({1, 0})->RepeatCloneCreated());
    EXPECT_FALSE(loaded->FindOffer({1, 1})->RepeatCloneCreated());
    EXPECT_EQ(loaded->FindOffer({2, 0})->Price()->ToFullString(), "2000") << "the copy the bought original left";
    // The file holds the gasoline box once, so loading has to put the same object into both lists
    // again.
    EXPECT_EQ(loaded->GetGiftboxUpgrades()[1], (*loaded->GetUpgradesByPriceType(ResourceType::Gasoline))[1]);
    EXPECT_FALSE(loaded->IsDirty());

    // The remaining checks fix the file's format, which existing saves depend on: a big-number
    // price is an object with value and modulo, a gasoline price a plain integer under its own
    // key.
    const json file = json::parse(*engine::Files::ReadAll(loaded->SaveFilePath()));
    EXPECT_EQ(file["goldBoxes"].size(), 1U) << "gasoline boxes are saved under \"gas\" only";
    EXPECT_EQ(file["gas"].size(), 3U);
    EXPECT_EQ(file["gold"][0], (json{{"id", 1}, {"price", {{"value", "100"}, {"modulo", 0}}}, {"cloneCreated", true},
                                     {"isVisible", true}}));
    EXPECT_EQ(file["gas"][1], (json{{"id", 8}, {"gasPrice", 15}, {"cloneCreated", false}, {"isVisible", true}}));
}

TEST(UpgradeManager, AfterANightEveryOfferIsBackAtItsCatalogueState) {
    UpgradeShopRig rig(MixedCatalogue());
    rig.gameConfig.marketUpgrades.MarketShowCount = 4;
    rig.profile.AddGold(InfInt(100000));
    auto shop = rig.Start();
    // A shop that is built but not initialised gives the pure catalogue state to compare with. It
    // is taken before the hire, so the Panda offers are hidden in it.
    const json fresh = UpgradeManager(rig.Services()).Serialize();
    rig.Hire(Character::Panda);
    (void)shop->GetUpgradesByPriceType(ResourceType::Gold);
    ASSERT_TRUE(shop->BuyUpgrade(*shop->FindOffer({1, 0})));
    ASSERT_TRUE(shop->BuyUpgrade(*shop->FindOffer({7, 0})));
    // Makes sure that the purchases really changed the state; otherwise the comparison after the
    // reset would prove nothing.
    ASSERT_NE(shop->Serialize(), fresh);
    shop->TryDump();

    shop->ResetOnNight();
    // The roster still counts the Panda as hired here, yet her offers are hidden again: the reset
    // goes back to the catalogue's visibility and drops copies and raised prices.
    EXPECT_EQ(shop->Serialize(), fresh);
    EXPECT_TRUE(shop->IsDirty());
}

TEST(UpgradeManager, ASavedOfferThatCannotBeReadIsDroppedAndTheRestLoads) {
    struct Case {
        const char* name;
        json entry;
        const char* logged;
    };
    // The price differs from the catalogue's 100, so finding 150 later shows that the entry was
    // read and not rebuilt.
    const json good = {{"id", 1}, {"price", {{"value", "150"}, {"modulo", 0}}}, {"cloneCreated", false}, {"isVisible", true}};
    for (const Case& test : {
             // Each entry follows the good one in the gold list and is refused for one reason: its
             // id, its price, its shape, the wrong list, or a repeat of a record that is not
             // repeatable. In the last case the first entry wins and stays at 150.
             Case{"unknown id", {{"id", 99}, {"price", {{"value", "1"}}}}, "id 99 names no upgrade"},
             Case{"negative price", {{"id", 2}, {"price", {{"value", "-5"}, {"modulo", 0}}}}, "negative"},
             Case{"price text", {{"id", 2}, {"price", {{"value", "lots"}, {"modulo", 0}}}}, "not a whole number"},
             Case{"price as a plain number", {{"id", 2}, {"price", 300}}, "expected an object"},
             Case{"id as text", {{"id", "2"}}, "\"id\""},
             Case{"not an object", json::array({1, 2}), "not an object"},
             Case{"a medal offer in the gold list", {{"id", 3}, {"price", {{"value", "1"}}}}, "not sold in \"gold\""},
             Case{"a box in the gold list", {{"id", 5}, {"price", {{"value", "1"}}}}, "not sold in \"gold\""},
             Case{"a second copy of a one-off offer", {{"id", 1}, {"price", {{"value", "1"}}}}, "listed twice"},
         }) {
        SCOPED_TRACE(test.name);
        // 1 gold Hand, 2 gold All, 3 medals All, 4 gasoline All, 5 gold box
        UpgradeShopRig rig({Row(UpgradeType::MultiProfit, 2, Character::Hand, ResourceType::Gold, "100"),
                            Row(UpgradeType::Upgrade, 10, Character::All, ResourceType::Gold, "200"),
                            Row(UpgradeType::MultiProfit, 2, Character::All, ResourceType::Medals, "5"),
                            Row(UpgradeType::MultiProfit, 2, Character::All, ResourceType::Gasoline, "6"),
                            Row(UpgradeType::Giftbox, 1, Character::All, ResourceType::Gold, "500")});
        const json saved = {{"gold", json::array({good, test.entry})},
                            {"medals", json::array()},
                            {"goldBoxes", json::array()},
                            {"gas", json::array({{{"id", 4}, {"gasPrice", 9}, {"isVisible", true}}})}};
        std::filesystem::path file;
        {
            // This shop is built only to learn the save path. It is never initialised, so it reads
            // nothing.
            UpgradeManager probe(rig.Services());
            file = probe.SaveFilePath();
        }
        // The file must exist before Start, because that is when the shop loads it.
        engine::Files::WriteAtomically(file, saved.dump());
        tests::LogCapture log(spdlog::level::warn);
        auto shop = rig.Start();
        EXPECT_EQ(Describe(*shop, ResourceType::Gold), "1:150*");
        EXPECT_EQ(Describe(*shop, ResourceType::Gasoline), "4:gas9*") << "the lists after it load";
        EXPECT_EQ(Describe(*shop, ResourceType::Medals), "") << "records not in the file are not for sale";
        // One bad entry gives exactly one warning, which names the file and the reason, and the
        // entries around it give none.
        EXPECT_EQ(log.LineCount(), 1) << log.Text();
        EXPECT_NE(log.Text().find(file.string()), std::string::npos) << log.Text();
        EXPECT_NE(log.Text().find(test.logged), std::string::npos) << log.Text();
    }
}

TEST(UpgradeManager, AGasolinePriceThatIsNotACountDropsItsOffer) {
    // A negative number, a fraction, text, and 2^32, which does not fit a 32-bit int and would
    // turn into 0 if it were simply cut down.
    for (const json& gasPrice : {json(-1), json(1.5), json("9"), json(4294967296LL)}) {
        UpgradeShopRig rig({Row(UpgradeType::MultiProfit, 2, Character::All, ResourceType::Gasoline, "6"),
                            Row(UpgradeType::Upgrade, 2, Character::All, ResourceType::Gasoline, "7")});
        std::filesystem::path file = UpgradeManager(rig.Services()).SaveFilePath();
        engine::Files::WriteAtomically(
            file, json{{"gas", json::array({{{"id", 1}, {"gasPrice", gasPrice}, {"isVisible", true}},
                                            {{"id", 2}, {"gasPrice", 8}, {"isVisible", true}}})}}
                      .dump());
        tests::LogCapture log(spdlog::level::warn);
        auto shop = rig.Start();
        EXPECT_EQ(Describe(*shop, ResourceType::Gasoline), "2:gas8*") << gasPrice.dump();
        // The file has no gold, medal or gold box lists at all, so a single warning also shows
        // that an absent list is not reported.
        EXPECT_EQ(log.LineCount(), 1) << log.Text();
    }
}

TEST(UpgradeManager, ADamagedSaveCostsOnlyTheShopsOwnLists) {
    // Cut-off JSON, a wrong outermost type, two lists of the wrong type, and an empty file. Unlike
    // a single bad entry, these make the shop give up the whole save and fall back to the
    // catalogue.
    for (const char* text : {"{\"gold\": [", "[]", "{\"gold\": \"all of it\"}", "{\"gas\": {\"id\": 1}}", ""}) {
        SCOPED_TRACE(text);
        UpgradeShopRig rig(MixedCatalogue());
        const std::filesystem::path file = UpgradeManager(rig.Services()).SaveFilePath();
        engine::Files::WriteAtomically(file, text);
        tests::LogCapture log(spdlog::level::warn);
        auto shop = rig.Start();
        EXPECT_EQ(Describe(*shop, ResourceType::Gold), "1:100* 2:200* 3:300") << "the catalogue placement";
        EXPECT_EQ(Describe(*shop, ResourceType::Gasoline), "6:gas6 8:gas15* 9:gas40*");
        EXPECT_EQ(Describe(shop->GetGiftboxUpgrades()), "7:500* 8:gas15*");
        // Only the file name is required in the log, since the wording depends on the kind of
        // damage.
        EXPECT_NE(log.Text().find(file.string()), std::string::npos) << log.Text();
    }
}

}  // namespace
}  // namespace gravetap::progression
