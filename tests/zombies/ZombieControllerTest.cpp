// One zombie on a road of real physics: it walks straight at the target, answers hits with its hit
// animation, knockbacks and pushes, ignores bosses' pushes, parses animation ends tolerantly, dies on
// the ground, sinks and goes back to its pool, and comes out of Reset as new.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include <glm/geometric.hpp>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/shared/DotItem.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/LogCapture.h"
#include "tests/zombies/ZombieFieldRig.h"

namespace gravetap::zombies {
namespace {

using shared::DamageType;
using shared::PhysicsType;
using shared::WeaponTag;
using engine::RigidbodyConstraints;

// Each test spawns zombies through the rig, lets simulated time run and then reads the zombie's
// action, move state, body and clip. An action can change the moment a hit is dealt, while the
// clip on the body is read only after a short run such as 0.04 s. Tests that go through several
// cases return the zombie to the pool after each one, so that the next case starts with the road
// to itself.
class ZombieControllerTest : public rig::ZombieField {
protected:
    /// Name of the clip the zombie's body plays now, or "" when it plays none.
    [[nodiscard]] static std::string Clip(const ZombieController& zombie) {
        // A view without a player and a player without a clip both count as playing nothing, so
        // callers can compare names without null checks.
        const engine::ClipPlayer* player = zombie.View().CurrentPlayer();
        if (player == nullptr || player->CurrentClip() == nullptr) {
            return {};
        }
        return player->CurrentClip()->name;
    }
    // Any of the four walks is accepted, so the tests don't depend on which one the zombie was
    // given.
    [[nodiscard]] static bool IsWalkClip(const std::string& clip) {
        return clip == "Walk1" || clip == "Walk2" || clip == "Walk3" || clip == "Walk4";
    }
    // The position given is the attacker's, so the push goes away from it: a point at lower z than
    // the zombie sends it towards higher z.
    static rig::Hit Knockback(const glm::vec3& from) {
        return {.tags = WeaponTag::Physics, .physics = PhysicsType::Knockback, .charPosition = from};
    }
};

// ---- walking ----------------------------------------------------------------------------------

TEST_F(ZombieControllerTest, WalksStraightAtTheTargetAtItsSpeedFacingIt) {
    struct Case {
        glm::vec3 spawn;
        float speed;
    };
    // The first walk runs along one axis. The second comes in at an angle from 10 units away (6
    // and 8), so an error in either direction of the heading would show.
    for (const Case& walk : {Case{{0.0F, 0.0F, 20.0F}, 2.0F}, Case{{6.0F, 0.0F, 8.0F}, 1.25F}}) {
        SCOPED_TRACE(walk.speed);
        ZombieController& zombie = Spawn(shared::ZombieType::Basic, false, walk.speed, walk.spawn);
        RunSeconds(0.2);  // settles on the ground
        const glm::vec3 start = zombie.GetPosition();
        RunSeconds(2.0);

        // The target stands at the origin, so the way to it is the negated start position.
        const glm::vec3 towardsTarget = glm::normalize(-start);
        const glm::vec3 travelled = zombie.GetPosition() - start;
        // Ground friction takes a little of each step's velocity.
        EXPECT_GT(glm::length(travelled), 2.0F * walk.speed * 0.95F);
        // Speed times the two seconds is the ceiling: at speed 2 the zombie must cover more than
        // 3.8 and at most 4.0.
        EXPECT_LE(glm::length(travelled), 2.0F * walk.speed);
        // A cosine of 0.999 allows about two and a half degrees off the straight line.
        EXPECT_GT(glm::dot(glm::normalize(travelled), towardsTarget), 0.999F) << "no sideways drift";
        EXPECT_NEAR(0.0F, zombie.GetPosition().y, 0.05F) << "feet stay on the ground";
        EXPECT_GT(glm::dot(zombie.GetTransform().Forward(), towardsTarget), 0.999F) << "it faces the target";
        EXPECT_EQ(ZombieAction::MovingToBarricades, zombie.CurrentAction());
        EXPECT_EQ(ZombieMoveState::Moving, zombie.MoveState());
        EXPECT_TRUE(IsWalkClip(Clip(zombie))) << Clip(zombie);
        zombie.ForceReturnToPool();
    }
}

TEST_F(ZombieControllerTest, BossesWalkWithTheBossWalkExceptAcidAndFire) {
    struct Case {
        shared::ZombieType type;
        bool isBoss;
        bool bossWalk;
    };
    // Acid and Fire are bosses that keep another walk. Electro is no boss, which shows that the
    // boss walk isn't simply given to every type outside those two.
    for (const Case& walk : {Case{shared::ZombieType::Basic, true, true}, Case{shared::ZombieType::Armor, true, true},
                             Case{shared::ZombieType::Acid, true, false}, Case{shared::ZombieType::Fire, true, false},
                             Case{shared::ZombieType::Electro, false, false}}) {
        SCOPED_TRACE(engine::EnumName(walk.type));
        ZombieController& zombie = Spawn(walk.type, walk.isBoss);
        RunSeconds(0.1);
        EXPECT_EQ(walk.bossWalk, Clip(zombie) == "ZombieBossWalk") << Clip(zombie);
        EXPECT_EQ(walk.isBoss, zombie.IsBoss());
        // A boss is hit through its box collider, any other zombie through its capsule.
        EXPECT_EQ(walk.isBoss, &zombie.ActiveCollider() == zombie.Owner().GetComponent<engine::BoxCollider>());
        EXPECT_NE(zombie.Owner().GetComponent<engine::BoxCollider>()->IsEnabled(),
                  zombie.Owner().GetComponent<engine::CapsuleCollider>()->IsEnabled())
            << "exactly one collider is on";
        zombie.ForceReturnToPool();
    }
}

TEST_F(ZombieControllerTest, WalkingAllocatesNothing) {
    ZombieController& first = Spawn();
    Spawn(shared::ZombieType::Fire, true, 1.0F, {3.0F, 0.0F, 15.0F});
    // Lets both zombies start walking first, so that whatever starting up allocates falls outside
    // the counter.
    RunSeconds(0.5);
    const tests::AllocationCounter allocations;
    for (int step = 0; step < 50; ++step) {
        // Calls the collection's step directly, so only its own work is counted, not that of
        // physics or the scheduler.
        collection.OnFixedUpdate();
    }
    EXPECT_EQ(0U, allocations.Count());
    EXPECT_EQ(ZombieAction::MovingToBarricades, first.CurrentAction());
}

// ---- hits ---------------------------------------------------------------------------------------

TEST_F(ZombieControllerTest, HitWhileWalkingPlaysTheHitAndWalksAgainAtItsEnd) {
    ZombieController& zombie = Spawn();
    RunSeconds(0.5);
    // The damage is 25, so the gold total must show 25 and the health 75 further down.
    Deal(zombie, {.damage = 25, .damageType = DamageType::Fire, .hitFx = shared::ZombieFX::Fire});

    EXPECT_EQ(ZombieAction::HitAndAliveOnGround, zombie.CurrentAction());
    RunSeconds(0.04);
    EXPECT_EQ("Hit", Clip(zombie));
    EXPECT_EQ(ZombieMoveState::Moving, zombie.MoveState()) << "it keeps walking through the hit";
    EXPECT_EQ(1U, zombie.View().ListedFX().size()) << "the hit's effect plays on the zombie";
    EXPECT_EQ(bignum::InfInt(25), gold.Total());

    // Nothing else is dealt in the meantime, so it is the end of the clip that sends the zombie
    // back to walking.
    ASSERT_TRUE(RunUntilAction(zombie, ZombieAction::MovingToBarricades, 1.0)) << "the hit clip lasts 0.45 s";
    RunSeconds(0.04);
    EXPECT_TRUE(IsWalkClip(Clip(zombie))) << Clip(zombie);
    EXPECT_EQ(bignum::InfInt(75), zombie.Model()->HP());
}

TEST_F(ZombieControllerTest, AnimationEndsAreParsedIgnoringCaseAndUnknownNamesAreIgnored) {
    struct Case {
        std::string_view name;
        bool walksAgain;
    };
    // The accepted names differ in case, and the turn towards the target ends in walking just as
    // the hit does. "Walk2" is a real clip name, yet its end must not cut a hit short.
    for (const Case& end : {Case{"Hit", true}, Case{"hit", true}, Case{"ROTATETOTARGET", true},
                            Case{"NoSuchClip", false}, Case{"", false}, Case{"Fly", false},
                            Case{"Walk2", false}}) {
        SCOPED_TRACE(std::string(end.name));
        ZombieController& zombie = Spawn();
        RunSeconds(0.1);
        // A hit with nothing but defaults is enough to start the hit animation.
        Deal(zombie, {});
        ASSERT_EQ(ZombieAction::HitAndAliveOnGround, zombie.CurrentAction());
        // Reports the end by hand and checks at once. No time passes, so the real end of the hit
        // clip can't be what changes the action.
        zombie.OnAnimationFinished(end.name);
        EXPECT_EQ(end.walksAgain ? ZombieAction::MovingToBarricades : ZombieAction::HitAndAliveOnGround,
                  zombie.CurrentAction());
        zombie.ForceReturnToPool();
    }
}

TEST_F(ZombieControllerTest, ABossIsNeverPushedAndOnlyPlaysItsHitWhileWalking) {
    // The same hit is tried with each of these four pushes. Knockback needs the attacker's
    // position, the explosion its centre and radius, so the hit carries them all.
    for (const PhysicsType physics :
         {PhysicsType::HandExplosion, PhysicsType::Jump, PhysicsType::Knockback, PhysicsType::Salto}) {
        SCOPED_TRACE(engine::EnumName(physics));
        ZombieController& boss = Spawn(shared::ZombieType::Basic, true, 1.0F);
        RunSeconds(0.3);
        const glm::vec3 before = boss.GetPosition();
        // The centre lies on the boss itself and the attacker stands three units in front of it,
        // so distance can't be the reason why no push comes.
        Deal(boss, {.tags = WeaponTag::Physics,
                    .physics = physics,
                    .charPosition = before + glm::vec3(0.0F, 0.0F, -3.0F),
                    .targetPosition = before,
                    .explosionRadius = 3.0F});
        EXPECT_EQ(ZombieAction::HitAndAliveOnGround, boss.CurrentAction());
        RunSeconds(1.0);
        EXPECT_NEAR(0.0F, boss.GetPosition().y, 0.05F) << "never lifted";
        // One second at speed 1 should cover about one unit; a push in either direction would
        // break the tolerance of 0.1.
        EXPECT_NEAR(boss.Model()->Speed(), glm::length(boss.GetPosition() - before), 0.1F)
            << "it walked on at its pace";
        EXPECT_EQ(ZombieMoveState::Moving, boss.MoveState());
        // No force was even noted, so this isn't a push that happened to be too weak to see.
        EXPECT_EQ(ForceType::Unknown, boss.LastForceType());
        boss.ForceReturnToPool();
    }
}

TEST_F(ZombieControllerTest, ABossOnTheIgnoreRaycastLayerIgnoresHitsAndPaysNothing) {
    ZombieController& boss = Spawn(shared::ZombieType::Armor, true);
    // The layer silences the body's answer and the gold, but not the record: 100 - 40 leaves 60.
    boss.Owner().SetLayer(engine::IgnoreRaycastLayer);
    RunSeconds(0.1);
    Deal(boss, {.damage = 40, .damageType = DamageType::Armor, .hitFx = shared::ZombieFX::HitPila});
    EXPECT_EQ(ZombieAction::MovingToBarricades, boss.CurrentAction());
    EXPECT_EQ(0, gold.Payments());
    EXPECT_EQ(bignum::InfInt(60), boss.Model()->HP()) << "the record still takes the damage";
}

TEST_F(ZombieControllerTest, AKnockedBackZombieWalksAgainOnTheSecondTimerTick) {
    ZombieController& zombie = Spawn();
    RunSeconds(0.3);
    // The attacker stands between the zombie and its target, so the push points towards higher z
    // while walking points towards lower z. The sign of the velocity then tells which of the two
    // moves the body.
    Deal(zombie, Knockback(zombie.GetPosition() + glm::vec3(0.0F, 0.0F, -2.0F)));
    EXPECT_EQ(ZombieMoveState::Physics, zombie.MoveState());
    // The push sets the tick count to zero, and the return to walking is counted from there.
    EXPECT_EQ(0, zombie.StateTimer());
    EXPECT_EQ(ZombieAction::MovingToBarricades, zombie.CurrentAction()) << "a knockback is no action";

    // The timer belongs to the road and ticks once a second for every zombie on it, so the first
    // tick may come less than a second after the push. That is why two ticks are needed and why
    // the test waits for the count, not for a fixed time.
    ASSERT_TRUE(RunUntil([&] { return zombie.StateTimer() == 1; }, 1.1));
    RunSeconds(0.04);
    EXPECT_EQ(ZombieMoveState::Physics, zombie.MoveState()) << "still sliding after the first tick";
    EXPECT_GT(zombie.Body().Velocity().z, 0.0F) << "pushed away from the attacker";

    ASSERT_TRUE(RunUntil([&] { return zombie.StateTimer() == 2; }, 1.1));
    EXPECT_EQ(ZombieMoveState::Moving, zombie.MoveState());
    RunSeconds(0.1);
    // Back to the full walking speed of 2 towards the target, within a tenth of a second.
    EXPECT_NEAR(-2.0F, zombie.Body().Velocity().z, 0.1F) << "walking again";
    EXPECT_EQ(ForceType::Unknown, zombie.LastForceType());
}

// The hit clip ends while the zombie is being pushed, and that end is ignored; without help it would
// slide on in its hit pose and never play a walk again.
TEST_F(ZombieControllerTest, AZombieKnockedBackDuringItsHitWalksAgainAfterThePush) {
    ZombieController& zombie = Spawn();
    RunSeconds(0.3);
    Deal(zombie, {});
    ASSERT_EQ(ZombieAction::HitAndAliveOnGround, zombie.CurrentAction());
    // Lands straight after the first hit, while the hit action is still under way.
    Deal(zombie, Knockback(zombie.GetPosition() + glm::vec3(0.0F, 0.0F, -2.0F)));

    // 2.5 seconds leaves room for the two timer ticks that end a push.
    ASSERT_TRUE(RunUntil([&] { return zombie.MoveState() == ZombieMoveState::Moving; }, 2.5));
    EXPECT_EQ(ZombieAction::MovingToBarricades, zombie.CurrentAction());
    RunSeconds(0.04);
    EXPECT_TRUE(IsWalkClip(Clip(zombie))) << Clip(zombie);
}

TEST_F(ZombieControllerTest, DamageToADeadZombieIsIgnored) {
    // Health 10 against a hit of 10: reaching exactly zero is already death.
    ZombieController& zombie = Spawn(shared::ZombieType::Basic, false, 2.0F, SpawnPoint, 10);
    RunSeconds(0.1);
    Deal(zombie, {.damage = 10});
    ASSERT_EQ(ZombieLifeState::Dead, zombie.LifeState());
    // Read after the death, since the killing hit pays as well.
    const int payments = gold.Payments();
    Deal(zombie, {.damage = 10});
    // The second late hit goes straight to TakeDamage, so the zombie itself has to turn it away.
    zombie.TakeDamage(*damageFactory.Create({.character = shared::Character::Hand,
                                             .damage = bignum::InfInt(5),
                                             .damageType = DamageType::Basic,
                                             .tags = WeaponTag::Basic}));
    EXPECT_EQ(payments, gold.Payments());
    EXPECT_EQ(ZombieAction::DieOnGround, zombie.CurrentAction());
}

TEST_F(ZombieControllerTest, APuddleHandsItsItemOverAndTakesItBack) {
    ZombieController& zombie = Spawn(shared::ZombieType::Basic, false, 2.0F, SpawnPoint, 100);
    RunSeconds(0.1);
    const std::shared_ptr<shared::DotItem> acid =
        shared::DotItem::Factory().Create(DamageType::Acid, 3.0F, bignum::InfInt(15));
    // Handing over the item ticks it once without any time passing: 100 - 15 = 85.
    zombie.EnableDot(acid);
    EXPECT_EQ(bignum::InfInt(85), zombie.Model()->HP()) << "the first tick at once";
    ASSERT_EQ(1U, zombie.Model()->Dots().size());
    EXPECT_EQ(bignum::InfInt(0), gold.Total()) << "the hand-over itself deals nothing";

    // The item is found again by the object itself, so the puddle has to keep hold of the one it
    // handed over.
    zombie.DisableDot(*acid);
    EXPECT_TRUE(zombie.Model()->Dots().empty());
    // Enough time for another tick, which would have brought the health down to 70 had the item
    // stayed.
    RunSeconds(1.5);
    EXPECT_EQ(bignum::InfInt(85), zombie.Model()->HP());
}

// ---- death ------------------------------------------------------------------------------------------

TEST_F(ZombieControllerTest, DeathOnTheGroundPlaysTheDeathSinksAndReturnsToThePool) {
    int deaths = 0;
    // A local struct has no access to the test's variables, so it counts through a pointer to
    // deaths.
    struct DeathCounter {
        int* count;
        void OnDied(ZombieController&, Zombie&) { ++*count; }
    } counter{&deaths};
    const engine::Connection died = signals->Get<shared::ZombieDiedSignal>().Connect<&DeathCounter::OnDied>(counter);

    ZombieController& zombie = Spawn(shared::ZombieType::Basic, false, 2.0F, SpawnPoint, 30);
    RunSeconds(0.5);
    Deal(zombie, {.damage = 30, .damageType = DamageType::Basic});

    EXPECT_EQ(ZombieAction::DieOnGround, zombie.CurrentAction());
    EXPECT_TRUE(zombie.IsDead());
    EXPECT_EQ(1, deaths);
    EXPECT_EQ(bignum::InfInt(30), gold.Total()) << "the killing hit pays too";
    EXPECT_EQ(0, collection.AliveCount());
    EXPECT_EQ(1, collection.Count()) << "the body stays listed until it has sunk";
    // These three belong together: with its collider off, a body still under gravity would drop
    // through the ground instead of lying there until it sinks.
    EXPECT_FALSE(zombie.ActiveCollider().IsEnabled());
    EXPECT_FALSE(zombie.Body().UseGravity());
    EXPECT_EQ(RigidbodyConstraints::FreezeAll, zombie.Body().Constraints());
    RunSeconds(0.04);
    EXPECT_EQ("ShotDie", Clip(zombie));
    // The height at which the body lies, taken as the reference for the rest and for the sinking.
    const glm::vec3 fallen = zombie.GetPosition();

    ASSERT_TRUE(RunUntilAction(zombie, ZombieAction::ReturnToPool, 1.0)) << "the death clip lasts 0.9 s";
    // Stops just short of the three seconds of rest; the 0.6 s that follow end about half a second
    // into the sinking.
    RunSeconds(2.9);
    EXPECT_NEAR(fallen.y, zombie.GetPosition().y, 0.01F) << "it lies still for three seconds";
    EXPECT_FALSE(IsPooled(zombie));
    RunSeconds(0.6);
    EXPECT_LT(zombie.GetPosition().y, fallen.y - 0.2F) << "then sinks";
    ASSERT_TRUE(RunUntil([&] { return IsPooled(zombie); }, 0.6));
    // The body has gone one unit below the ground when it is handed back.
    EXPECT_NEAR(-1.0F, zombie.GetPosition().y, 0.01F);
    EXPECT_EQ(nullptr, zombie.Model());
    EXPECT_EQ(0, collection.Count());
    EXPECT_EQ(0, zombiePool.ControllersActive());
    // Counted again at the end: neither the sinking nor the return may announce the death a second
    // time.
    EXPECT_EQ(1, deaths);
}

// The death is shown before anyone hears of it, and the gold comes after the death signal.
TEST_F(ZombieControllerTest, DeathIsShownThenAnnouncedThenPaid) {
    struct Journal {
        // The gold signal carries only an amount, so the journal needs its own pointer to ask the
        // zombie for its action.
        ZombieController* zombie = nullptr;
        std::vector<std::string> entries;
        void OnDied(ZombieController& died, Zombie& record) {
            // Formatted while the signal is being delivered, so the entry holds what a listener
            // can see at that moment: the life state, the shadow and a record that still reads 0
            // health.
            entries.push_back(fmt::format("died dead={} shadow={} hp={}", died.LifeState() == ZombieLifeState::Dead,
                                          died.View().IsShadowShown(false), record.HP().ToString()));
        }
        void OnGold(const bignum::InfInt& amount) {
            entries.push_back(fmt::format("gold {} action={}", amount.ToString(),
                                          engine::EnumName(zombie->CurrentAction())));
        }
    } journal;
    ZombieController& zombie = Spawn(shared::ZombieType::Basic, false, 2.0F, SpawnPoint, 10);
    journal.zombie = &zombie;
    const engine::Connection died = signals->Get<shared::ZombieDiedSignal>().Connect<&Journal::OnDied>(journal);
    const engine::Connection paid = signals->Get<shared::ProfileAddGoldSignal>().Connect<&Journal::OnGold>(journal);
    RunSeconds(0.1);
    Deal(zombie, {.damage = 10});
    // The gold entry still shows the walking action, so the payment comes after the signal but
    // before the zombie switches to dying.
    EXPECT_EQ((std::vector<std::string>{"died dead=true shadow=false hp=0", "gold 10 action=MovingToBarricades"}),
              journal.entries)
        << "the death animation starts after the gold";
    EXPECT_EQ(ZombieAction::DieOnGround, zombie.CurrentAction());
}

TEST_F(ZombieControllerTest, AZombieOnTheRoadThatLostItsRecordReturnsItselfWhenAskedIfDead) {
    ZombieController& zombie = Spawn();
    RunSeconds(0.1);
    // Takes the record away without taking the zombie off the road, which leaves it listed with
    // nothing to be alive with.
    zombie.Reset();
    ASSERT_EQ(nullptr, zombie.Model());
    // IsDead does more than answer here: finding no record, it sends the zombie back to the pool.
    // The checks below depend on this call having been made.
    EXPECT_TRUE(zombie.IsDead());
    EXPECT_TRUE(IsPooled(zombie));
    EXPECT_EQ(0, collection.Count());
    EXPECT_EQ(0, zombiePool.ControllersActive());
}

TEST_F(ZombieControllerTest, APooledZombieWithoutARecordAnswersDeadAndStaysInThePool) {
    ZombieController& zombie = Spawn();
    zombie.ForceReturnToPool();
    ASSERT_TRUE(IsPooled(zombie));
    // Opened after the proper return and set to warnings, so it catches only a complaint about the
    // question that follows.
    const tests::LogCapture log(spdlog::level::warn);
    // Same question, same missing record, but the zombie is already pooled, so this time it must
    // only answer.
    EXPECT_TRUE(zombie.IsDead());
    EXPECT_EQ(0, zombiePool.ControllersActive());
    EXPECT_EQ("", log.Text()) << "nothing was returned a second time";
}

TEST_F(ZombieControllerTest, ResetLeavesNothingOfTheLastLife) {
    ZombieController& zombie = Spawn();
    RunSeconds(0.3);
    // The blast centre lies 0.3 units in front of the zombie, well inside the radius of 3, which
    // throws it into the air and disturbs action, move state and body together.
    Deal(zombie, {.tags = WeaponTag::Physics,
                  .physics = PhysicsType::HandExplosion,
                  .targetPosition = zombie.GetPosition() + glm::vec3(0.0F, 0.0F, -0.3F),
                  .explosionRadius = 3.0F});
    ASSERT_TRUE(RunUntilAction(zombie, ZombieAction::InFly, 0.5));
    // Tilts the body on three axes so that the rotation check below can't pass by luck.
    zombie.GetTransform().SetEulerAngles({40.0F, 10.0F, 20.0F});

    zombie.Reset();
    // None, not walking: a reset zombie stands ready but hasn't been sent off yet.
    EXPECT_EQ(ZombieAction::None, zombie.CurrentAction());
    EXPECT_EQ(ZombieLifeState::Alive, zombie.LifeState());
    EXPECT_EQ(ZombieMoveState::Moving, zombie.MoveState());
    EXPECT_EQ(ForceType::Unknown, zombie.LastForceType());
    EXPECT_EQ(0, zombie.StateTimer());
    EXPECT_TRUE(zombie.Body().UseGravity());
    // Compared with the controller's own constants, so the test follows if the defaults are
    // changed.
    EXPECT_EQ(ZombieController::DefaultConstraints, zombie.Body().Constraints());
    EXPECT_FLOAT_EQ(ZombieController::DefaultMaxAngularVelocity, zombie.Body().MaxAngularVelocity());
    EXPECT_EQ(glm::vec3(0.0F), zombie.Body().Velocity());
    // glm takes w first, so this is the identity rotation. It is compared exactly because Reset
    // has to set it, not merely turn the body upright.
    EXPECT_EQ(glm::quat(1.0F, 0.0F, 0.0F, 0.0F), zombie.GetTransform().Rotation());
    EXPECT_EQ(nullptr, zombie.Model());
}

}  // namespace
}  // namespace gravetap::zombies
