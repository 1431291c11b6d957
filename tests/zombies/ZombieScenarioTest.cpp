// Whole sequences of a zombie on a road of real physics: thrown by the Hand it flies, lands, jumps,
// gets up, turns and walks on; killed in the air it lands and sinks, or is frozen and sunk when it
// stays up; one that never lands gets up; a death effect that replaces the body sends it home at once.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/enums/EnumNames.h"
#include "engine/physics/PlaneCollider.h"
#include "engine/physics/Rigidbody.h"
#include "tests/support/LogCapture.h"
#include "tests/zombies/ZombieFieldRig.h"

namespace gravetap::zombies {
namespace {

using shared::DamageType;
using shared::PhysicsType;
using shared::WeaponTag;
using Actions = std::vector<ZombieAction>;

// Plays zombies through physics, animation and timers step by step, and compares the actions they
// pass through. A test spawns a zombie, deals it a hit, often by way of the blast helper, and then
// runs the field until a wanted action appears or a time limit runs out. The recorded action list
// is shared by these runs and printed as text when one fails. A second fixture shortens the time
// after which a stuck state is forced, so a body can be caught while still in the air.
std::string Names(const Actions& actions) {
    std::string text;
    for (const ZombieAction action : actions) {
        text += engine::EnumName(action) + " ";
    }
    return text;
}

// Each test gets its own field. The config is a constructor parameter so that a derived fixture
// can change it before the field is built.
class ZombieScenarioTest : public rig::ZombieField {
protected:
    explicit ZombieScenarioTest(config::ZombieConfig zombieConfig = LoadConfig())
        : rig::ZombieField(std::move(zombieConfig)) {}

    /// The Hand's blast just in front of the zombie's feet: it goes up, a little backwards.
    void Throw(ZombieController& zombie) {
        // The blast centre lies 0.3 in front of the feet at ground level, well inside the radius
        // of 3, so the push is mostly upwards. The hit also carries the default damage of 10,
        // which the health totals in the tests must allow for.
        Deal(zombie, {.tags = WeaponTag::Physics,
                      .physics = PhysicsType::HandExplosion,
                      .targetPosition = zombie.GetPosition() + glm::vec3(0.0F, 0.0F, -0.3F),
                      .explosionRadius = 3.0F});
    }
    /// Records the zombie's actions until it walks again; false when `limitSeconds` ran out.
    bool RunUntilWalkingAgain(const ZombieController& zombie, double limitSeconds) {
        actions.clear();
        return RunUntil(
            [&] {
                Record(zombie);
                // A zombie that was just hit may still be walking at the first check, so one
                // recorded action is not enough. The run ends only once another action has come in
                // between.
                return actions.size() > 1 && zombie.CurrentAction() == ZombieAction::MovingToBarricades;
            },
            limitSeconds);
    }
};

/// A field whose stuck states are forced after a single tick of the physics timer.
class ZombieQuickForceTest : public ZombieScenarioTest {
protected:
    // The config is made by a static function because the base is constructed first, before this
    // object can be used.
    ZombieQuickForceTest() : ZombieScenarioTest(QuickConfig()) {}

    static config::ZombieConfig QuickConfig() {
        config::ZombieConfig quick = LoadConfig();
        quick.physics.timeToForcePhysics = 1;
        return quick;
    }
};

TEST_F(ZombieScenarioTest, ThrownByTheHandItFliesLandsJumpsGetsUpTurnsAndWalksOn) {
    // Captures warnings and worse over the whole sequence; the empty text at the end shows that no
    // step complained.
    const tests::LogCapture log(spdlog::level::warn);
    ZombieController& zombie = Spawn();
    RunSeconds(0.5);
    Throw(zombie);

    ASSERT_TRUE(RunUntilWalkingAgain(zombie, 10.0)) << Names(actions);
    // Two flights are expected: the throw itself and the hop made on landing. Walking stands first
    // because the throw changes the action only after the first check.
    EXPECT_EQ((Actions{ZombieAction::MovingToBarricades, ZombieAction::InFly, ZombieAction::Jumping,
                       ZombieAction::InFly, ZombieAction::GettingUp, ZombieAction::Rotating,
                       ZombieAction::MovingToBarricades}),
              actions)
        << Names(actions);
    EXPECT_EQ(ZombieMoveState::Moving, zombie.MoveState());
    EXPECT_EQ(ForceType::Unknown, zombie.LastForceType());
    EXPECT_TRUE(zombie.View().IsShadowShown(false));
    RunSeconds(0.5);
    // The target is at the origin, so the negated position points at it. A dot product above 0.99
    // allows about 8 degrees of error.
    const glm::vec3 towardsTarget = glm::normalize(-zombie.GetPosition());
    EXPECT_GT(glm::dot(glm::normalize(zombie.Body().Velocity()), towardsTarget), 0.99F) << "walking at the target";
    EXPECT_GT(glm::dot(zombie.GetTransform().Forward(), towardsTarget), 0.99F) << "upright, facing it";
    EXPECT_EQ("", log.Text());
}

TEST_F(ZombieScenarioTest, ASaltoSpinsTheZombieOverAwayFromTheAttackerAndItWalksOn) {
    ZombieController& zombie = Spawn();
    RunSeconds(0.5);
    const glm::vec3 start = zombie.GetPosition();
    // The attacker stands 4 units away along z, so the zombie should be driven towards greater z
    // and turn about x, the ground axis across that line.
    Deal(zombie, {.tags = WeaponTag::Physics,
                  .physics = PhysicsType::Salto,
                  .charPosition = start + glm::vec3(0.0F, 0.0F, -4.0F)});
    EXPECT_EQ(ForceType::Salto, zombie.LastForceType());
    ASSERT_TRUE(RunUntilAction(zombie, ZombieAction::InFly, 0.5));
    // The limit has to be raised for the salto, since the body's spin is capped at it.
    EXPECT_FLOAT_EQ(ZombieController::SaltoMaxAngularVelocity, zombie.Body().MaxAngularVelocity());
    EXPECT_GT(glm::length(zombie.Body().AngularVelocity()), ZombieController::DefaultMaxAngularVelocity)
        << "spins faster than an ordinary flight may";
    EXPECT_GT(std::abs(zombie.Body().AngularVelocity().x), 5.0F) << "about the axis across the attacker's line";

    ASSERT_TRUE(RunUntilWalkingAgain(zombie, 10.0)) << Names(actions);
    EXPECT_GT(zombie.GetPosition().z, start.z + 0.5F) << "thrown away from the attacker";
    // The higher limit must not outlast the salto, or later flights could spin as fast.
    EXPECT_FLOAT_EQ(ZombieController::DefaultMaxAngularVelocity, zombie.Body().MaxAngularVelocity());
}

TEST_F(ZombieScenarioTest, AZombieSpawnedAboveTheGroundLandsWalking) {
    // Half a unit of air under the feet makes the body fall and touch the ground while its action
    // is already walking.
    ZombieController& zombie = Spawn(shared::ZombieType::Basic, false, 2.0F, SpawnPoint + glm::vec3(0.0F, 0.5F, 0.0F));
    RunSeconds(2.0);
    EXPECT_EQ(ZombieAction::MovingToBarricades, zombie.CurrentAction()) << "touching down while walking is no landing";
    EXPECT_NEAR(0.0F, zombie.GetPosition().y, 0.05F);
}

TEST_F(ZombieScenarioTest, HitsWithoutThePhysicsTagOffTheWalkOnlyPayAndShowTheirEffect) {
    // A health of 1000 outlasts the throw and the three hits, which take 10 + 3 * 7 = 31 together.
    ZombieController& zombie = Spawn(shared::ZombieType::Basic, false, 2.0F, SpawnPoint, 1000);
    RunSeconds(0.5);
    Throw(zombie);
    long paid = 10;  // the throw
    // The actions are listed in the order in which one throw brings them, so a single flight
    // serves all three rounds.
    for (const ZombieAction during : {ZombieAction::InFly, ZombieAction::GettingUp, ZombieAction::Rotating}) {
        SCOPED_TRACE(engine::EnumName(during));
        ASSERT_TRUE(RunUntilAction(zombie, during, 6.0)) << Names(actions);
        // Taken just before the hit, because the list may change while the zombie moves on.
        const std::size_t effects = zombie.View().ListedFX().size();
        const ZombieMoveState moveState = zombie.MoveState();
        Deal(zombie, {.damage = 7, .hitFx = shared::ZombieFX::HitPila});
        paid += 7;
        EXPECT_EQ(during, zombie.CurrentAction());
        EXPECT_EQ(moveState, zombie.MoveState());
        // Gold follows the damage dealt: 10 after the throw, then 17, 24 and 31.
        EXPECT_EQ(bignum::InfInt(paid), gold.Total());
        EXPECT_EQ(effects + 1, zombie.View().ListedFX().size()) << "the hit effect still plays";
    }
    ASSERT_TRUE(RunUntilAction(zombie, ZombieAction::MovingToBarricades, 3.0)) << Names(actions);
}

TEST_F(ZombieScenarioTest, APhysicsHitWhileGettingUpThrowsTheZombieAgain) {
    ZombieController& zombie = Spawn(shared::ZombieType::Basic, false, 2.0F, SpawnPoint, 1000);
    RunSeconds(0.5);
    Throw(zombie);
    ASSERT_TRUE(RunUntilAction(zombie, ZombieAction::GettingUp, 6.0)) << Names(actions);
    Throw(zombie);
    // The force type is set by the hit itself, before physics has lifted the body.
    EXPECT_EQ(ForceType::ExplosionFly, zombie.LastForceType());
    ASSERT_TRUE(RunUntilAction(zombie, ZombieAction::InFly, 0.5)) << Names(actions);
    ASSERT_TRUE(RunUntilWalkingAgain(zombie, 10.0)) << Names(actions);
}

TEST_F(ZombieScenarioTest, KilledInTheAirItLandsSinksAndReturnsToThePoolOnce) {
    const tests::LogCapture log(spdlog::level::warn);
    // The 50 points of matching Acid dealt below are enough to kill whatever the throw has left of
    // this health.
    ZombieController& zombie = Spawn(shared::ZombieType::Acid, false, 2.0F, SpawnPoint, 50);
    RunSeconds(0.5);
    Throw(zombie);
    ASSERT_TRUE(RunUntilAction(zombie, ZombieAction::InFly, 0.5));
    // Lets the body gain height first, so that death and landing are separate moments.
    RunSeconds(0.3);
    Deal(zombie, {.damage = 50, .damageType = DamageType::Acid});
    EXPECT_EQ(ZombieAction::DieInFly, zombie.CurrentAction());
    RunSeconds(0.04);
    EXPECT_EQ("AcidDie", zombie.View().CurrentPlayer()->CurrentClip()->name);

    ASSERT_TRUE(RunUntilAction(zombie, ZombieAction::ReturnToPool, 4.0)) << "it lands and sinks";
    // With the collider and gravity both off, the ground cannot hold the body up and the sinking
    // alone moves it.
    EXPECT_FALSE(zombie.ActiveCollider().IsEnabled());
    EXPECT_FALSE(zombie.Body().UseGravity());
    ASSERT_TRUE(RunUntil([&] { return IsPooled(zombie); }, 4.5));
    EXPECT_EQ(0, collection.Count());

    // The timer goes on past timeToForcePhysics: the sunk body must not be sunk and returned again,
    // nor leave anything behind for the zombie that reuses the object.
    RunSeconds(6.0);
    EXPECT_EQ("", log.Text());
    ZombieController& next = Spawn();
    EXPECT_EQ(&zombie, &next) << "the one free object is reused";
    RunSeconds(6.0);
    EXPECT_EQ(ZombieAction::MovingToBarricades, next.CurrentAction());
    EXPECT_FALSE(IsPooled(next));
    EXPECT_NEAR(0.0F, next.GetPosition().y, 0.05F);
    EXPECT_EQ(1, collection.Count());
}

TEST_F(ZombieScenarioTest, AThrownZombieThatNeverLandsGetsUpAndWalksOn) {
    ZombieController& zombie = Spawn();
    RunSeconds(0.5);
    Throw(zombie);
    ASSERT_TRUE(RunUntilAction(zombie, ZombieAction::InFly, 0.5));
    // Thrown off the road: there is no ground below it any more.
    ground.GetComponent<engine::PlaneCollider>()->SetEnabled(false);

    // With no ground contact possible, only the physics timer can end the flight. The limit is the
    // configured time plus a margin for the whole-second ticks.
    ASSERT_TRUE(RunUntilAction(zombie, ZombieAction::GettingUp, config.physics.timeToForcePhysics + 1.5))
        << Names(actions);
    ASSERT_TRUE(RunUntilWalkingAgain(zombie, 3.0)) << Names(actions);
    RunSeconds(0.2);
    const glm::vec3 towardsTarget = glm::normalize(-zombie.GetPosition());
    EXPECT_GT(glm::dot(glm::normalize(zombie.Body().Velocity()), towardsTarget), 0.99F) << "it heads back";
    EXPECT_EQ(ZombieLifeState::Alive, zombie.LifeState());
}

TEST_F(ZombieScenarioTest, ABlastThatBarelyReachesAZombieStartingItsLandingJumpDoesNotKeepItJumping) {
    // The hit stops the body and the blast's rim hardly pushes it: the hop never leaves the ground,
    // so no ground contact ends the jump, and the force type no longer says it was one.
    for (const PhysicsType physics : {PhysicsType::HandExplosion, PhysicsType::Jump}) {
        // Both physics types run through the same steps, because either one replaces the force
        // type of the landing jump.
        SCOPED_TRACE(engine::EnumName(physics));
        ZombieController& zombie = Spawn(shared::ZombieType::Basic, false, 2.0F, SpawnPoint, 1000);
        RunSeconds(0.5);
        Throw(zombie);
        ASSERT_TRUE(RunUntilAction(zombie, ZombieAction::Jumping, 6.0)) << Names(actions);
        const float radius = 3.0F;
        // The centre is 0.99 * 3 = 2.97 away from the feet, just 0.03 inside the rim, so almost
        // none of the push is left.
        Deal(zombie, {.tags = WeaponTag::Physics,
                      .physics = physics,
                      .targetPosition = zombie.GetPosition() + glm::vec3(0.0F, 0.0F, -0.99F * radius),
                      .explosionRadius = radius});
        // The hit must leave the move state at jumping; otherwise the wait below would not cover
        // the stuck case.
        ASSERT_EQ(ZombieMoveState::Jumping, zombie.MoveState());

        ASSERT_TRUE(RunUntilWalkingAgain(zombie, config.physics.timeToForcePhysics + 4.0))
            << Names(actions) << engine::EnumName(zombie.MoveState());
        EXPECT_EQ(ZombieMoveState::Moving, zombie.MoveState());
        EXPECT_EQ(ZombieLifeState::Alive, zombie.LifeState());
        // Sends the zombie home so that the next round starts with an empty road.
        zombie.ForceReturnToPool();
    }
}

// Uses the short force time of one tick. The health of 20 is used up exactly by the throw's 10 and
// the hit's 10.
TEST_F(ZombieQuickForceTest, ADeadBodyStillInTheAirIsFrozenThereSinksAndReturnsToThePool) {
    ZombieController& zombie = Spawn(shared::ZombieType::Basic, false, 2.0F, SpawnPoint, 20);
    RunSeconds(0.5);
    Throw(zombie);
    ASSERT_TRUE(RunUntilAction(zombie, ZombieAction::InFly, 0.5));
    Deal(zombie, {.damage = 10});
    ASSERT_EQ(ZombieAction::DieInFly, zombie.CurrentAction());

    // The limit of 1.1 seconds has room for just one tick of the one-second timer.
    ASSERT_TRUE(RunUntilAction(zombie, ZombieAction::ReturnToPool, 1.1)) << "forced at the first tick";
    const float height = zombie.GetPosition().y;
    EXPECT_GT(height, 1.0F) << "still up in the air";
    // Freezing all axes stops what is left of the flight, which switching gravity off alone would
    // not do.
    EXPECT_EQ(engine::RigidbodyConstraints::FreezeAll, zombie.Body().Constraints());
    EXPECT_FALSE(zombie.ActiveCollider().IsEnabled());
    EXPECT_FALSE(zombie.Body().UseGravity());
    // Ends while the body is still waiting in place; its drop and return are covered by the next
    // wait.
    RunSeconds(2.5);
    EXPECT_NEAR(height, zombie.GetPosition().y, 0.01F) << "frozen where it was";
    ASSERT_TRUE(RunUntil([&] { return IsPooled(zombie); }, 2.0));
    // The last position is one unit below the ground, however high the body was frozen.
    EXPECT_NEAR(-1.0F, zombie.GetPosition().y, 0.01F);
    EXPECT_EQ(0, collection.Count());
}

TEST_F(ZombieScenarioTest, ADeathEffectThatReplacesTheBodyReturnsItAtOnceAndReportsTheDeathOnce) {
    for (const shared::ZombieFX dieFx :
         {shared::ZombieFX::FireAshDie, shared::ZombieFX::AcidFountainDie, shared::ZombieFX::BodyExplosionDie, shared::ZombieFX::LaserAshDie}) {
        SCOPED_TRACE(engine::EnumName(dieFx));
        int deaths = 0;
        // Keeps a pointer to the round's counter, so the number can be read after the signal has
        // called the handler.
        struct DeathCounter {
            int* count;
            void OnDied(ZombieController&, Zombie&) { ++*count; }
        } counter{&deaths};
        const engine::Connection died =
            signals->Get<shared::ZombieDiedSignal>().Connect<&DeathCounter::OnDied>(counter);
        // Gold adds up over the four rounds, so each is measured from its own starting total.
        const bignum::InfInt goldBefore(gold.Total());

        ZombieController& zombie = Spawn(shared::ZombieType::Fire, false, 2.0F, SpawnPoint, 20);
        RunSeconds(0.3);
        // Fire damage of 20 matches the Fire zombie and takes its 20 health to exactly 0, which
        // already counts as dead.
        Deal(zombie, {.damage = 20, .damageType = DamageType::Fire, .dieFx = dieFx});

        // No time has passed since the hit, so the return must have happened inside it.
        EXPECT_TRUE(IsPooled(zombie));
        EXPECT_EQ(1, deaths);
        EXPECT_EQ(goldBefore + bignum::InfInt(20), gold.Total());
        EXPECT_EQ(0, collection.Count());
        EXPECT_EQ(0, collection.AliveCount());
        EXPECT_EQ(ZombieAction::None, zombie.CurrentAction()) << "no death animation is played";
        EXPECT_EQ(nullptr, zombie.Model());
        // The life state stays dead although the model link is gone.
        EXPECT_TRUE(zombie.IsDead());
        // Time passes to show that no timer left from the death takes the object out of the pool
        // or counts it again.
        RunSeconds(0.5);
        EXPECT_TRUE(IsPooled(zombie));
    }
}

}  // namespace
}  // namespace gravetap::zombies
