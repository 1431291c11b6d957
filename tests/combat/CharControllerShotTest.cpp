// A defender's attack cycle on the real road: shot timing, the choice of target (bosses first, the
// barricades' attackers while the barricades are under attack), a target that leaves during the
// turn, the lost shot, and the four deliveries — straight, splash, thrown projectile, area attack —
// with the puddle.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/combat/AcidPuddle.h"
#include "game/combat/CharacterShot.h"
#include "game/combat/FireAOE.h"
#include "tests/combat/DefenderFieldRig.h"
#include "tests/support/AllocationCounter.h"

namespace gravetap::combat {
namespace {

using bignum::InfInt;
using zombies::ZombieController;

// Plays a defender's attack cycle against zombies placed by hand and reads the outcome from zombie
// health, recorded sounds and sparks, and pool counts. A cycle has two visible moments: its start,
// when the model's last shot time changes and the turn begins, and the shot itself, when the sound
// is recorded and the damage or projectile goes out. The two helpers below stop at one or the
// other, so a test can move a target in between. Health lost, divided by ShotDamage, tells how
// many hits landed.
class CharControllerShotTest : public rig::DefenderField {
protected:
    // Health high enough to outlast the few shots a test fires, so the loss counts the hits: six
    // of them leave Tough - 6 * ShotDamage.
    static constexpr long Tough = 1'000'000;

    /// Inside the volumes, on the road.
    static constexpr glm::vec3 InArea(float x, float z = 8.0F) { return {x, 0.0F, z}; }
    // Outside the attack area: a zombie moved here is alive and unhurt but no longer a possible
    // target.
    static constexpr glm::vec3 FarAway{0.0F, 0.0F, 19.0F};

    /// Steps until the defender's next shot has been heard; false after `limit` seconds.
    bool RunUntilShot(double limit = 2.0) {
        // The count is taken before the first step, so shots heard earlier in the test do not end
        // the wait.
        const std::size_t heard = sound.shots.size();
        return RunUntil([&] { return sound.shots.size() > heard; }, limit);
    }
    /// Steps until the defender starts a shot (its turn begins); false after `limit` seconds.
    bool RunUntilShotStarts(const rig::Defender& defender, double limit = 2.0) {
        // The model stamps this time when the cycle starts, not when the shot is heard, so a
        // change marks the beginning of the turn.
        const engine::DateTime last = defender->Model().LastShotTime();
        return RunUntil([&] { return defender->Model().LastShotTime() != last; }, limit);
    }
    // Wrapped in InfInt like the expected side from Hp, so both sides of a comparison have the
    // same type.
    [[nodiscard]] static InfInt Health(const ZombieController& zombie) { return InfInt(zombie.Model()->HP()); }
    [[nodiscard]] static InfInt Hp(long value) { return InfInt(value); }
};

TEST_F(CharControllerShotTest, ConsecutiveShotsStartOneCooldownRoundedUpToAStepApart) {
    ZombieController& zombie = Stand(InArea(0.0F), false, Tough);
    const rig::Defender panda = Hire(shared::Character::Panda);
    std::vector<double> starts;
    // Read before the first step, so the value the hire left behind is not taken for a shot.
    engine::DateTime last = panda->Model().LastShotTime();
    // The condition also does the recording: it notes the loop time whenever the last shot time
    // has changed and ends the run at six starts. The result is dropped because the size check
    // below catches a run that hit the limit.
    RunUntil(
        [&] {
            if (panda->Model().LastShotTime() != last) {
                last = panda->Model().LastShotTime();
                starts.push_back(loop.Time().time);
            }
            return starts.size() == 6;
        },
        8.0);
    ASSERT_EQ(starts.size(), 6U);
    // Six starts give five intervals, so the loop begins at the second start.
    for (std::size_t i = 1; i < starts.size(); ++i) {
        const double interval = starts[i] - starts[i - 1];
        // The cooldown is 1 s and a shot can start only on a step, so an interval may exceed it by
        // up to 0.02 s. The 1e-6 absorbs floating-point error in the loop time.
        EXPECT_GE(interval, 1.0 - 1e-6) << "shot " << i;
        EXPECT_LE(interval, 1.02 + 1e-6) << "shot " << i;
    }
    // The run stopped at the start of the sixth cycle, before its hit. 0.3 s lets that shot land
    // and is too short for a seventh to start, so both counts must be exactly six.
    RunSeconds(0.3);
    EXPECT_EQ(Health(zombie), Hp(Tough - 6 * ShotDamage)) << "every started shot hit";
    EXPECT_EQ(sound.shots.size(), 6U);
    EXPECT_EQ(sound.shots.front().character, shared::Character::Panda);
}

TEST_F(CharControllerShotTest, AStepBetweenShotsAllocatesNothing) {
    static_cast<void>(Stand(InArea(0.0F), false, Tough));
    const rig::Defender panda = Hire(shared::Character::Panda);
    // The first full cycle is played before counting, so the steps below start with a target
    // chosen and a new cooldown running.
    ASSERT_TRUE(RunUntilShot());
    // The HUD double's list could grow while the steps run, and that growth would be counted
    // against the controller.
    hud.lines.reserve(hud.lines.size() + 16);
    const tests::AllocationCounter allocations;
    // The controller is called directly instead of stepping the whole field, which keeps
    // allocations of physics and the other objects out of the count.
    for (int step = 0; step < 10; ++step) {
        panda->OnFixedUpdate();  // the HUD bar and the target kept, no shot due
    }
    EXPECT_EQ(allocations.Count(), 0U);
}

TEST_F(CharControllerShotTest, ABossInTheAreaIsAlwaysChosenOverOrdinaryZombies) {
    ZombieController& first = Stand(InArea(-2.0F), false, Tough);
    // The boss is placed between two ordinary zombies, both in order of creation and in position,
    // so picking simply the first, the last or the outermost one would fail the test.
    ZombieController& boss = Stand(InArea(0.0F), true, Tough);
    ZombieController& second = Stand(InArea(2.0F), false, Tough);
    const rig::Defender panda = Hire(shared::Character::Panda);
    for (int shot = 0; shot < 4; ++shot) {
        ASSERT_TRUE(RunUntilShot());
        // A new choice at every shot: the target is forgotten as the cycle starts over.
        panda->ResetTarget();
    }
    EXPECT_EQ(Health(boss), Hp(Tough - 4 * ShotDamage));
    EXPECT_EQ(Health(first), Hp(Tough));
    EXPECT_EQ(Health(second), Hp(Tough));
    // Guards the call to back() below, which is undefined on an empty list.
    ASSERT_FALSE(sparks.shown.empty());
    EXPECT_LT(glm::length(sparks.shown.back().position - boss.GetPosition()), 1e-3F) << "sparks at the target";
}

TEST_F(CharControllerShotTest, WhileTheBarricadesAreHitOnlyZombiesAtThemInTheAreaAreTargets) {
    ZombieController& roaming = Stand(InArea(-2.0F), false, Tough);
    ZombieController& breakingIn = Stand(InArea(2.0F), false, Tough);
    const rig::Defender panda = Hire(shared::Character::Panda);
    // The trigger is called by hand: the zombie counts as hitting the barricades while it still
    // stands inside the attack area, next to one that does not.
    barricades.OnTriggerEnter(breakingIn.ActiveCollider());
    for (int shot = 0; shot < 4; ++shot) {
        ASSERT_TRUE(RunUntilShot());
        panda->ResetTarget();
    }
    EXPECT_EQ(Health(breakingIn), Hp(Tough - 4 * ShotDamage));
    EXPECT_EQ(Health(roaming), Hp(Tough));
}

TEST_F(CharControllerShotTest, WhileOthersHitTheBarricadesAnAreaOfZombiesElsewhereGivesNoTarget) {
    ZombieController& roaming = Stand(InArea(0.0F), false, Tough);
    ZombieController& atBarricades = Stand(FarAway, false, Tough);
    RunSeconds(0.1);
    barricades.OnTriggerEnter(atBarricades.ActiveCollider());
    const rig::Defender panda = Hire(shared::Character::Panda);
    const engine::DateTime before = panda->Model().LastShotTime();

    // Longer than the 1 s cooldown, so a shot would have started by now if there were a target.
    RunSeconds(1.5);
    // Shows that the silence comes from the choice of target and not from an empty area.
    EXPECT_TRUE(panda.attackArea->Contains(roaming));
    EXPECT_TRUE(sound.shots.empty()) << "no shot started";
    EXPECT_EQ(panda->Model().LastShotTime(), before) << "no cooldown spent: it tries every step";
    EXPECT_EQ(Health(roaming), Hp(Tough));

    // Once the last attacker has left the barricades the ordinary choice applies again, and as no
    // cooldown was spent the waiting shot can start.
    barricades.OnTriggerExit(atBarricades.ActiveCollider());
    EXPECT_TRUE(RunUntilShot()) << "the road's zombies are targets again once the barricades are free";
}

TEST_F(CharControllerShotTest, ATargetThatLeavesDuringTheTurnIsReplacedAtTheShotMoment) {
    ZombieController& one = Stand(InArea(-2.0F), false, Tough);
    ZombieController& other = Stand(InArea(2.0F), false, Tough);
    RunSeconds(0.1);
    const rig::Defender panda = Hire(shared::Character::Panda);
    // Stops at the start of the turn, after the first choice of target and before the shot, which
    // is the only span in which the target can be swapped.
    ASSERT_TRUE(RunUntilShotStarts(panda));
    ASSERT_EQ(panda->AnimationQueue().CurrentStep()->CharacterAnim, zombies::CharacterAnimation::Unknown)
        << "turning";
    ZombieController* const chosen = panda->GetTarget();
    // Two ordinary zombies are equal candidates, so the test accepts either one and works out from
    // the choice which of them stays.
    ASSERT_TRUE(chosen == &one || chosen == &other);
    ZombieController& stays = chosen == &one ? other : one;
    chosen->Body().SetPosition(FarAway);

    // Half a second is less than the cooldown, so the shot heard belongs to the cycle already
    // begun and not to a new one aimed from scratch.
    ASSERT_TRUE(RunUntilShot(0.5));
    EXPECT_FALSE(panda.attackArea->Contains(*chosen));
    EXPECT_EQ(Health(*chosen), Hp(Tough));
    EXPECT_EQ(Health(stays), Hp(Tough - ShotDamage));
    EXPECT_EQ(panda->GetTarget(), &stays);
}

TEST_F(CharControllerShotTest, WithNoTargetAtTheShotMomentTheShotIsHeardButLost) {
    ZombieController& zombie = Stand(InArea(0.0F), false, Tough);
    RunSeconds(0.1);
    const rig::Defender panda = Hire(shared::Character::Panda, rig::Minigun);
    ASSERT_TRUE(RunUntilShotStarts(panda));
    const engine::DateTime started = panda->Model().LastShotTime();
    // The only zombie leaves, so unlike in the test above the second choice finds nobody.
    zombie.Body().SetPosition(FarAway);

    ASSERT_TRUE(RunUntilShot(0.5));
    EXPECT_EQ(sound.shots.back().weaponIndex, rig::Minigun);
    EXPECT_EQ(Health(zombie), Hp(Tough));
    EXPECT_TRUE(sparks.shown.empty());
    EXPECT_EQ(panda->GetTarget(), nullptr);
    EXPECT_EQ(panda->Model().LastShotTime(), started) << "the cooldown was spent at the start";
}

TEST_F(CharControllerShotTest, ASplashHitsEveryZombieInTheSplashOnceHoweverManyItKills) {
    // As many as the road holds, up to five; the first ones die of the hit.
    const int count = std::min(5, ControllerCount);
    const int dying = count - 1;
    std::vector<ZombieController*> zombies;
    for (int index = 0; index < count; ++index) {
        // Health equal to ShotDamage means a single hit kills. The last zombie has 100 and
        // survives, so a second hit on it would show in its health.
        const long health = index < dying ? ShotDamage : 100;
        // Each zombie stands one unit further along x and z than the one before: index 0 at (-2,
        // 6), index 4 at (2, 10).
        zombies.push_back(&Stand(InArea(-2.0F + static_cast<float>(index), 6.0F + static_cast<float>(index)),
                                 false, health));
    }
    const rig::Defender panda = Hire(shared::Character::Panda, rig::Splash);
    ASSERT_TRUE(RunUntilShotStarts(panda));
    // All of them must be in the splash beforehand. Each death shortens this list while the hits
    // are being dealt, which is where a loop over the live list would skip a zombie or hit one
    // twice.
    ASSERT_EQ(panda.splashArea->GetZombiesInSplash().size(), static_cast<std::size_t>(count));

    ASSERT_TRUE(RunUntilShot(0.5));
    for (int index = 0; index < dying; ++index) {
        EXPECT_TRUE(zombies[static_cast<std::size_t>(index)]->IsDead()) << index;
    }
    EXPECT_EQ(Health(*zombies.back()), Hp(100 - ShotDamage)) << "hit once, after the others died";
    EXPECT_EQ(panda.splashArea->GetZombiesInSplash().size(), 1U) << "the dead left the list at once";
}

TEST_F(CharControllerShotTest, ALandWeaponThrowsAProjectileThatComesDownAtTheTarget) {
    ZombieController& zombie = Stand(InArea(-1.0F, 10.0F), false, Tough);
    const rig::Defender panda = Hire(shared::Character::Panda, rig::Mortar);
    ASSERT_TRUE(RunUntilShot());
    panda->ResetOnNight();  // one shot only; what is on its way goes on
    const glm::vec3 aim = zombie.GetPosition();
    // The pool's container also holds resting objects, so the search below takes the active child;
    // the count of one makes it the projectile just thrown.
    const auto& shots = pools.GetSceneObjectPool<CharacterShot>();
    ASSERT_EQ(shots.ActiveCount(), 1U);
    const CharacterShot* shot = nullptr;
    for (engine::Transform* child : shots.Container()->Children()) {
        if (child->Owner().ActiveSelf()) {
            shot = child->Owner().GetComponent<CharacterShot>();
        }
    }
    ASSERT_NE(shot, nullptr);
    const float startDistance = glm::length(shot->GetTransform().Position() - aim);
    EXPECT_GT(startDistance, 3.0F) << "it starts at the spawn point, beside the road";

    glm::vec3 landed{0.0F};
    // The position is stored before the projectile is asked whether it is still in use, so the
    // last value kept is the one seen when it went back to the pool. The object outlives its
    // return, so the pointer stays usable.
    ASSERT_TRUE(RunUntil(
        [&] {
            landed = shot->GetTransform().Position();
            return !shot->IsTaken();
        },
        3.0));
    // Height is left out: only the distance along the ground between landing point and target
    // counts.
    EXPECT_LT(glm::length(glm::vec3{landed.x - aim.x, 0.0F, landed.z - aim.z}), 0.6F);
    EXPECT_EQ(pools.GetSceneObjectPool<FireAOE>().ActiveCount(), 1U) << "its strike went off";
    // The strike deals its damage after a delay, so health is read only once that has passed.
    RunSeconds(1.5);
    EXPECT_EQ(Health(zombie), Hp(Tough - ShotDamage));
}

TEST_F(CharControllerShotTest, AnInstantAreaWeaponStrikesAtTheTargetWithoutAProjectile) {
    ZombieController& zombie = Stand(InArea(0.0F), false, Tough);
    const rig::Defender panda = Hire(shared::Character::Panda, rig::Bomb);
    ASSERT_TRUE(RunUntilShot());
    // Dismissed after one shot, so the wait below cannot add a second strike to the health check.
    panda->ResetOnNight();
    EXPECT_EQ(pools.GetSceneObjectPool<CharacterShot>().ActiveCount(), 0U);
    EXPECT_EQ(pools.GetSceneObjectPool<FireAOE>().ActiveCount(), 1U);
    EXPECT_EQ(Health(zombie), Hp(Tough)) << "the strike comes after its delay";
    RunSeconds(1.5);
    EXPECT_EQ(Health(zombie), Hp(Tough - ShotDamage));
}

TEST_F(CharControllerShotTest, APuddleWeaponHitsTheTargetAndLeavesItsPuddleThere) {
    ZombieController& zombie = Stand(InArea(1.0F), false, Tough);
    Hire(shared::Character::Panda, rig::AcidGun);
    ASSERT_TRUE(RunUntilShot());
    // The hit and, at once, the first tick of the acid it carries (a fifth of it).
    EXPECT_EQ(Health(zombie), Hp(Tough - ShotDamage - ShotDamage / 5));
    const auto& puddles = pools.GetSceneObjectPool<AcidPuddle>();
    ASSERT_EQ(puddles.ActiveCount(), 1U);
    // Resting puddles are children of the same container and are skipped. Only x and z are
    // compared, as the puddle need not lie at the zombie's height.
    for (engine::Transform* child : puddles.Container()->Children()) {
        if (child->Owner().ActiveSelf()) {
            const glm::vec3 at = child->Position();
            const glm::vec3 zombieAt = zombie.GetPosition();
            EXPECT_LT(glm::length(glm::vec3{at.x - zombieAt.x, 0.0F, at.z - zombieAt.z}), 1e-3F);
        }
    }
}

TEST_F(CharControllerShotTest, AnUnhiredDefenderNeverShootsAndTheNightStopsAHiredOne) {
    ZombieController& zombie = Stand(InArea(0.0F), false, Tough);
    // Build sets the defender up without hiring it, unlike Hire, and a target is already standing
    // in range.
    const rig::Defender idle = Build(shared::Character::Kitty);
    RunSeconds(1.5);
    EXPECT_TRUE(sound.shots.empty());
    EXPECT_FALSE(idle.body->ActiveSelf()) << "hidden until hired";

    const rig::Defender panda = Hire(shared::Character::Panda);
    EXPECT_TRUE(panda.body->ActiveSelf());
    ASSERT_TRUE(RunUntilShot());
    panda->ResetOnNight();
    EXPECT_FALSE(panda.body->ActiveSelf());
    // Both values are noted after the dismissal, and the wait spans two cooldowns, so a cycle that
    // kept running would change them.
    const std::size_t heard = sound.shots.size();
    const InfInt health = Health(zombie);
    RunSeconds(2.0);
    EXPECT_EQ(sound.shots.size(), heard);
    EXPECT_EQ(Health(zombie), health);
}

}  // namespace
}  // namespace gravetap::combat
