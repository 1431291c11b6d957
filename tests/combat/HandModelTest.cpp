// The Hand's model: its damage with and without the HandDD boost (and the boost ending while its
// damage is asked for), its milestones, the bought upgrades it takes and refuses, and weapon switches.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/files/PersistentStorage.h"
#include "engine/time/ManualClock.h"
#include "game/bignum/InfInt.h"
#include "game/combat/HandModel.h"
#include "game/combat/ITimerState.h"
#include "game/config/GameConfig.h"
#include "game/progression/MacroUpgradeTable.h"
#include "game/shared/Signals.h"
#include "tests/combat/BoughtUpgrade.h"
#include "tests/combat/HandTestDoubles.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace gravetap::combat {
namespace {

using bignum::InfInt;
using engine::TimeSpan;
using shared::UpgradeType;
using rig::Bought;

config::WeaponData Weapon(const char* id, shared::DamageType type, int damageBonus, float cooldown) {
    config::WeaponData weapon;
    weapon.id = id;
    weapon.damageType = type;
    weapon.damageBonus = damageBonus;
    weapon.cooldown = cooldown;
    return weapon;
}

// The order of the two weapons matters: the tests address HandBase as index 0 and HandFire as
// index 1. Their bonuses 2 and 3 differ so that a damage figure shows which weapon was used, 20
// against 30 at level 1.
config::CharacterConfigAsset MakeRoster() {
    config::CharacterData hand;
    hand.character = shared::Character::Hand;
    hand.priceCreate = "0";
    hand.priceUpgradeBase = "100";
    hand.priceUpgradeMultiplier = 1.5F;
    hand.damageBase = "10";
    hand.cooldown = 0.0F;
    for (const config::WeaponData& weapon :
         {Weapon("HandBase", shared::DamageType::Basic, 2, 0.25F), Weapon("HandFire", shared::DamageType::Fire, 3, 1.0F)}) {
        hand.weaponsConfig.Add(weapon);
        // Each weapon's id is also listed as a puzzle id, in the same order as the weapons.
        hand.puzzleIds.push_back(weapon.id);
    }
    config::CharacterConfigAsset asset({hand});
    asset.Init();
    return asset;
}

// The factor 3 differs on purpose from the factors 2 and 5 in the fixture's milestone table, so a
// multiplier of 3 or 9 can only have come from here.
config::GameConfig MakeGameConfig() {
    config::GameConfig config;
    config.rockMusic.multiplier = 2;
    config.macroUpgrades.upgradeType = UpgradeType::MultiProfit;
    config.macroUpgrades.parameter = 3;
    return config;
}

class HandModelTest : public ::testing::Test {
protected:
    /// The Hand as the controller makes it: hired with its base weapon.
    std::unique_ptr<HandModel> MakeHand() {
        std::unique_ptr<HandModel> hand = factory.Create();
        hand->Init(shared::Character::Hand);
        hand->OnBuyCharacter(*hand->Data()->GetWeaponData(0), {});
        return hand;
    }

    // The members from here on are built in declaration order and later ones take earlier ones as
    // arguments: the storage needs the folder, the profile needs storage and signals, and the
    // factory needs nearly all of them. Reordering them would pass on objects that are not
    // constructed yet.
    tests::TempFolder folder;
    engine::PersistentStorage storage{folder.Path()};
    std::unique_ptr<shared::Signals> signals = shared::Signals::BindAllSignals();
    save::ProfileManager profile{config::StartSettings{}, storage, *signals, nullptr, nullptr};
    config::CharacterConfigAsset roster = MakeRoster();
    config::GameConfig gameConfig = MakeGameConfig();
    // A speed-up milestone at 25: the Hand takes it as profit all the same.
    progression::MacroUpgradeTable milestones{
        {{UpgradeType::SpeedUp, 2, 25}, {UpgradeType::MultiProfit, 5, 50}}, gameConfig.macroUpgrades};
    rig::NoUpgradedItems puzzles;
    // Time stands still until a test calls Advance, so a started boost cannot run out by itself.
    engine::ManualClock clock{engine::DateTime::FromCalendar(2026, 3, 1, 12)};
    rig::HandDDTimer timer{clock};
    HandModel::Factory factory{{milestones, profile, roster, puzzles, clock}, gameConfig, &timer};
};

// ---- damage ------------------------------------------------------------------------------------------

struct DamageCase {
    // Expected is 10 * level * weapon bonus, times the multiplier when boosted. For example, level
    // 5 with the fire weapon and a boost of 2 gives 10 * 5 * 3 * 2 = 300.
    const char* name;
    int level;
    int weaponIndex;
    bool isBoosted;
    int multiplier;
    long long expected;
};

TEST_F(HandModelTest, DamageFollowsLevelWeaponAndBoost) {
    const std::vector<DamageCase> cases{
        {"level 1, base weapon", 1, 0, false, 2, 20},
        {"level 5, base weapon", 5, 0, false, 2, 100},
        {"level 1, fire weapon", 1, 1, false, 2, 30},
        {"boost doubles", 1, 0, true, 2, 40},
        {"boost at level 5 with the fire weapon", 5, 1, true, 2, 300},
        {"boost of factor 5", 2, 0, true, 5, 200},
        {"boost of factor 1 changes nothing", 3, 0, true, 1, 60},
    };
    for (const DamageCase& c : cases) {
        SCOPED_TRACE(c.name);
        gameConfig.rockMusic.multiplier = c.multiplier;
        // A timer for each case keeps a boost started by one row from leaking into the next. It is
        // declared before the factory and the Hand that use it, so it is destroyed after them.
        rig::HandDDTimer caseTimer{clock};
        if (c.isBoosted) {
            caseTimer.Start(TimeSpan::FromMinutes(5));
        }
        HandModel::Factory caseFactory{{milestones, profile, roster, puzzles, clock}, gameConfig, &caseTimer};
        std::unique_ptr<HandModel> hand = caseFactory.Create();
        hand->Init(shared::Character::Hand);
        hand->OnBuyCharacter(*hand->Data()->GetWeaponData(c.weaponIndex), {});
        // The level is passed in rather than reached by upgrading, so the formula is checked for
        // levels the Hand itself does not have.
        EXPECT_EQ(hand->CalculateDamage(c.level), InfInt(c.expected));
    }
}

// A null timer is an allowed setup: the Hand then reports no boost and its damage stays at the
// plain 10 * 1 * 2 = 20, although the config still holds a multiplier of 2.
TEST_F(HandModelTest, WithoutTimersTheBoostNeverRuns) {
    HandModel::Factory unboosted{{milestones, profile, roster, puzzles, clock}, gameConfig, nullptr};
    std::unique_ptr<HandModel> hand = unboosted.Create();
    hand->Init(shared::Character::Hand);
    hand->OnBuyCharacter(*hand->Data()->GetWeaponData(0), {});
    EXPECT_FALSE(hand->IsRockMusicActive());
    EXPECT_EQ(hand->Damage(), InfInt(20));
}

TEST_F(HandModelTest, TheBoostSwitchesTheDamageOnAndOffAndItsEndIsNoticedWhenAsked) {
    std::unique_ptr<HandModel> hand = MakeHand();
    // The collection recomputes the damage when the timer reports its end.
    int endings = 0;
    timer.onEnded = [&] {
        ++endings;
        hand->OnRockMusic();
    };
    EXPECT_EQ(hand->Damage(), InfInt(20));

    timer.Start(TimeSpan::FromMinutes(2));
    hand->OnRockMusic();
    EXPECT_EQ(hand->Damage(), InfInt(40));

    // Three minutes take the clock past the two-minute end. Reading Damage does not question the
    // timer, so the boosted value is still returned.
    clock.Advance(TimeSpan::FromMinutes(3));
    EXPECT_EQ(hand->Damage(), InfInt(40)) << "nobody asked yet";
    // A level-up asks: the end recomputes the damage in between, and the level-up's own value wins.
    hand->Upgrade();
    // The timer clears its end time before it calls onEnded. The recalculation inside the callback
    // therefore asks again, gets a plain no and does not report a second end.
    EXPECT_EQ(endings, 1);
    EXPECT_EQ(hand->Damage(), InfInt(40)) << "level 2 without the boost";
    // Damage alone cannot prove the boost is gone, because level 2 unboosted and level 1 boosted
    // both give 40. The bonus can: a level is worth 10 * 2 = 20 without the boost and 40 with it.
    EXPECT_EQ(hand->GetDamageBonus(), InfInt(20));
}

// ---- milestones and bought upgrades ------------------------------------------------------------------

TEST_F(HandModelTest, MilestonesOnlyRaiseProfitByTheGlobalFactor) {
    std::unique_ptr<HandModel> hand = MakeHand();
    // Taken before the first milestone, because the table's entry at 25 is a speed-up and would
    // show here if it were applied as one.
    const TimeSpan cooldown = hand->Cooldown();
    while (hand->Level() < 25) {
        hand->Upgrade();
    }
    EXPECT_EQ(hand->PrevMacroUpgradeLevel(), 25);
    EXPECT_EQ(hand->MultiProfitMultiplier(), InfInt(3)) << "the milestone's own kind and factor are ignored";
    EXPECT_EQ(hand->SpeedUpMultiplier(), 1);
    EXPECT_EQ(hand->Cooldown(), cooldown);
    EXPECT_EQ(hand->Damage(), InfInt(10 * 25 * 2 * 3));

    while (hand->Level() < 50) {
        hand->Upgrade();
    }
    // The second milestone multiplies the first, 3 * 3 = 9. Using the table's own factor of 5
    // would have given 15.
    EXPECT_EQ(hand->MultiProfitMultiplier(), InfInt(9));
    EXPECT_EQ(hand->Damage(), InfInt(10 * 50 * 2 * 9));
}

struct UpgradeCase {
    const char* name;
    config::UpgradeBalanceData upgrade;
    long long multiProfit;
    long long gasolineMultiProfit;
    int level;
    long long damage;
};

// Each row starts from a new Hand at level 1 with damage 20. Gold and gasoline profit are kept in
// separate multipliers, yet both raise the damage: 20 * 2 = 40 and 20 * 3 = 60. Three free levels
// lead to level 4 and 10 * 4 * 2 = 80.
TEST_F(HandModelTest, BoughtUpgradesExceptSpeedUps) {
    const std::vector<UpgradeCase> cases{
        {"speed-up ignored", Bought(UpgradeType::SpeedUp, 4), 1, 1, 1, 20},
        {"gold profit", Bought(UpgradeType::MultiProfit, 2), 2, 1, 1, 40},
        {"gasoline profit", Bought(UpgradeType::MultiProfit, 3, shared::ResourceType::Gasoline), 1, 3, 1, 60},
        {"free levels", Bought(UpgradeType::Upgrade, 3), 1, 1, 4, 80},
        {"other kinds do nothing", Bought(UpgradeType::TimeTravel, 7), 1, 1, 1, 20},
    };
    for (const UpgradeCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<HandModel> hand = MakeHand();
        const TimeSpan cooldown = hand->Cooldown();
        hand->ApplyUpgrade(c.upgrade);
        EXPECT_EQ(hand->MultiProfitMultiplier(), InfInt(c.multiProfit));
        EXPECT_EQ(hand->GasolineMultiProfitMultiplier(), InfInt(c.gasolineMultiProfit));
        EXPECT_EQ(hand->SpeedUpMultiplier(), 1);
        EXPECT_EQ(hand->Cooldown(), cooldown);
        EXPECT_EQ(hand->Level(), c.level);
        EXPECT_EQ(hand->Damage(), InfInt(c.damage));
    }
}

// ---- weapons -----------------------------------------------------------------------------------------

TEST_F(HandModelTest, SwitchingWeaponKeepsLevelPriceAndMultipliers) {
    std::unique_ptr<HandModel> hand = MakeHand();
    hand->Upgrade();
    hand->ApplyUpgrade(Bought(UpgradeType::MultiProfit, 2));
    // Holds the price as a value of its own, for comparison after the switch.
    const InfInt price(hand->UpgradePrice());

    EXPECT_TRUE(hand->SwitchActiveWeapon("HandFire"));
    EXPECT_EQ(hand->Weapon()->id, "HandFire");
    EXPECT_EQ(hand->WeaponIndex(), 1);
    EXPECT_EQ(hand->Cooldown(), TimeSpan::FromSeconds(1.0));
    // Base 10, level 2, fire bonus 3 and the bought factor 2 give 120; only the weapon's factor
    // changes on switching back, which gives 80.
    EXPECT_EQ(hand->Damage(), InfInt(10 * 2 * 3 * 2));
    EXPECT_EQ(hand->Level(), 2);
    EXPECT_EQ(hand->UpgradePrice(), price);

    EXPECT_TRUE(hand->SwitchActiveWeapon("HandBase"));
    EXPECT_EQ(hand->WeaponIndex(), 0);
    EXPECT_EQ(hand->Cooldown(), TimeSpan::FromMilliseconds(250));
    EXPECT_EQ(hand->Damage(), InfInt(10 * 2 * 2 * 2));
}

TEST_F(HandModelTest, AnUnknownWeaponIsLoggedAndKeepsTheCurrentOne) {
    std::unique_ptr<HandModel> hand = MakeHand();
    // Leaving the first weapon beforehand makes the check meaningful: a refused switch that fell
    // back to index 0 would show up as HandBase and damage 20.
    ASSERT_TRUE(hand->SwitchActiveWeapon("HandFire"));
    tests::LogCapture log(spdlog::level::err);

    EXPECT_FALSE(hand->SwitchActiveWeapon("PandaGun"));
    EXPECT_FALSE(hand->SwitchActiveWeapon(""));

    EXPECT_EQ(hand->Weapon()->id, "HandFire");
    EXPECT_EQ(hand->Damage(), InfInt(30));
    EXPECT_NE(log.Text().find("PandaGun"), std::string::npos) << log.Text();
}

TEST_F(HandModelTest, TheNightKeepsItHiredAtLevelOneWithTheBoostStillCounted) {
    std::unique_ptr<HandModel> hand = MakeHand();
    // Thirty upgrades reach level 31, past the milestone at 25, so there is a multiplier for the
    // night to clear.
    for (int i = 0; i < 30; ++i) {
        hand->Upgrade();
    }
    // OnRockMusic is not called here, so the 40 below shows that the reset itself asks the timer:
    // 10 * 1 * 2 * 2.
    timer.Start(TimeSpan::FromMinutes(5));
    hand->ResetOnNight();
    EXPECT_TRUE(hand->IsPurchased());
    EXPECT_EQ(hand->Level(), 1);
    EXPECT_EQ(hand->MultiProfitMultiplier(), InfInt(1));
    EXPECT_EQ(hand->Damage(), InfInt(40));
    EXPECT_EQ(hand->GetNextMacroUpgradeLevel(), 25);
}

}  // namespace
}  // namespace gravetap::combat
