// The roster on a real field: hiring and the night lock it may start, level-ups and milestones,
// bought upgrades by target, the Hand's weapon, damage per second, the night, the boosts' signals,
// collection upgrades, the resets of barricades and time travel, and the physics step it drives.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <glm/vec3.hpp>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/input/MouseButton.h"
#include "engine/signals/Connection.h"
#include "engine/time/TimeSpan.h"
#include "game/bignum/InfInt.h"
#include "game/combat/CharacterCollection.h"
#include "game/shared/PuzzleLevel.h"
#include "game/shared/Signals.h"
#include "game/shared/UpgradeType.h"
#include "tests/combat/BoughtUpgrade.h"
#include "tests/combat/RosterRig.h"
#include "tests/support/AllocationCounter.h"

namespace gravetap::combat {
namespace {

using bignum::InfInt;
using shared::TimerType;
using engine::TimeSpan;
using shared::UpgradeType;
using rig::Bought;
using shared::TutorialAction;

/// Counts the raises of a signal without arguments.
class Raises {
public:
    // The connection is bound to this object's address, so a counter has to stay where it was
    // built while it listens.
    explicit Raises(engine::Signal<>& signal) : _connection(signal.Connect<&Raises::On>(*this)) {}
    [[nodiscard]] int Count() const noexcept { return _count; }

private:
    void On() { ++_count; }
    int _count = 0;
    // Declared after the count, so the count is ready before a raise can arrive, and the
    // connection is destroyed first.
    engine::Connection _connection;
};

// Works on its own copy and returns it, so it can be wrapped around a call to Bought in one
// expression.
config::UpgradeBalanceData For(shared::Character target, config::UpgradeBalanceData upgrade) {
    upgrade.Character = target;
    return upgrade;
}

// Each test gets a started roster on a real field, with recorders in place of HUD, analytics,
// tutorial and timers. Tests that need several starting states build further rosters, which share
// the save path with this one.
class CharacterCollectionTest : public rig::RosterField {
protected:
    // Not for the Hand: Find returns null for it, and the result is dereferenced here.
    [[nodiscard]] CharModel& Model(shared::Character character) { return roster.Find(character)->Model(); }
    [[nodiscard]] long DamageOf(shared::Character character) {
        return static_cast<long>(Model(character).Damage().ToInt64Saturated());
    }
    // The Hand is held apart from the other fighters, so its damage is read through its own
    // accessor.
    [[nodiscard]] long HandDamageNow() const {
        return static_cast<long>(roster.Hand().Damage().ToInt64Saturated());
    }
    /// Writes the save so that the next change shows in the dirty flag.
    void Saved() {
        // A failed assertion in a helper ends only the helper; the test itself goes on and is
        // marked as failed.
        roster.TryDump();
        ASSERT_FALSE(roster.IsDirty());
    }
    /// Clears the dirty flag without leaving a save for the next roster to read.
    static void Forget(CharacterCollection& collection) {
        // The order matters: writing clears the flag but creates the file, so the file is removed
        // afterwards. Otherwise the next roster built would load these hires.
        collection.TryDump();
        std::filesystem::remove(collection.SaveFilePath());
    }

    // Has to stay above the roster reference, which is bound from it; members are initialised in
    // the order of their declaration.
    rig::Roster& built = BuildRoster();
    CharacterCollection& roster = *built;
};

// ---- hiring ---------------------------------------------------------------------------------------

TEST_F(CharacterCollectionTest, AHireArmsTheAnimalAndTellsTheHudAnalyticsAndTheSignal) {
    // Connected before the hire, since only raises from now on are counted.
    Raises purchases(signals->Get<shared::CharacterPurchasedSignal>());
    const rig::Defender& panda = built.animals[0];
    ASSERT_FALSE(panda.body->ActiveSelf()) << "an unhired animal is not on the field";
    ASSERT_FALSE(roster.IsDirty());

    Hire(roster, shared::Character::Panda, 1);

    EXPECT_TRUE(roster.IsCharacterPurchased(shared::Character::Panda));
    EXPECT_EQ(Model(shared::Character::Panda).Weapon()->id, "PandaMinigun");
    EXPECT_EQ(Model(shared::Character::Panda).WeaponIndex(), 1);
    // Base damage 50 at level 1, times 4 for the second weapon, gives 200. The first weapon has a
    // factor of 2 and would give 100.
    EXPECT_EQ(DamageOf(shared::Character::Panda), 50 * 4);
    EXPECT_TRUE(panda.body->ActiveSelf());
    EXPECT_EQ(roster.GetPurchasedCharactersCount(), 1);
    EXPECT_EQ(purchases.Count(), 1);
    EXPECT_EQ(analytics.unlocked, std::vector<shared::Character>{shared::Character::Panda});
    ASSERT_EQ(hud.infos.size(), 1U);
    EXPECT_EQ(hud.infos[0].character, shared::Character::Panda);
    EXPECT_EQ(hud.infos[0].damage, 200);
    EXPECT_TRUE(roster.IsDirty());
    // One hire is far from the five needed, so neither the lesson nor the night lock may react.
    EXPECT_TRUE(tutorial.steps.empty());
    EXPECT_TRUE(timers.started.empty());
}

TEST_F(CharacterCollectionTest, TheFifthHireStartsTheNightLockAndTheEighthFinishesTheHiringLesson) {
    // Four hires, one short of the number the night needs. None of them may start the lock.
    for (int hired = 0; hired < NightCharactersNeed - 1; ++hired) {
        Hire(roster, rig::AnimalOrder[static_cast<std::size_t>(hired)]);
        EXPECT_FALSE(roster.EnoughForNight());
    }
    EXPECT_TRUE(timers.started.empty());
    EXPECT_TRUE(tutorial.steps.empty());

    // The fifth hire reaches the limit: the night timer starts and the lesson is reported, once
    // each.
    Hire(roster, rig::AnimalOrder[4]);
    EXPECT_TRUE(roster.EnoughForNight());
    EXPECT_EQ(timers.started, std::vector<TimerType>{TimerType::Night});
    EXPECT_EQ(tutorial.steps, std::vector<TutorialAction>{TutorialAction::HireFiveCharacters});

    // While the lock runs, more hires start nothing, until the last animal of the roster.
    Hire(roster, rig::AnimalOrder[5]);
    // Six and seven are also enough for the night, but the timer is already running, so nothing is
    // started or reported again.
    Hire(roster, rig::AnimalOrder[6]);
    EXPECT_EQ(timers.started.size(), 1U);
    EXPECT_EQ(tutorial.steps.size(), 1U);
    // The eighth hire reports its own lesson without touching the timer, because the lock still
    // runs.
    Hire(roster, rig::AnimalOrder[7]);
    EXPECT_EQ(timers.started.size(), 1U);
    EXPECT_EQ(tutorial.steps, (std::vector<TutorialAction>{TutorialAction::HireFiveCharacters,
                                                           TutorialAction::HireEightCharacters}));
    EXPECT_EQ(analytics.unlocked.size(), 8U);
}

TEST_F(CharacterCollectionTest, AHireAfterTheNightLockEndedStartsItAgain) {
    for (std::size_t hired = 0; hired < 5; ++hired) {
        Hire(roster, rig::AnimalOrder[hired]);
    }
    // Ends the lock without a night reset, so the five animals stay hired.
    timers.End(TimerType::Night);

    // The sixth hire finds enough animals and no running timer. That is the same condition as at
    // the fifth, so both the timer and the five-animal lesson come again.
    Hire(roster, rig::AnimalOrder[5]);

    EXPECT_EQ(timers.started, (std::vector<TimerType>{TimerType::Night, TimerType::Night}));
    EXPECT_EQ(tutorial.steps, (std::vector<TutorialAction>{TutorialAction::HireFiveCharacters,
                                                           TutorialAction::HireFiveCharacters}));
}

TEST_F(CharacterCollectionTest, WithoutTimersTutorialAnalyticsOrHudHiringStillWorks) {
    // The roster gets none of the optional services, so each place that would call one has to do
    // without it.
    CharacterCollection& bare = *BuildRoster({.withCollaborators = false});
    // The fixture's own roster has already told this HUD about its start; those lines would spoil
    // the checks for silence below.
    hud.Clear();
    // Eight hires pass both the fifth and the last one, so the calls to timers and tutorial are
    // reached and must be skipped.
    for (const shared::Character character : rig::AnimalOrder) {
        Hire(bare, character);
    }
    bare.OnFixedUpdate();
    bare.ResetOnNight();

    // Zero, because the night reset has just sent all eight home again.
    EXPECT_EQ(bare.GetPurchasedCharactersCount(), 0);
    EXPECT_TRUE(analytics.unlocked.empty());
    EXPECT_TRUE(hud.infos.empty());
    EXPECT_EQ(hud.stepLineCount, 0U);
}

TEST_F(CharacterCollectionTest, TheUnitsBadgeShowsWhenTheGoldPaysForAnAnimalNotYetHired) {
    struct Case {
        // Must not fall from one case to the next: all cases share one roster, and the loop only
        // adds hires.
        int hiredFromStart;
        long gold;
        bool notify;
    };
    // Prices run 100, 200, … along the roster.
    const Case cases[] = {{0, 99, false},  {0, 100, true}, {1, 100, false},      {1, 200, true},
                          {7, 799, false}, {7, 800, true}, {8, 1'000'000, false}};
    int hired = 0;
    for (const Case& c : cases) {
        while (hired < c.hiredFromStart) {
            Hire(roster, rig::AnimalOrder[static_cast<std::size_t>(hired++)]);
        }
        // The price that counts is that of an animal still to be hired. With the Panda hired, 100
        // gold would pay for her again but not for the next at 200, so there is no badge. With all
        // eight hired even a million shows none.
        EXPECT_EQ(roster.CheckForNotify(InfInt(c.gold)), c.notify)
            << c.hiredFromStart << " hired, gold " << c.gold;
    }
}

TEST_F(CharacterCollectionTest, OnlyAnimalsCountAsHiredAndTheHandAlwaysIs) {
    Hire(roster, shared::Character::Tankist);
    Hire(roster, shared::Character::Kitty);

    // The tankist is hired too but does not count, so it cannot help to reach the number for the
    // night.
    EXPECT_EQ(roster.GetPurchasedCharactersCount(), 1);
    EXPECT_TRUE(roster.IsCharacterPurchased(shared::Character::Hand));
    EXPECT_TRUE(roster.IsCharacterPurchased(shared::Character::Tankist));
    EXPECT_FALSE(roster.IsCharacterPurchased(shared::Character::Tank));
    // All names a group and no fighter, so it is answered with false and not with an error.
    EXPECT_FALSE(roster.IsCharacterPurchased(shared::Character::All));
    // Null although the Hand counts as hired: callers have to reach it through Hand and not
    // through Find.
    EXPECT_EQ(roster.Find(shared::Character::Hand), nullptr);
    EXPECT_EQ(roster.Animals().size(), 8U);
}

TEST_F(CharacterCollectionTest, AHireOfTheHandOrWithAnotherFightersWeaponIsRefusedAndChangesNothing) {
    Raises purchases(signals->Get<shared::CharacterPurchasedSignal>());
    const config::WeaponData& handWeapon = *roster.Hand().Model().Weapon();

    EXPECT_THROW(roster.BuyCharacter(shared::Character::Hand, handWeapon), std::invalid_argument);
    // The save keeps the index in the fighter's own row: a foreign weapon could never be read back.
    EXPECT_THROW(roster.BuyCharacter(shared::Character::Panda, handWeapon), std::invalid_argument);
    // All is a valid target for bought upgrades but not for a paid level-up, which needs one
    // fighter.
    EXPECT_THROW(roster.UpgradeCharacter(shared::Character::All), std::invalid_argument);

    EXPECT_FALSE(roster.IsCharacterPurchased(shared::Character::Panda));
    // The refusal has to come before any state is touched: no signal, no analytics and no dirty
    // flag may be left behind.
    EXPECT_EQ(purchases.Count(), 0);
    EXPECT_TRUE(analytics.unlocked.empty());
    EXPECT_FALSE(roster.IsDirty());
}

// ---- level-ups and bought upgrades ---------------------------------------------------------------

TEST_F(CharacterCollectionTest, PaidLevelUpsGrowDamageAndPriceAndReachTheMilestone) {
    Hire(roster, shared::Character::Panda);
    // The hire has set the dirty flag already; clearing it lets the check below speak for the
    // level-ups alone.
    Saved();
    hud.Clear();

    roster.UpgradeCharacter(shared::Character::Panda);
    roster.UpgradeCharacter(shared::Character::Panda);  // level 3: the milestone doubles the speed

    const CharModel& panda = Model(shared::Character::Panda);
    EXPECT_EQ(panda.Level(), 3);
    EXPECT_EQ(panda.PrevMacroUpgradeLevel(), 3);
    // The first weapon shoots every 2.5 seconds, and the milestone at level 3 halves that to 1.25.
    EXPECT_EQ(panda.Cooldown(), TimeSpan::FromMilliseconds(1250));
    // Base 50, level 3 and weapon factor 2 give 300. The milestone changes the speed only, not the
    // damage.
    EXPECT_EQ(DamageOf(shared::Character::Panda), 50 * 3 * 2);
    EXPECT_EQ(panda.UpgradePrice(), InfInt(225));
    EXPECT_TRUE(roster.IsDirty());
    // One line for each level-up; the second carries the damage after both.
    ASSERT_EQ(hud.infos.size(), 2U);
    EXPECT_EQ(hud.infos[1].damage, 300);

    const CharacterUpgradeData button = roster.GetCharacterUpgradeData(shared::Character::Panda);
    EXPECT_EQ(button.UpgradePrice, InfInt(225));
    // What the next level would add: level 4 gives 50 × 4 × 2 = 400, which is 100 more than now.
    EXPECT_EQ(button.DamageBonus, InfInt(100));
    EXPECT_EQ(button.Level, 3);
    // The milestone just reached counts as the previous one, so progress to the next runs from 3
    // to 100.
    EXPECT_EQ(button.PrevMacroUpgradeLevel, 3);
    EXPECT_EQ(button.NextMacroUpgradeLevel, 100);
}

TEST_F(CharacterCollectionTest, TheHandLevelsUpThroughTheCollection) {
    // Goes through the same call as for the animals, though the Hand is not among the fighters
    // Find knows.
    roster.UpgradeCharacter(shared::Character::Hand);

    EXPECT_EQ(roster.Hand().Model().Level(), 2);
    EXPECT_EQ(HandDamageNow(), 2 * HandDamage);
    EXPECT_EQ(roster.GetCharacterUpgradeData(shared::Character::Hand).Level, 2);
    EXPECT_EQ(roster.GetCharacterUpgradeData(shared::Character::Hand).UpgradePrice, InfInt(150));
    EXPECT_TRUE(roster.IsDirty());
}

TEST_F(CharacterCollectionTest, ABoughtUpgradeReachesItsTargetAndTheHudOnlyForHiredFighters) {
    struct Case {
        // One fighter or All. The other fields hold what the Hand, the hired Panda and the unhired
        // Kitty must show afterwards.
        shared::Character target;
        long hand;
        long panda;
        int kittyMultiplier;
        // Only hired animals get a line. The Hand's damage changes in two of the cases without
        // adding one to this list.
        std::vector<shared::Character> hudLines;
    };
    // The factor is 3 throughout. The Panda starts at 100 damage, so she ends at 300 where she is
    // reached and stays at 100 where she is not.
    const Case cases[] = {
        {shared::Character::All, 3 * HandDamage, 300, 3, {shared::Character::Panda}},
        {shared::Character::Hand, 3 * HandDamage, 100, 1, {}},
        {shared::Character::Panda, HandDamage, 300, 1, {shared::Character::Panda}},
        {shared::Character::Kitty, HandDamage, 100, 3, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(engine::EnumName(c.target));
        // Built anew for each case, because bought factors stay with a roster and would pile up.
        CharacterCollection& fresh = *BuildRoster();
        Hire(fresh, shared::Character::Panda);
        // Clears the flag set by the hire and removes the file, so the next case does not start
        // with a Panda loaded from it.
        Forget(fresh);
        hud.Clear();

        fresh.ApplyUpgrade(For(c.target, Bought(UpgradeType::MultiProfit, 3)));

        EXPECT_EQ(fresh.Hand().Damage(), InfInt(c.hand));
        EXPECT_EQ(fresh.Find(shared::Character::Panda)->Damage(), InfInt(c.panda));
        const CharModel& kitty = fresh.Find(shared::Character::Kitty)->Model();
        EXPECT_EQ(kitty.MultiProfitMultiplier(), InfInt(c.kittyMultiplier));
        EXPECT_TRUE(kitty.Damage().IsZero()) << "an unhired animal only keeps the factor";
        std::vector<shared::Character> lines;
        for (const rig::HudRecorder::Info& info : hud.infos) {
            lines.push_back(info.character);
        }
        EXPECT_EQ(lines, c.hudLines);
        EXPECT_TRUE(fresh.IsDirty());
    }
}

TEST_F(CharacterCollectionTest, AFactorGivenToAnUnhiredAnimalCountsOnceItIsHired) {
    roster.ApplyUpgrade(For(shared::Character::All, Bought(UpgradeType::MultiProfit, 3)));
    Hire(roster, shared::Character::Kitty);
    // The Kitty's 10 damage times the factor of 3 that she has kept since before her hire.
    EXPECT_EQ(DamageOf(shared::Character::Kitty), 30);
}

TEST_F(CharacterCollectionTest, FreeLevelsAndTankRecomputationFollowABoughtUpgrade) {
    Hire(roster, shared::Character::Tankist);
    // Taken before the upgrade, since the rig's tankist gains a level at each recomputation. The
    // difference shows whether one took place.
    const int tankistLevel = Model(shared::Character::Tankist).Level();

    roster.ApplyUpgrade(For(shared::Character::Panda, Bought(UpgradeType::Upgrade, 2)));

    // Level 1 plus the two free levels.
    EXPECT_EQ(Model(shared::Character::Panda).Level(), 3) << "free levels reach an unhired animal too";
    EXPECT_EQ(Model(shared::Character::Tankist).Level(), tankistLevel + 1) << "the tankist's damage was recomputed";
}

TEST_F(CharacterCollectionTest, ChangingTheHandsWeaponShowsItOnTheHud) {
    roster.ChangeHandWeapon("HandFire");

    EXPECT_EQ(roster.Hand().WeaponID(), "HandFire");
    EXPECT_EQ(HandDamageNow(), 5);
    EXPECT_EQ(hud.lastHandWeapon, "HandFire");
    EXPECT_EQ(hud.lastHandDamage, 5);
    EXPECT_TRUE(roster.IsDirty());

    // An unknown weapon is ignored and the Hand keeps the one it holds.
    roster.ChangeHandWeapon("NoSuchWeapon");
    EXPECT_EQ(roster.Hand().WeaponID(), "HandFire");
}

// ---- damage per second ---------------------------------------------------------------------------

TEST_F(CharacterCollectionTest, DamagePerSecondByCharacter) {
    struct Case {
        // Fighters to hire first. The list may be empty, which tests the fallback to the Hand's
        // damage.
        std::vector<shared::Character> hired;
        shared::Character asked;
        long dps;
    };
    // The tank's value is the total divided by its factor: the Panda's 50 becomes 25. With three
    // animals the total is 50 + 20 + 5 = 75, and the division drops the fraction, which leaves 37.
    const Case cases[] = {
        // Nobody fights yet: the Hand's touch stands in.
        {{}, shared::Character::All, HandDamage},
        {{}, shared::Character::Tankist, HandDamage},
        {{}, shared::Character::Tank, HandDamage / TankDamageFactor},
        {{}, shared::Character::Hand, HandDamage},
        {{}, shared::Character::Panda, 0},
        // 100 every 2.5 s counts whole seconds: 50.
        {{shared::Character::Panda}, shared::Character::All, 50},
        {{shared::Character::Panda}, shared::Character::Panda, 50},
        {{shared::Character::Panda}, shared::Character::Hand, HandDamage},
        {{shared::Character::Panda}, shared::Character::Tank, 25},
        // 10 every half second: 20, not a division by zero.
        {{shared::Character::Kitty}, shared::Character::All, 20},
        {{shared::Character::Kitty}, shared::Character::Kitty, 20},
        {{shared::Character::Panda, shared::Character::Kitty, shared::Character::Mole}, shared::Character::All, 50 + 20 + 5},
        {{shared::Character::Panda, shared::Character::Kitty, shared::Character::Mole}, shared::Character::Tank, 75 / TankDamageFactor},
        // The tank forces do not count themselves.
        {{shared::Character::Tankist, shared::Character::Tank}, shared::Character::All, HandDamage},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << engine::EnumName(c.asked) << " with " << c.hired.size() << " hired");
        // A new roster for each case, so the hires of one do not add to the total of the next.
        CharacterCollection& fresh = *BuildRoster();
        for (const shared::Character character : c.hired) {
            Hire(fresh, character);
        }
        EXPECT_EQ(fresh.GetDPS(c.asked), InfInt(c.dps));
    }
}

TEST_F(CharacterCollectionTest, AskingTheDamagePerSecondOfTheHandGivesACopy) {
    InfInt dps = roster.GetDPS(shared::Character::Hand);
    dps.Add(InfInt(1000));
    EXPECT_EQ(roster.Hand().Damage(), InfInt(HandDamage));
}

// ---- night, boosts and collection upgrades -------------------------------------------------------

TEST_F(CharacterCollectionTest, TheNightSendsTheAnimalsHomeAndTheHandBackToItsBaseWeapon) {
    Hire(roster, shared::Character::Panda);
    roster.UpgradeCharacter(shared::Character::Panda);
    // Paid in gasoline, which is the kind of factor that has to outlast the night, while levels
    // and hires do not.
    roster.ApplyUpgrade(
        For(shared::Character::Panda, Bought(UpgradeType::MultiProfit, 2, shared::ResourceType::Gasoline)));
    roster.UpgradeCharacter(shared::Character::Hand);
    roster.ChangeHandWeapon("HandFire");
    // Clears the flag after all these changes, so that the night has to set it again by itself.
    Saved();
    hud.Clear();

    roster.ResetOnNight();

    const CharModel& panda = Model(shared::Character::Panda);
    EXPECT_FALSE(panda.IsPurchased());
    // The level falls back to its start while the gasoline factor below stays, so the reset must
    // not simply rebuild the model.
    EXPECT_EQ(panda.Level(), 1);
    EXPECT_EQ(panda.GasolineMultiProfitMultiplier(), InfInt(2));
    EXPECT_FALSE(built.animals[0].body->ActiveSelf());
    EXPECT_EQ(roster.GetPurchasedCharactersCount(), 0);
    EXPECT_EQ(roster.Hand().Model().Level(), 1);
    EXPECT_EQ(roster.Hand().WeaponID(), "HandBase");
    EXPECT_EQ(HandDamageNow(), HandDamage);
    ASSERT_FALSE(hud.infos.empty());
    // The Hand's line is the last one, and it already shows the damage of the base weapon at level
    // 1.
    EXPECT_EQ(hud.infos.back().character, shared::Character::Hand);
    EXPECT_EQ(hud.infos.back().damage, HandDamage);
    EXPECT_EQ(hud.icons, std::vector<std::string>{"HandBase"});
    EXPECT_TRUE(roster.IsDirty());
}

TEST_F(CharacterCollectionTest, TheEndOfTheTankBoostDismissesOnlyTheTankForces) {
    Hire(roster, shared::Character::Panda);
    Hire(roster, shared::Character::Tankist);
    Hire(roster, shared::Character::Tank);
    Saved();

    // Nothing is called on the roster itself: it has to hear of the end from the timer.
    timers.End(TimerType::Tank);

    EXPECT_FALSE(roster.IsCharacterPurchased(shared::Character::Tankist));
    EXPECT_FALSE(roster.IsCharacterPurchased(shared::Character::Tank));
    // The body is checked as well, because a dismissed tank must also vanish from the field.
    EXPECT_FALSE(built.tank.body->ActiveSelf());
    EXPECT_TRUE(roster.IsCharacterPurchased(shared::Character::Panda));
    EXPECT_TRUE(roster.IsDirty());
}

TEST_F(CharacterCollectionTest, TheHandsDamageFollowsTheDoubleDamageBoost) {
    // The roster follows the timer's start and end, so the boosted damage must reach both the Hand
    // and the HUD without any call from here.
    timers.StartTimer(TimerType::HandDD);
    EXPECT_EQ(HandDamageNow(), HandDamage * RockMusicMultiplier);
    EXPECT_EQ(hud.lastHandDamage, HandDamage * RockMusicMultiplier);

    timers.End(TimerType::HandDD);
    // The end brings back exactly the starting value, so a second boost would not build on the
    // first.
    EXPECT_EQ(HandDamageNow(), HandDamage);
    EXPECT_EQ(hud.lastHandDamage, HandDamage);
}

TEST_F(CharacterCollectionTest, EveryTimerStartAndEndIsSavedButOnlyWhileEnabled) {
    // These include timers that have no effect on any fighter's damage, since each start and end
    // must be saved all the same.
    for (const TimerType type : {TimerType::Likes, TimerType::Night, TimerType::Tank}) {
        Saved();
        timers.StartTimer(type);
        EXPECT_TRUE(roster.IsDirty()) << engine::EnumName(type);
        // Saved again between start and end; otherwise the flag left by the start would hide an
        // end that marks nothing.
        Saved();
        timers.End(type);
        EXPECT_TRUE(roster.IsDirty()) << engine::EnumName(type);
    }

    Saved();
    // While it is disabled the roster must ignore its signals altogether: it neither marks the
    // save nor doubles the Hand's damage.
    roster.SetEnabled(false);
    timers.StartTimer(TimerType::HandDD);
    signals->Get<shared::PuzzleUpgradedSignal>().Fire();
    EXPECT_FALSE(roster.IsDirty());
    EXPECT_EQ(HandDamageNow(), HandDamage);
}

TEST_F(CharacterCollectionTest, ACollectionUpgradeRecomputesTheHandAndTheHiredAnimals) {
    Hire(roster, shared::Character::Panda);
    Hire(roster, shared::Character::Tankist);
    const int tankistLevel = Model(shared::Character::Tankist).Level();
    const combat::PuzzleGrade bronze{shared::PuzzleLevel::Bronze, 2};
    // The grades are set after the hires, so the damage worked out so far does not contain them
    // and only the signal can bring them in.
    puzzles.grades["PandaGun"] = bronze;
    puzzles.grades["HandBase"] = bronze;
    // Given to an unhired animal on purpose, to show that the recomputation passes her by.
    puzzles.grades["KittyUzi"] = bronze;
    Saved();

    signals->Get<shared::PuzzleUpgradedSignal>().Fire();

    // The Panda's 100 damage times the grade's multiplier of 2.
    EXPECT_EQ(DamageOf(shared::Character::Panda), 200);
    EXPECT_EQ(HandDamageNow(), 2 * HandDamage);
    EXPECT_EQ(DamageOf(shared::Character::Kitty), 0) << "an unhired animal is recomputed at its hire";
    // The tankist owes this level to the recomputation of the tank forces, which must follow a
    // collection upgrade too.
    EXPECT_EQ(Model(shared::Character::Tankist).Level(), tankistLevel + 1);
    EXPECT_TRUE(roster.IsDirty());
}

// ---- resets of the wave --------------------------------------------------------------------------

TEST_F(CharacterCollectionTest, BarricadesTimeTravelAndTheKillCheatEmptyWhatTheyShould) {
    struct Case {
        // A case names one event and tells which kind of area it must empty. A false flag is
        // checked as well: that area must still hold the zombie.
        const char* name;
        std::function<void(CharacterCollection&)> act;
        bool splashEmptied;
        bool areasEmptied;
        bool dirty;
    };
    // Broken barricades and the kill cheat empty the same areas, but only the first is worth
    // saving. Time travel does the opposite and empties the attack areas alone.
    const Case cases[] = {
        {"barricades broken", [](CharacterCollection& c) { c.OnBarricadesBroken(); }, true, false, true},
        {"kill cheat", [](CharacterCollection& c) { c.OnDebugKillAllZombie(); }, true, false, false},
        {"time travel", [](CharacterCollection& c) { c.OnTimeTravel(); }, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh roster is not dirty, so the flag at the end comes from the event alone.
        rig::Roster& fresh = BuildRoster();
        zombies::ZombieController& zombie = Spawn(shared::ZombieType::Basic, false, 0.0F);
        // A copy of the animals with the tank forces added, ten defenders in all. Nobody is hired,
        // so the events have to reach unhired defenders as well.
        std::vector<rig::Defender> everyone = fresh.animals;
        everyone.push_back(fresh.tankist);
        everyone.push_back(fresh.tank);
        for (const rig::Defender& defender : everyone) {
            // The same zombie is put into both areas of each defender by hand, wherever it stands,
            // so there is something to remove everywhere.
            defender.attackArea->OnTriggerEnter(zombie.ActiveCollider());
            defender.splashArea->OnTriggerEnter(zombie.ActiveCollider());
        }

        c.act(*fresh);

        for (const rig::Defender& defender : everyone) {
            EXPECT_EQ(defender.splashArea->GetZombiesInSplash().empty(), c.splashEmptied)
                << engine::EnumName(defender.controller->GetCharacter());
            EXPECT_EQ(defender.attackArea->Zombies().empty(), c.areasEmptied)
                << engine::EnumName(defender.controller->GetCharacter());
        }
        EXPECT_EQ(fresh->IsDirty(), c.dirty);
    }
}

// ---- driving -------------------------------------------------------------------------------------

TEST_F(CharacterCollectionTest, APhysicsStepDrivesTheHandThenTheAnimalsInOrderThenTheTankForces) {
    // Hired against the roster's order, the Mole before the Panda and the Tank before the Tankist,
    // so the order seen below cannot come from the hiring.
    Hire(roster, shared::Character::Mole);
    Hire(roster, shared::Character::Panda);
    Hire(roster, shared::Character::Tank);
    Hire(roster, shared::Character::Tankist);
    hud.Clear();

    roster.OnFixedUpdate();

    // One step reports each hired fighter once, and the Hand before them all.
    EXPECT_EQ(hud.StepLines(), (std::vector<shared::Character>{shared::Character::Hand, shared::Character::Panda, shared::Character::Mole,
                                                       shared::Character::Tankist, shared::Character::Tank}));
    EXPECT_EQ(hud.lastHandWeapon, "HandBase");
    EXPECT_EQ(hud.lastHandDamage, HandDamage);
}

TEST_F(CharacterCollectionTest, AStepMakesAHiredAnimalShootAtAZombieInItsAreaAndLeavesTheUnhiredIdle) {
    Hire(roster, shared::Character::Panda);
    clock.Advance(TimeSpan::FromSeconds(3.0));  // past the cooldown that starts at the hire
    zombies::ZombieController& zombie = Spawn(shared::ZombieType::Basic, false, 0.0F);
    built.animals[0].attackArea->OnTriggerEnter(zombie.ActiveCollider());
    // The unhired Kitty gets the same target, so only her missing hire can keep her from shooting.
    built.animals[1].attackArea->OnTriggerEnter(zombie.ActiveCollider());
    // Checked beforehand: if the cooldown still ran, the step would not shoot and the failure
    // below would mislead.
    ASSERT_EQ(Model(shared::Character::Panda).GetTimeToShot(), TimeSpan::Zero());

    roster.OnFixedUpdate();

    // A shot starts the wait anew, so a full cooldown right after the step proves that one was
    // fired.
    EXPECT_EQ(Model(shared::Character::Panda).GetTimeToShot(), Model(shared::Character::Panda).Cooldown())
        << "the Panda fired";
    EXPECT_GT(built.animals[0].controller->AnimationQueue().GetCount(), 0);
    EXPECT_EQ(built.animals[1].controller->AnimationQueue().GetCount(), 0)
        << "the unhired Kitty does not move";
}

TEST_F(CharacterCollectionTest, AFrameFiresTheHandAtATouchedZombie) {
    // The position has to be set first, because the direction of the look depends on it.
    cameraObject.GetTransform().SetPosition({0.0F, 8.0F, -4.0F});
    cameraObject.GetTransform().LookAt({0.0F, 0.0F, 10.0F});
    clock.Advance(TimeSpan::FromSeconds(1.0));  // the Hand starts with its cooldown running
    zombies::ZombieController& zombie = Spawn(shared::ZombieType::Basic, false, 0.0F, {0.0F, 0.0F, 10.0F});
    RunSeconds(Step);  // the physics sees the body where the step left it
    // Aims 0.9 above the zombie's position, to touch its body and not the ground at its feet.
    const glm::vec3 screen = camera.WorldToScreenPoint(zombie.GetPosition() + glm::vec3{0.0F, 0.9F, 0.0F});

    // The press is handed in before the frame begins, so that the updates between BeginFrame and
    // EndFrame can see it.
    input.MouseButtonChanged(engine::MouseButton::Primary, true, {screen.x, screen.y});
    input.BeginFrame();
    roster.OnFixedUpdate();
    roster.OnUpdate();
    input.EndFrame();

    // The hit pays its damage in gold, in a single payment.
    EXPECT_EQ(gold.Payments(), 1);
    EXPECT_EQ(gold.Total(), InfInt(HandDamage));
}

TEST_F(CharacterCollectionTest, APhysicsStepAllocatesNothing) {
    for (const shared::Character character : rig::AnimalOrder) {
        Hire(roster, character);
    }
    Hire(roster, shared::Character::Tankist);
    // One step runs before the counting, so memory that is taken once and then reused does not
    // count.
    roster.OnFixedUpdate();
    // Sets the line counter back to zero, which the exact total below relies on.
    hud.Clear();

    // Counts from its construction, so nothing that allocates may come between here and the check.
    tests::AllocationCounter allocations;
    for (int step = 0; step < 50; ++step) {
        // Fifty steps of 20 milliseconds make one second of play.
        clock.Advance(TimeSpan::FromMilliseconds(20));
        roster.OnFixedUpdate();
        roster.OnUpdate();
    }
    EXPECT_EQ(allocations.Count(), 0U);
    // Ten lines a step: the Hand, eight animals and the tankist. The Tank was not hired.
    EXPECT_EQ(hud.stepLineCount, 50U * 10U);
}

TEST_F(CharacterCollectionTest, TwoControllersOfOneCharacterOrANullOneAreRefused) {
    engine::SceneObject& object = scene->CreateObject("Broken roster");
    // The list is taken by value and moved on, and each call makes a new Hand, because the roster
    // takes ownership of it. The animals are plain pointers and stay with their owner.
    const auto build = [&](std::vector<CharController*> animals) {
        object.AddComponent<CharacterCollection>(
            CharacterCollection::Services{
                .storage = storage, .signals = *signals, .gameConfig = gameConfig, .characters = characters},
            CharacterCollection::Parts{.animals = std::move(animals),
                                       .hand = std::make_unique<HandController>(HandServices())});
    };
    // Borrowed from the working roster, since a valid controller is needed to give twice.
    CharController* panda = roster.Find(shared::Character::Panda);
    // The check belongs to the construction, so the exception comes out of AddComponent and no
    // roster with two Pandas can start.
    EXPECT_THROW(build({panda, panda}), std::invalid_argument);
    EXPECT_THROW(build({panda, nullptr}), std::invalid_argument);
}

}  // namespace
}  // namespace gravetap::combat
