// A fighter's model: the damage formula, the cooldown and its rounding, level-ups with milestones
// and price growth, bought upgrades, the night, shot timing and the save entry.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/files/PersistentStorage.h"
#include "engine/time/ManualClock.h"
#include "game/bignum/InfInt.h"
#include "game/combat/CharModel.h"
#include "game/combat/CharacterUpgradeData.h"
#include "game/config/StartSettings.h"
#include "game/progression/MacroUpgradeTable.h"
#include "game/shared/Signals.h"
#include "tests/combat/BoughtUpgrade.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace gravetap::combat {
namespace {

using bignum::InfInt;
using engine::TimeSpan;
using nlohmann::json;
using shared::PuzzleLevel;
using shared::UpgradeType;
using rig::Bought;

/// Item grades by id, as the collection would report them.
class PuzzleGradesDouble final : public combat::IPuzzleGrades {
public:
    // Filled by the tests directly. The transparent std::less<> lets find take a string_view
    // without building a std::string for the lookup.
    std::map<std::string, combat::PuzzleGrade, std::less<>> grades;

    // An id that is not listed gives nullopt, which the model must treat as a factor of one.
    [[nodiscard]] std::optional<combat::PuzzleGrade> GetPuzzleGrade(std::string_view id) const override {
        const auto found = grades.find(id);
        return found == grades.end() ? std::nullopt : std::optional(found->second);
    }
};

// The bonus acts as a factor on the base damage: base 10 with bonus 2 gives 20 at level one. A
// cooldown left at zero suits rows that have their own.
config::WeaponData Weapon(const char* id, int damageBonus, float cooldown = 0.0F) {
    config::WeaponData weapon;
    weapon.id = id;
    weapon.damageType = shared::DamageType::Basic;
    weapon.damageBonus = damageBonus;
    weapon.cooldown = cooldown;
    weapon.tags = shared::WeaponTag::Basic;
    return weapon;
}

// All rows share the same prices, so expected prices depend on the level alone: 100 for the first
// level-up, then 1.5 times more each time.
config::CharacterData Row(shared::Character character, const char* damageBase, float cooldown,
                  std::vector<config::WeaponData> weapons) {
    config::CharacterData row;
    row.character = character;
    row.priceCreate = "500";
    row.priceUpgradeBase = "100";
    row.priceUpgradeMultiplier = 1.5F;
    row.damageBase = damageBase;
    row.cooldown = cooldown;
    for (const config::WeaponData& weapon : weapons) {
        // The order of the list is the weapon index that Hire and the save entry use; the puzzle
        // ids follow the same order.
        row.weaponsConfig.Add(weapon);
        row.puzzleIds.push_back(weapon.id);
    }
    return row;
}

// Three rows only. The loading tests rely on other characters having no row here.
config::CharacterConfigAsset MakeRoster() {
    config::CharacterConfigAsset asset({
        Row(shared::Character::Hand, "1", 0.0F, {Weapon("HandBase", 2, 0.25F), Weapon("HandFire", 3, 1.0F)}),
        Row(shared::Character::Panda, "10", 2.0F, {Weapon("PandaGun", 2), Weapon("PandaMinigun", 4)}),
        // No cooldown of its own: the weapon's applies.
        Row(shared::Character::Kitty, "10", 0.0F, {Weapon("KittyUzi", 2, 2.0F)}),
    });
    asset.Init();
    return asset;
}

// The effect of milestones past the end of the list. Only the effect is set; that they fall on
// every hundredth level is checked in the milestone test.
config::MacroUpgradesSettings EveryHundred() {
    config::MacroUpgradesSettings settings;
    settings.upgradeType = UpgradeType::MultiProfit;
    settings.parameter = 2;
    return settings;
}

// Each test gets its own set of objects, wired together in order of declaration: the profile is
// built from storage and signals, the factory from milestones, profile, roster, puzzles and clock.
// Moving a member above something it is built from would use that object before it exists.
class CharModelTest : public ::testing::Test {
protected:
    // Ten percent more damage per medal: three medals turn 100 into 130.
    static config::StartSettings TenPercentPerMedal() {
        config::StartSettings settings;
        settings.medalsProfit = 10;
        return settings;
    }

    // The model is initialised but not hired: it has no weapon and stands at level one.
    std::unique_ptr<CharModel> Make(shared::Character character) {
        std::unique_ptr<CharModel> model = factory.Create();
        model->Init(character);
        return model;
    }

    /// A hired fighter with weapon `index` of its row.
    std::unique_ptr<CharModel> Hire(shared::Character character, int index = 0, std::string_view equip = {}) {
        std::unique_ptr<CharModel> model = Make(character);
        // The weapon is taken from the model's own row because the hire refuses one from another
        // row. An index outside the row must not be passed, as the result is dereferenced
        // unchecked.
        model->OnBuyCharacter(*model->Data()->GetWeaponData(index), equip);
        return model;
    }

    // Climbs one level at a time, so milestones on the way take effect. A model already at or
    // above the level is left alone; a target above MaxLevel would loop forever, since level-ups
    // stop there.
    static void LevelUpTo(CharModel& model, int level) {
        while (model.Level() < level) {
            model.Upgrade();
        }
    }

    // Declared first and so destroyed last, after the storage that works inside it.
    tests::TempFolder folder;
    engine::PersistentStorage storage{folder.Path()};
    std::unique_ptr<shared::Signals> signals = shared::Signals::BindAllSignals();
    save::ProfileManager profile{TenPercentPerMedal(), storage, *signals, nullptr, nullptr};
    config::CharacterConfigAsset roster = MakeRoster();
    // Level 25 doubles the damage and level 50 halves the cooldown; the expected numbers in the
    // tests below depend on both.
    progression::MacroUpgradeTable milestones{{
                                                  {UpgradeType::MultiProfit, 2, 25},
                                                  {UpgradeType::SpeedUp, 2, 50},
                                              },
                                              EveryHundred()};
    PuzzleGradesDouble puzzles;
    // Time moves only when a test advances it, so time spans can be compared exactly.
    engine::ManualClock clock{engine::DateTime::FromCalendar(2026, 3, 1, 12)};
    CharModel::Factory factory{{milestones, profile, roster, puzzles, clock}};
};

// ---- damage ------------------------------------------------------------------------------------------

struct DamageCase {
    // Becomes part of the test's name, so it must be unique within the suite and hold only
    // letters, digits and underscores.
    const char* name;
    int level;
    int medals;
    // Left empty, the item stays out of the collection double and multiplies nothing.
    std::optional<combat::PuzzleGrade> weaponGrade;
    std::optional<combat::PuzzleGrade> equipGrade;
    long long expected;
};

class CharModelDamage : public CharModelTest, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(CharModelDamage, FollowsTheFormula) {
    const DamageCase& damageCase = GetParam();
    profile.AddMedals(InfInt(damageCase.medals));
    if (damageCase.weaponGrade) {
        puzzles.grades["PandaGun"] = *damageCase.weaponGrade;
    }
    if (damageCase.equipGrade) {
        puzzles.grades["PandaHelmet"] = *damageCase.equipGrade;
    }
    // The helmet is worn only in the cases that grade it, so the other cases measure the damage
    // without equipment.
    const auto panda = Hire(shared::Character::Panda, 0, damageCase.equipGrade ? "PandaHelmet" : "");
    LevelUpTo(*panda, damageCase.level);
    // The factors simply multiply. The last case is base 10 x level 5 x weapon bonus 2 = 100, x
    // 1.3 for three medals = 130, x 2 for the gold weapon x 3 for the bronze helmet = 780.
    EXPECT_EQ(panda->Damage(), InfInt(damageCase.expected)) << panda->Damage().DebugToString();
}

// Panda: damage base 10, weapon bonus 2, every multiplier 1.
INSTANTIATE_TEST_SUITE_P(
    Panda, CharModelDamage,
    ::testing::Values(
        DamageCase{"LevelOne", 1, 0, {}, {}, 20}, DamageCase{"LevelFive", 5, 0, {}, {}, 100},
        DamageCase{"ThreeMedalsAtTenPercent", 5, 3, {}, {}, 130},
        DamageCase{"SimpleWeaponChangesNothing", 1, 0, {{PuzzleLevel::Simple, 2}}, {}, 20},
        DamageCase{"BronzeWeaponDoubles", 1, 0, {{PuzzleLevel::Bronze, 2}}, {}, 40},
        DamageCase{"SimpleEquipmentChangesNothing", 1, 0, {}, {{PuzzleLevel::Simple, 3}}, 20},
        DamageCase{
            "WeaponAndEquipmentBothCount", 5, 3, {{PuzzleLevel::Gold, 2}}, {{PuzzleLevel::Bronze, 3}}, 780}),
    [](const ::testing::TestParamInfo<DamageCase>& param) { return param.param.name; });

TEST_F(CharModelTest, UnknownItemAndUnhiredFighterMultiplyNothing) {
    // The double knows no such id, so the damage stays at 10 x 2.
    const auto panda = Hire(shared::Character::Panda, 0, "NoSuchItem");
    EXPECT_EQ(panda->Damage(), InfInt(20));
    const auto kitty = Make(shared::Character::Kitty);
    EXPECT_EQ(kitty->Damage(), InfInt(0)) << "not hired: no weapon, no damage";
    EXPECT_EQ(kitty->CalculateDamage(3), InfInt(0));
}

TEST_F(CharModelTest, DamageBonusIsWhatTheNextLevelAddsAndLeavesTheDamage) {
    const auto panda = Hire(shared::Character::Panda);
    EXPECT_EQ(panda->GetDamageBonus(), InfInt(20));
    EXPECT_EQ(panda->Damage(), InfInt(20));
    // Level 24 deals 480, one level before damage doubles.
    LevelUpTo(*panda, 24);
    // The milestone at 25 is not foreseen: the bonus counts the level alone.
    EXPECT_EQ(panda->GetDamageBonus(), InfInt(20));
    panda->Upgrade();
    // With the milestone reached each further level is worth 10 x 2 x 2 = 40, and the total is 10
    // x 25 x 2 x 2 = 1000.
    EXPECT_EQ(panda->GetDamageBonus(), InfInt(40));
    EXPECT_EQ(panda->Damage(), InfInt(1000));
}

TEST_F(CharModelTest, UpgradeSnapshotKeepsItsNumbersWhenTheModelMovesOn) {
    const auto panda = Hire(shared::Character::Panda);
    const CharacterUpgradeData snapshot = CharacterUpgradeData::Factory().GetUpgradeData(
        panda->UpgradePrice(), panda->GetDamageBonus(), panda->Level(), panda->PrevMacroUpgradeLevel(),
        panda->GetNextMacroUpgradeLevel(), panda->Weapon()->damageType);
    // By level three the model's own price is 225, and the repeated bonus call overwrites whatever
    // the model keeps for its result. A snapshot that only referred to the model would change with
    // it.
    LevelUpTo(*panda, 3);
    (void)panda->GetDamageBonus();
    EXPECT_EQ(snapshot.UpgradePrice, InfInt(100));
    EXPECT_EQ(snapshot.DamageBonus, InfInt(20));
    EXPECT_EQ(snapshot.Level, 1);
    EXPECT_EQ(snapshot.NextMacroUpgradeLevel, 25);
    EXPECT_EQ(snapshot.DamageType, shared::DamageType::Basic);
}

TEST_F(CharModelTest, DamageComputationAllocatesNothingOnceWarm) {
    // Medals, both item grades and a passed milestone are all set up, so the measured computation
    // runs with all of these factors above one.
    profile.AddMedals(InfInt(7));
    puzzles.grades["PandaGun"] = {PuzzleLevel::Silver, 3};
    puzzles.grades["PandaHelmet"] = {PuzzleLevel::Bronze, 2};
    const auto panda = Hire(shared::Character::Panda, 0, "PandaHelmet");
    LevelUpTo(*panda, 30);
    // One round runs before the counter starts, so memory that is reserved once and then reused is
    // not counted.
    panda->OnPuzzleUpgraded();
    (void)panda->GetDamageBonus();
    tests::AllocationCounter allocations;
    for (int i = 0; i < 100; ++i) {
        panda->OnPuzzleUpgraded();
        (void)panda->GetDamageBonus();
        (void)panda->GetTimeToShot();
    }
    EXPECT_EQ(allocations.Count(), 0U);
}

// ---- cooldown ----------------------------------------------------------------------------------------

struct CooldownCase {
    const char* name;
    shared::Character character;
    // Divides the cooldown: 4 turns 2000 ms into 500 ms.
    int speedUp;
    std::int64_t expectedTicks;
};

class CharModelCooldown : public CharModelTest, public ::testing::WithParamInterface<CooldownCase> {};

// The quotient is rounded to whole milliseconds, with ties going to the even number: 2000 / 3 =
// 666.67 becomes 667. A result of zero is raised to one tick, so a hired fighter's cooldown stays
// above zero.
TEST_P(CharModelCooldown, RoundsToWholeMillisecondsWithAOneTickFloor) {
    const auto model = Hire(GetParam().character);
    model->ApplyUpgrade(Bought(UpgradeType::SpeedUp, GetParam().speedUp));
    EXPECT_EQ(model->Cooldown().Ticks(), GetParam().expectedTicks);
}

constexpr std::int64_t Ms = TimeSpan::TicksPerMillisecond;

INSTANTIATE_TEST_SUITE_P(
    Cooldowns, CharModelCooldown,
    ::testing::Values(
        CooldownCase{"OwnCooldown", shared::Character::Panda, 1, 2000 * Ms},
        CooldownCase{"SpeedUpFour", shared::Character::Panda, 4, 500 * Ms},
        CooldownCase{"SpeedUpThreeRoundsUp", shared::Character::Panda, 3, 667 * Ms},
        CooldownCase{"SpeedUpSevenRoundsDown", shared::Character::Panda, 7, 286 * Ms},
        CooldownCase{"WeaponCooldownWhenOwnIsZero", shared::Character::Kitty, 1, 2000 * Ms},
        // 250 ms / 500 = 0.5 ms: the tie goes to the even 0, which becomes one tick; 2.5 ms goes to 2.
        CooldownCase{"TieToEvenZeroIsOneTick", shared::Character::Hand, 500, 1},
        CooldownCase{"TieToEvenTwo", shared::Character::Hand, 100, 2 * Ms}),
    [](const ::testing::TestParamInfo<CooldownCase>& param) { return param.param.name; });

TEST_F(CharModelTest, HugeSpeedUpsSaturateInsteadOfOverflowing) {
    const auto panda = Hire(shared::Character::Panda);
    // The multiplier now sits at the largest int, and a plain multiplication by 4 would overflow.
    // It has to stay at that limit, and the cooldown, rounded to zero milliseconds, falls back to
    // one tick.
    panda->ApplyUpgrade(Bought(UpgradeType::SpeedUp, std::numeric_limits<int>::max()));
    panda->ApplyUpgrade(Bought(UpgradeType::SpeedUp, 4));
    EXPECT_EQ(panda->SpeedUpMultiplier(), std::numeric_limits<int>::max());
    EXPECT_EQ(panda->Cooldown().Ticks(), 1);
}

TEST_F(CharModelTest, ShotTimingWaitsOneCooldownAndNeverMuchMoreWhenTheClockGoesBack) {
    const auto panda = Hire(shared::Character::Panda);  // 2 s
    // A fresh hire does not shoot at once: a full cooldown is still to run.
    EXPECT_EQ(panda->GetTimeToShot(), TimeSpan::FromSeconds(2));
    clock.Advance(TimeSpan::FromMilliseconds(500));
    EXPECT_EQ(panda->GetTimeToShot(), TimeSpan::FromMilliseconds(1500));
    clock.Advance(TimeSpan::FromMilliseconds(1500));
    EXPECT_EQ(panda->GetTimeToShot(), TimeSpan::Zero());
    // A long pause leaves the wait at zero; it neither turns negative nor saves up extra shots.
    clock.Advance(TimeSpan::FromSeconds(60));
    EXPECT_EQ(panda->GetTimeToShot(), TimeSpan::Zero());
    // Restarts the wait from the present clock time, not from the moment the shot became due.
    panda->OnShotPerformed();
    EXPECT_EQ(panda->GetTimeToShot(), TimeSpan::FromSeconds(2));

    // Set back by 3 s (1.5 cooldowns): 3 s are left; by 10 s (whole cooldowns): one cooldown; by
    // a year: still less than two.
    clock.Advance(TimeSpan::FromSeconds(-3));
    // The last shot now lies 3 s in the future. Only the remainder of that gap over the cooldown
    // is added: 2 + (3 mod 2) = 3 s, where a plain difference would give 5 s.
    EXPECT_EQ(panda->GetTimeToShot(), TimeSpan::FromSeconds(3));
    clock.Advance(TimeSpan::FromSeconds(-7));
    EXPECT_EQ(panda->GetTimeToShot(), TimeSpan::FromSeconds(2));
    clock.Advance(TimeSpan::FromDays(-365) + TimeSpan::FromMilliseconds(-1));
    // The gap is now 365 days, 10 s and 1 ms. The days and the 10 s are whole multiples of 2 s and
    // drop out, which leaves 2 s + 1 ms.
    EXPECT_EQ(panda->GetTimeToShot(), TimeSpan::FromMilliseconds(2001));
}

TEST_F(CharModelTest, OneTickCooldownIsReadyAtOnce) {
    const auto hand = Hire(shared::Character::Hand);
    // 250 ms / 1000 = 0.25 ms rounds to zero and so becomes the single tick.
    hand->ApplyUpgrade(Bought(UpgradeType::SpeedUp, 1000));
    ASSERT_EQ(hand->Cooldown().Ticks(), 1);
    EXPECT_EQ(hand->GetTimeToShot(), TimeSpan::FromTicks(1));
    clock.Advance(TimeSpan::FromTicks(1));
    EXPECT_EQ(hand->GetTimeToShot(), TimeSpan::Zero());
}

// ---- levels and upgrades -----------------------------------------------------------------------------

TEST_F(CharModelTest, LevelUpPriceGrowsByTheMultiplierInWholePercents) {
    const auto panda = Hire(shared::Character::Panda);
    EXPECT_EQ(panda->UpgradePrice(), InfInt(100));
    panda->Upgrade();
    // Each level-up multiplies the previous price by 1.5: 100, 150, 225.
    EXPECT_EQ(panda->UpgradePrice(), InfInt(150));
    panda->Upgrade();
    EXPECT_EQ(panda->UpgradePrice(), InfInt(225));
    EXPECT_EQ(panda->Level(), 3);
    EXPECT_EQ(panda->Damage(), InfInt(60));
}

TEST_F(CharModelTest, MilestonesArriveOnTheLevelUpThatReachesThem) {
    const auto panda = Hire(shared::Character::Panda);
    EXPECT_EQ(panda->GetNextMacroUpgradeLevel(), 25);
    // A bought level upgrade adds its parameter in one go: 1 + 23 = 24, just short of the
    // milestone.
    panda->ApplyUpgrade(Bought(UpgradeType::Upgrade, 23));
    EXPECT_EQ(panda->Level(), 24);
    EXPECT_EQ(panda->MultiProfitMultiplier(), InfInt(1));

    panda->Upgrade();
    EXPECT_EQ(panda->MultiProfitMultiplier(), InfInt(2));
    EXPECT_EQ(panda->PrevMacroUpgradeLevel(), 25);
    EXPECT_EQ(panda->GetNextMacroUpgradeLevel(), 50);
    // Base 10 x level 25 x weapon bonus 2 x milestone 2.
    EXPECT_EQ(panda->Damage(), InfInt(1000));

    LevelUpTo(*panda, 50);
    // The milestone at 50 speeds up instead of adding damage, which brings the 2 s cooldown down
    // to 1 s.
    EXPECT_EQ(panda->SpeedUpMultiplier(), 2);
    EXPECT_EQ(panda->Cooldown(), TimeSpan::FromSeconds(1));
    EXPECT_EQ(panda->GetNextMacroUpgradeLevel(), 100) << "beyond the list, every hundred levels";
}

TEST_F(CharModelTest, BoughtUpgradesMultiplyDamageAndCooldown) {
    const auto panda = Hire(shared::Character::Panda);
    panda->ApplyUpgrade(Bought(UpgradeType::MultiProfit, 3));
    EXPECT_EQ(panda->Damage(), InfInt(60));
    // Gasoline upgrades go into a multiplier of their own, which survives the night, while the
    // damage uses both: 20 x 3 x 5 = 300.
    panda->ApplyUpgrade(Bought(UpgradeType::MultiProfit, 5, shared::ResourceType::Gasoline));
    EXPECT_EQ(panda->GasolineMultiProfitMultiplier(), InfInt(5));
    EXPECT_EQ(panda->MultiProfitMultiplier(), InfInt(3));
    EXPECT_EQ(panda->Damage(), InfInt(300));
    panda->ApplyUpgrade(Bought(UpgradeType::SpeedUp, 2));
    EXPECT_EQ(panda->Cooldown(), TimeSpan::FromSeconds(1));
    // These kinds do not concern a single fighter, so applying them must change neither damage nor
    // level.
    for (const UpgradeType ignored :
         {UpgradeType::TimeTravel, UpgradeType::SuperMedal, UpgradeType::Giftbox}) {
        panda->ApplyUpgrade(Bought(ignored, 7));
    }
    EXPECT_EQ(panda->Damage(), InfInt(300));
    EXPECT_EQ(panda->Level(), 1);
}

TEST_F(CharModelTest, UpgradesOfAnUnhiredFighterWaitForTheHire) {
    const auto kitty = Make(shared::Character::Kitty);
    kitty->ApplyUpgrade(Bought(UpgradeType::MultiProfit, 3));
    kitty->ApplyUpgrade(Bought(UpgradeType::SpeedUp, 2));
    kitty->ApplyUpgrade(Bought(UpgradeType::Upgrade, 30));  // passes the milestone at 25 unhired
    EXPECT_EQ(kitty->Level(), 31);
    EXPECT_EQ(kitty->Damage(), InfInt(0));
    EXPECT_EQ(kitty->Cooldown(), TimeSpan::Zero());
    // Zero stands for no next milestone while the fighter is not hired.
    EXPECT_EQ(kitty->GetNextMacroUpgradeLevel(), 0);

    kitty->OnBuyCharacter(*kitty->Data()->GetWeaponData(0), "");
    // The level and both multipliers bought earlier now count. There is no factor for the
    // milestone at 25, because it was not granted when the levels passed it before the hire.
    EXPECT_EQ(kitty->Damage(), InfInt(10 * 31 * 2 * 3));
    // Kitty has no cooldown of its own, so the weapon's 2 s applies, halved by the speed-up.
    EXPECT_EQ(kitty->Cooldown(), TimeSpan::FromSeconds(1));
    // Although the level is already 31, the milestone at 25 is still the next one due; it has not
    // been skipped.
    EXPECT_EQ(kitty->GetNextMacroUpgradeLevel(), 25);
}

TEST_F(CharModelTest, HireRefusesAWeaponOfAnotherRow) {
    const auto panda = Make(shared::Character::Panda);
    const config::WeaponData& kittyWeapon = *roster.GetCharacterData(shared::Character::Kitty).GetWeaponData(0);
    EXPECT_THROW(panda->OnBuyCharacter(kittyWeapon, ""), std::invalid_argument);
    // The refusal comes before any change, so the fighter stays unhired.
    EXPECT_FALSE(panda->IsPurchased());
}

// ---- night -------------------------------------------------------------------------------------------

TEST_F(CharModelTest, NightUnhiresADefenderAndKeepsItsGasolineMultiplier) {
    const auto panda = Hire(shared::Character::Panda, 1);
    LevelUpTo(*panda, 30);
    panda->ApplyUpgrade(Bought(UpgradeType::MultiProfit, 3));
    panda->ApplyUpgrade(Bought(UpgradeType::MultiProfit, 5, shared::ResourceType::Gasoline));
    panda->ApplyUpgrade(Bought(UpgradeType::SpeedUp, 2));
    // Moves the clock away from the hire, so the last shot time can equal the present only if the
    // reset writes it.
    clock.Advance(TimeSpan::FromMinutes(5));

    panda->ResetOnNight();
    EXPECT_FALSE(panda->IsPurchased());
    EXPECT_EQ(panda->Level(), 1);
    EXPECT_EQ(panda->PrevMacroUpgradeLevel(), 0);
    // The reset leaves the bare base damage here, without the weapon or the gasoline multiplier;
    // the full product returns with the next hire.
    EXPECT_EQ(panda->Damage(), InfInt(10));
    EXPECT_EQ(panda->UpgradePrice(), InfInt(100));
    EXPECT_EQ(panda->MultiProfitMultiplier(), InfInt(1));
    EXPECT_EQ(panda->SpeedUpMultiplier(), 1);
    EXPECT_EQ(panda->GasolineMultiProfitMultiplier(), InfInt(5));
    EXPECT_EQ(panda->WeaponIndex(), 1);
    EXPECT_EQ(panda->LastShotTime(), clock.UtcNow());

    // The weapon outlives the night, so it can be hired with again: base 10 x the second weapon's
    // bonus 4 x gasoline 5 = 200.
    panda->OnBuyCharacter(*panda->Weapon(), "");
    EXPECT_EQ(panda->Damage(), InfInt(10 * 4 * 5));
}

TEST_F(CharModelTest, NightKeepsTheHandHiredAtLevelOne) {
    const auto hand = Hire(shared::Character::Hand);
    hand->ApplyUpgrade(Bought(UpgradeType::MultiProfit, 5, shared::ResourceType::Gasoline));
    // Passes the milestone at 25, so the reset has a doubled damage to take back.
    LevelUpTo(*hand, 26);
    hand->ResetOnNight();
    EXPECT_TRUE(hand->IsPurchased());
    EXPECT_EQ(hand->Level(), 1);
    // Base 1 x weapon bonus 2 x gasoline 5; level and milestone no longer add anything.
    EXPECT_EQ(hand->Damage(), InfInt(1 * 2 * 5));
    // The milestone can be earned anew after the night.
    EXPECT_EQ(hand->GetNextMacroUpgradeLevel(), 25);
    EXPECT_EQ(hand->Cooldown(), TimeSpan::FromMilliseconds(250));
}

TEST_F(CharModelTest, NightLeavesAnUnhiredFighterAlone) {
    const auto kitty = Make(shared::Character::Kitty);
    kitty->ApplyUpgrade(Bought(UpgradeType::Upgrade, 4));
    kitty->ResetOnNight();
    // The four bought levels remain, as the reset does nothing for a fighter that was not hired.
    EXPECT_EQ(kitty->Level(), 5);
    // The price runs 100, 150, 225, 337.5, 506.25, and the fraction does not show.
    EXPECT_EQ(kitty->UpgradePrice(), InfInt(506)) << "100 x 1.5^4, kept to whole gold";
}

// ---- save entry --------------------------------------------------------------------------------------

TEST_F(CharModelTest, UnhiredEntryHoldsOnlyItsFlag) {
    // The whole object is compared, so an extra field would fail the test as well.
    EXPECT_EQ(Make(shared::Character::Panda)->Serialize(), json({{"isPurchased", false}}));
}

TEST_F(CharModelTest, HiredEntryRoundTrips) {
    puzzles.grades["PandaHelmet"] = {PuzzleLevel::Bronze, 3};
    const auto panda = Hire(shared::Character::Panda, 1, "PandaHelmet");
    LevelUpTo(*panda, 27);
    panda->ApplyUpgrade(Bought(UpgradeType::MultiProfit, 3));
    panda->ApplyUpgrade(Bought(UpgradeType::MultiProfit, 7, shared::ResourceType::Gasoline));
    panda->ApplyUpgrade(Bought(UpgradeType::SpeedUp, 3));
    // Gives the last shot a time that differs from the hire and is not a whole second, so the save
    // must keep milliseconds.
    clock.Advance(TimeSpan::FromMilliseconds(1234));
    panda->OnShotPerformed();
    const json saved = panda->Serialize();

    std::set<std::string> keys;
    for (const auto& item : saved.items()) {
        keys.insert(item.key());
    }
    // The full set of keys is compared because it is the save format: a renamed, dropped or added
    // key has to be noticed here.
    EXPECT_EQ(keys, (std::set<std::string>{"isPurchased", "upgrade", "character", "weapon", "level",
                                           "prevMacroLevel", "likes", "multiProfitMultiplier",
                                           "gasMultiProfitMultiplier", "speedUpMultiplier", "lastShotTime",
                                           "equip"}));
    EXPECT_EQ(saved["character"], "Panda");
    // The weapon is stored as its index in the row, so reordering a row's weapons would change
    // what an old save loads.
    EXPECT_EQ(saved["weapon"], 1);
    EXPECT_EQ(saved["lastShotTime"], clock.UtcNow().ToUnixMilliseconds());

    // With the clock moved on, a load that stamped the present time instead of the saved one would
    // be caught.
    clock.Advance(TimeSpan::FromHours(3));
    const auto loaded = Make(shared::Character::Panda);
    loaded->Deserialize(saved);
    EXPECT_TRUE(loaded->IsPurchased());
    // Compares pointers: both models refer to the same weapon entry of the roster, not to equal
    // copies.
    EXPECT_EQ(loaded->Weapon(), panda->Weapon());
    EXPECT_EQ(loaded->Level(), 27);
    EXPECT_EQ(loaded->PrevMacroUpgradeLevel(), 25);
    EXPECT_EQ(loaded->GetNextMacroUpgradeLevel(), 50);
    EXPECT_EQ(loaded->UpgradePrice(), panda->UpgradePrice());
    EXPECT_EQ(loaded->Damage(), panda->Damage());
    EXPECT_EQ(loaded->Cooldown(), panda->Cooldown());
    EXPECT_EQ(loaded->LastShotTime(), panda->LastShotTime());
    EXPECT_EQ(loaded->Equipment(), "PandaHelmet");
    // Saving the loaded model must give back the same entry, which also covers fields not compared
    // one by one, such as the likes.
    EXPECT_EQ(loaded->Serialize(), saved);
}

TEST_F(CharModelTest, LoadingAnUnhiredEntryKeepsTheInitialState) {
    const auto panda = Make(shared::Character::Panda);
    // The level beside the false flag must be ignored, not loaded.
    panda->Deserialize(json({{"isPurchased", false}, {"level", 40}}));
    EXPECT_FALSE(panda->IsPurchased());
    EXPECT_EQ(panda->Level(), 1);
}

TEST_F(CharModelTest, UnknownCharacterNameReadsAsTheHand) {
    json saved = Hire(shared::Character::Panda)->Serialize();
    // A name that is not a known character falls back to the Hand instead of failing the load. The
    // saved weapon index 0 is then looked up in the Hand's row, which gives HandBase and a damage
    // of 1 x 2.
    saved["character"] = "Dragon";
    const auto model = Make(shared::Character::Panda);
    model->Deserialize(saved);
    EXPECT_EQ(model->Data()->Character(), shared::Character::Hand);
    EXPECT_EQ(model->Weapon()->id, "HandBase");
    EXPECT_EQ(model->Damage(), InfInt(2));
}

TEST_F(CharModelTest, FaultyEntriesThrowAndChangeNothing) {
    // A valid entry at level one with the second weapon. Each fault below spoils one field of a
    // copy, so the failure can come only from that field.
    const json good = Hire(shared::Character::Panda, 1)->Serialize();
    // Some faults break the JSON type, others have the right type but a value out of range. The
    // row fault differs from the unknown name above: it must fail and not fall back to the Hand.
    const std::vector<std::pair<const char*, std::function<void(json&)>>> faults{
        {"weapon past the end", [](json& saved) { saved["weapon"] = 2; }},
        {"negative weapon", [](json& saved) { saved["weapon"] = -1; }},
        {"row that does not exist", [](json& saved) { saved["character"] = "Mole"; }},
        {"missing price", [](json& saved) { saved.erase("upgrade"); }},
        {"level as text", [](json& saved) { saved["level"] = "12"; }},
        {"broken multiplier", [](json& saved) { saved["multiProfitMultiplier"] = "x"; }},
        {"negative level-up price", [](json& saved) { saved["upgrade"] = {{"value", "-200"}, {"modulo", 0}}; }},
        {"level zero", [](json& saved) { saved["level"] = 0; }},
        {"level near the int limit", [](json& saved) { saved["level"] = 2147483600; }},
        {"milestone above the level", [](json& saved) { saved["prevMacroLevel"] = 2; }},
        {"negative likes", [](json& saved) { saved["likes"] = -1; }},
        {"negative multiplier", [](json& saved) { saved["multiProfitMultiplier"] = {{"value", "-3"}, {"modulo", 0}}; }},
        {"negative gasoline multiplier",
         [](json& saved) { saved["gasMultiProfitMultiplier"] = {{"value", "-1"}, {"modulo", 0}}; }},
        {"speed-up zero, the cooldown's divisor", [](json& saved) { saved["speedUpMultiplier"] = 0; }},
        {"shot time past the year 9999", [](json& saved) { saved["lastShotTime"] = 253402300800000; }},
        {"no shot time", [](json& saved) { saved.erase("lastShotTime"); }},
    };
    for (const auto& [name, fault] : faults) {
        json saved = good;
        fault(saved);
        const auto panda = Make(shared::Character::Panda);
        // The exception type is left open, since a missing or mistyped field and a value out of
        // range may be reported by different exceptions.
        EXPECT_ANY_THROW(panda->Deserialize(saved)) << name;
        EXPECT_FALSE(panda->IsPurchased()) << name;
        // Loading must read and check the whole entry before it assigns anything. A fault in a
        // late field, such as the shot time, would otherwise leave a model with a weapon or row
        // but half its values.
        EXPECT_EQ(panda->Weapon(), nullptr) << name;
        EXPECT_EQ(panda->Data()->Character(), shared::Character::Panda) << name;
    }
}

TEST_F(CharModelTest, TheHighestLevelIsWhereLevelUpsStop) {
    json saved = Hire(shared::Character::Panda, 1)->Serialize();
    // Loaded one level below the top, since climbing there step by step would mean a huge number
    // of level-ups.
    saved["level"] = CharModel::MaxLevel - 1;
    const auto panda = Make(shared::Character::Panda);
    panda->Deserialize(saved);

    panda->Upgrade();
    // The first call reaches MaxLevel and this one must change nothing.
    panda->Upgrade();

    EXPECT_EQ(panda->Level(), CharModel::MaxLevel);
    // The entry was saved with no milestone reached, so the ones passed by the loaded level must
    // have been caught up by now, and the next one lies out of reach.
    EXPECT_GT(panda->GetNextMacroUpgradeLevel(), CharModel::MaxLevel);
}

TEST_F(CharModelTest, WeaponIndexOutOfRangeIsLogged) {
    json saved = Hire(shared::Character::Panda)->Serialize();
    // Panda has two weapons, so 0 and 1 are the valid indices.
    saved["weapon"] = 9;
    // Must exist before the load, because the message is written while the load fails.
    tests::LogCapture log;
    // Here the exact exception type is checked, unlike in the test of faulty entries.
    EXPECT_THROW(Make(shared::Character::Panda)->Deserialize(saved), std::out_of_range);
    // The message is matched word for word, so changing its text in the lookup means changing it
    // here too.
    EXPECT_NE(log.Text().find("Try to get WRONG weapon balance data"), std::string::npos);
}

}  // namespace
}  // namespace gravetap::combat
