// The tank boost's fighters over the real roster: their damage follows the hired animals, the tank's
// countdown runs each second and fades at the boost's end, and a boost that ran out while the game
// was closed dismisses them at load.
#include <gtest/gtest.h>

#include <vector>

#include "engine/time/TimeSpan.h"
#include "game/combat/TankView.h"
#include "game/shared/TimerType.h"
#include "tests/combat/RosterRig.h"

namespace gravetap::combat {
namespace {

using shared::Character;
using shared::TimerType;

// Builds rosters that have their own tank forces and follows them through a boost, from its start
// to its end and across a reload. StartBoost fixes the boost's end on the fixture's clock and then
// hires both fighters. Pass moves that clock together with the game loop, while a bare RunSeconds
// moves the loop alone. The reload tests dump the first roster, advance the clock and build a
// second roster, which has to pick up what was dumped.
class TankForcesTest : public rig::RosterField {
protected:
    // The member initialiser of `roster` runs before this body, so the timers get their clock
    // after the first roster is built but before a test body starts.
    TankForcesTest() { timers.clock = &clock; }

    // Narrows the big number to a plain one for comparing with literals. The result of Find is
    // used unchecked, so the character must be on the roster.
    [[nodiscard]] long DamageOf(const rig::Roster& of, Character character) const {
        return static_cast<long>(of.collection->Find(character)->Damage().ToInt64Saturated());
    }
    /// Starts a boost of `length` and hires both, as the tank window does.
    void StartBoost(CharacterCollection& hiring, engine::TimeSpan length) {
        // The end is an absolute time, set before the timer starts and before the hires, so both
        // hires happen with the boost's end already known.
        timers.endTimes[TimerType::Tank] = clock.UtcNow() + length;
        timers.StartTimer(TimerType::Tank);
        Hire(hiring, Character::Tankist);
        Hire(hiring, Character::Tank);
    }
    /// The game's clock and the loop together.
    void Pass(double seconds) {
        // The clock moves first, so the frames that follow already see the later time.
        clock.Advance(engine::TimeSpan::FromSeconds(seconds));
        RunSeconds(seconds);
    }

    rig::Roster& roster = BuildRoster({.ownTankForces = true});
};

// The cooldown is rounded up before multiplying: Kitty alone gives the tankist 20 * 2 = 40, not 20
// * 1.5 = 30.
TEST_F(TankForcesTest, DamageIsTheAnimalsDpsTimesTheOwnCooldownRoundedUp) {
    // Panda 50 dps, Kitty 20 dps; the tankist's cooldown is 1.5 s (2 whole seconds), the tank's 1 s.
    // Without animals the roster's rate is the Hand's damage, 2.
    struct Case {
        std::vector<Character> animals;
        long tankist;
        long tank;
    };
    const std::vector<Case> cases{
        {{}, HandDamage * 2, HandDamage},
        {{Character::Kitty}, 20 * 2, 20},
        {{Character::Panda, Character::Kitty}, 70 * 2, 70},
    };
    // Each case builds its own roster, so the animals of one case do not add to the damage of the
    // next.
    for (const Case& c : cases) {
        rig::Roster& fresh = BuildRoster({.start = false, .ownTankForces = true});
        for (const Character animal : c.animals) {
            Hire(*fresh, animal);
        }
        StartBoost(*fresh, engine::TimeSpan::FromHours(1));
        EXPECT_EQ(DamageOf(fresh, Character::Tankist), c.tankist) << c.animals.size() << " animals";
        EXPECT_EQ(DamageOf(fresh, Character::Tank), c.tank) << c.animals.size() << " animals";
        EXPECT_EQ(fresh.collection->Find(Character::Tankist)->Model().Level(), 1) << "the level plays no part";
    }
}

// With Kitty alone the tankist deals 20 * 2 = 40. Hiring Panda lifts the rate to 70, which makes
// 140 for him and 70 for the tank.
TEST_F(TankForcesTest, AHireRaisesTheirDamageAtOnceALevelUpDoesNot) {
    Hire(*roster, Character::Kitty);
    StartBoost(*roster, engine::TimeSpan::FromHours(1));
    ASSERT_EQ(DamageOf(roster, Character::Tankist), 40);

    Hire(*roster, Character::Panda);
    EXPECT_EQ(DamageOf(roster, Character::Tankist), 140);
    EXPECT_EQ(DamageOf(roster, Character::Tank), 70);

    roster->UpgradeCharacter(Character::Panda);
    // The rate is already above 70 here while the damage stays at 140: damage is a stored result,
    // which UpdateTankDamage refreshes.
    EXPECT_GT(roster->GetDPS(Character::Tankist), bignum::InfInt(70)) << "the level-up made the Panda stronger";
    EXPECT_EQ(DamageOf(roster, Character::Tankist), 140) << "until the next recomputation";
    roster->UpdateTankDamage();
    EXPECT_GT(DamageOf(roster, Character::Tankist), 140);
}

TEST_F(TankForcesTest, TheCountdownShowsTheTimeLeftEachSecondAndFadesInHalfASecondAtTheEnd) {
    StartBoost(*roster, engine::TimeSpan::FromSeconds(3));
    // Only the loop runs, not the clock, so all three seconds are still left.
    RunSeconds(Step);
    EXPECT_EQ(tankTimerText.Text(), "00:00:03");
    EXPECT_FLOAT_EQ(tankTimerGroup.Alpha(), 1.0F) << "shown at once";
    EXPECT_FALSE(tankHatch.ActiveSelf()) << "the hatch opens for the boost";

    Pass(1.0);
    EXPECT_EQ(tankTimerText.Text(), "00:00:02");
    Pass(1.0);
    EXPECT_EQ(tankTimerText.Text(), "00:00:01");
    EXPECT_TRUE(roster->IsCharacterPurchased(Character::Tank));

    Pass(1.0);  // the refresh's question ends the boost
    EXPECT_FALSE(roster->IsCharacterPurchased(Character::Tankist));
    EXPECT_FALSE(roster->IsCharacterPurchased(Character::Tank));
    EXPECT_TRUE(roster.tank.body->ActiveSelf()) << "the tank stays on the field";
    // 0.25 s falls inside the half-second fade; the further 0.3 s makes 0.55 s, just past its end.
    RunSeconds(0.25);
    EXPECT_GT(tankTimerGroup.Alpha(), 0.0F);
    EXPECT_LT(tankTimerGroup.Alpha(), 1.0F);
    RunSeconds(0.3);
    EXPECT_FLOAT_EQ(tankTimerGroup.Alpha(), 0.0F);
    const std::string last = tankTimerText.Text();
    Pass(2.0);
    EXPECT_EQ(tankTimerText.Text(), last) << "no refresh after the end";
}

// Two hours pass against a boost of one. Kitty is the control: her hire does not depend on the
// boost and must survive the reload.
TEST_F(TankForcesTest, ABoostThatRanOutWhileClosedDismissesBothAtLoad) {
    Hire(*roster, Character::Kitty);
    StartBoost(*roster, engine::TimeSpan::FromHours(1));
    roster->TryDump();

    clock.Advance(engine::TimeSpan::FromHours(2));
    rig::Roster& reopened = BuildRoster({.ownTankForces = true});
    EXPECT_FALSE(reopened->IsCharacterPurchased(Character::Tankist));
    EXPECT_FALSE(reopened->IsCharacterPurchased(Character::Tank));
    EXPECT_TRUE(reopened->IsCharacterPurchased(Character::Kitty));
}

TEST_F(TankForcesTest, ABoostStillRunningAtLoadKeepsBothAndResumesTheCountdown) {
    StartBoost(*roster, engine::TimeSpan::FromHours(2));
    roster->TryDump();

    clock.Advance(engine::TimeSpan::FromMinutes(30));
    rig::Roster& reopened = BuildRoster({.ownTankForces = true});
    EXPECT_TRUE(reopened->IsCharacterPurchased(Character::Tankist));
    EXPECT_TRUE(reopened->IsCharacterPurchased(Character::Tank));
    // 2 h less 30 min leaves 01:30:00. The test runs no frames of its own after rebuilding, so the
    // label must be filled by then.
    EXPECT_EQ(tankTimerText.Text(), "01:30:00");
}

}  // namespace
}  // namespace gravetap::combat
