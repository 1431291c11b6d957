// Projectiles on the real road: the ballistic launch lands where it was aimed and sets off the
// weapon's strike (and puddle) at the target, the kinds' models, and the shot that never lands.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"
#include "game/combat/AcidAOE.h"
#include "game/combat/AcidPuddle.h"
#include "game/combat/CharacterShot.h"
#include "game/combat/FireAOE.h"
#include "game/combat/HedgehogGrenadeProjectile.h"
#include "game/combat/MoleRocketProjectile.h"
#include "game/combat/PuddleController.h"
#include "tests/combat/ProjectileFieldRig.h"
#include "tests/support/LogCapture.h"

namespace gravetap::combat {
namespace {

using bignum::InfInt;

// These tests throw pooled character shots through the simulated field and check what they leave
// behind. Each one builds a hit, takes a projectile from the pool and fires it from Start with a
// velocity solved for the hit's target, then steps the world until the shot is released. The shot
// stays a reference to a pooled object, so its transform and state can still be read after
// landing. Strikes and puddles are counted through the pools, which the fixture shares with the
// projectiles.
class CharacterShotTest : public rig::ProjectileField {
protected:
    static constexpr glm::vec3 Start{0.0F, 2.0F, 0.0F};

    /// The throw that reaches `target` after `seconds` under the world's gravity.
    [[nodiscard]] glm::vec3 LaunchVelocity(const glm::vec3& aim, float seconds) const {
        // Solves offset = v*t + 0.5*g*t*t for v; gravity acts on y alone, so x and z are plain
        // distance over time. For an aim of (-2, 0, 8) in 1 second, x is -2, z is 8 and y is -2 -
        // 0.5*g, which points upwards once g is below -4. The time must not be zero.
        const float gravity = world.Gravity().y;
        const glm::vec3 offset = aim - Start;
        return {offset.x / seconds, (offset.y - 0.5F * gravity * seconds * seconds) / seconds,
                offset.z / seconds};
    }
    // Landing is read as the shot no longer being taken. A shot that is given up ends the same
    // way, so a true result alone does not prove a strike; callers check that separately.
    bool RunUntilLanded(const CharacterShot& shot, double limitSeconds = 3.0) {
        return RunUntil([&] { return !shot.IsTaken(); }, limitSeconds);
    }
};

TEST_F(CharacterShotTest, LandsWhereItWasAimedAndStrikesTheTargetThroughTheZombies) {
    zombies::ZombieController& zombie = Spawn(shared::ZombieType::Basic, false, 0.0F, {1.0F, 0.0F, 10.0F});
    // One more on the way, which the shot flies through.
    zombies::ZombieController& onTheWay = Spawn(shared::ZombieType::Basic, false, 0.0F, {0.5F, 0.0F, 5.0F});
    // The aim is read only after this run, so it is the zombie's position at the moment of the
    // throw.
    RunSeconds(0.2);
    const glm::vec3 aim = zombie.GetPosition();
    const auto hit = MakeHit({.character = shared::Character::Hedgehog,
                              .damage = 30,
                              .damageType = shared::DamageType::Fire,
                              .tags = shared::WeaponTag::Physics,
                              .physics = shared::PhysicsType::Jump,
                              .target = aim});
    CharacterShot& shot = projectilePool->GetCharProjectile(shared::Character::Hedgehog);
    shot.Fire(hit, Start, LaunchVelocity(aim, 1.2F));
    EXPECT_EQ(shot.Hit(), hit.get());

    ASSERT_TRUE(RunUntilLanded(shot));
    const glm::vec3 landed = shot.GetTransform().Position();
    // Height is left out: only the ground distance to the aim counts, with half a unit of
    // tolerance.
    EXPECT_LT(glm::length(glm::vec3{landed.x - aim.x, 0.0F, landed.z - aim.z}), 0.5F);
    EXPECT_FALSE(shot.Owner().ActiveSelf());
    EXPECT_EQ(pools.GetSceneObjectPool<FireAOE>().ActiveCount(), 1U) << "the Hedgehog's fire strike";

    // Gives the strike time to deal its damage and go back to its pool: 100 HP less 30 leaves 70,
    // while the zombie halfway along the path keeps its full 100.
    RunSeconds(1.5);
    EXPECT_EQ(zombie.Model()->HP(), InfInt(70));
    EXPECT_EQ(onTheWay.Model()->HP(), InfInt(100));
    EXPECT_EQ(pools.GetSceneObjectPool<FireAOE>().ActiveCount(), 0U);
}

TEST_F(CharacterShotTest, APuddleWeaponLeavesItsPuddleAtTheTarget) {
    const glm::vec3 aim{-2.0F, 0.0F, 8.0F};
    const auto hit = MakeHit({.character = shared::Character::Hedgehog,
                              .damageType = shared::DamageType::Acid,
                              .tags = static_cast<shared::WeaponTag>(static_cast<std::int32_t>(shared::WeaponTag::Dot) |
                                                             static_cast<std::int32_t>(shared::WeaponTag::Puddle)),
                              .target = aim,
                              .dot = MakeDot(shared::DamageType::Acid, 3.0F, 2)});
    CharacterShot& shot = projectilePool->GetCharProjectile(shared::Character::Hedgehog);
    shot.Fire(hit, Start, LaunchVelocity(aim, 1.0F));
    ASSERT_TRUE(RunUntilLanded(shot));

    EXPECT_EQ(pools.GetSceneObjectPool<AcidAOE>().ActiveCount(), 1U);
    ASSERT_EQ(pools.GetSceneObjectPool<AcidPuddle>().ActiveCount(), 1U);
    RunSeconds(0.1);
    bool found = false;
    // The pool only gives a count, so the puddle itself is looked up among the container's
    // children, skipping any that are not in use.
    for (const engine::Transform* child : poolContainers.AcidPuddleContainer().Children()) {
        const auto* puddle = child->Owner().GetComponent<PuddleController>();
        if (puddle != nullptr && puddle->IsTaken()) {
            found = true;
            EXPECT_EQ(puddle->Hit(), hit.get());
            // Exact equality holds because the puddle lies at the hit's target, not at the spot
            // where the shot came down.
            EXPECT_EQ(puddle->GetTransform().Position(), glm::vec3(-2.0F, 0.0F, 8.0F));
        }
    }
    // Without this the test would pass even if the loop had found no puddle to check.
    EXPECT_TRUE(found);
}

TEST_F(CharacterShotTest, TheGrenadeShowsTheModelAndShapeOfItsHitsKind) {
    struct GrenadeCase {
        shared::DamageType damageType;
        int shownModel;  // -1: none
    };
    const GrenadeCase cases[] = {
        {shared::DamageType::Fire, 0}, {shared::DamageType::Electro, 1}, {shared::DamageType::Armor, 2},
        {shared::DamageType::Acid, 3}, {shared::DamageType::Basic, -1},
    };
    for (const GrenadeCase& grenadeCase : cases) {
        SCOPED_TRACE(engine::EnumName(grenadeCase.damageType));
        // The unchecked cast relies on the pool handing out this type for the Hedgehog.
        auto& grenade =
            static_cast<HedgehogGrenadeProjectile&>(projectilePool->GetCharProjectile(shared::Character::Hedgehog));
        const auto hit = MakeHit({.character = shared::Character::Hedgehog,
                                  .damageType = grenadeCase.damageType,
                                  .target = {0.0F, 0.0F, 6.0F}});
        grenade.Fire(hit, Start, LaunchVelocity(hit->TargetPosition, 1.0F));
        for (std::size_t model = 0; model < HedgehogGrenadeProjectile::ModelCount; ++model) {
            // No index equals -1, so the Basic case expects every model to be hidden.
            EXPECT_EQ(grenade.Model(model).Owner().ActiveSelf(),
                      static_cast<int>(model) == grenadeCase.shownModel)
                << "model " << model;
        }
        // Fire alone uses shape 0; the other four kinds, Basic included, use shape 1.
        const bool isFire = grenadeCase.damageType == shared::DamageType::Fire;
        EXPECT_EQ(grenade.ShapeCollider(0).IsEnabled(), isFire);
        EXPECT_EQ(grenade.ShapeCollider(1).IsEnabled(), !isFire);
        ASSERT_TRUE(RunUntilLanded(grenade));
        // Lets the strike run on before the next kind is thrown.
        RunSeconds(1.5);
    }
}

TEST_F(CharacterShotTest, TheRocketFacesAlongItsLaunch) {
    auto& rocket = static_cast<MoleRocketProjectile&>(projectilePool->GetCharProjectile(shared::Character::Mole));
    const auto hit = MakeHit({.character = shared::Character::Mole,
                              .damageType = shared::DamageType::Fire,
                              .physics = shared::PhysicsType::HandExplosion,
                              .target = {3.0F, 0.0F, 9.0F}});
    const glm::vec3 speed = LaunchVelocity(hit->TargetPosition, 1.0F);
    rocket.Fire(hit, Start, speed);
    const glm::vec3 nose = rocket.RocketTransform().Forward();
    // The dot product of two unit vectors is 1 only when they point the same way; this tolerance
    // allows under one degree. It is checked before the world steps, while gravity has not yet
    // bent the path.
    EXPECT_NEAR(glm::dot(nose, glm::normalize(speed)), 1.0F, 1e-4F);
    EXPECT_NEAR(glm::length(rocket.Body().Velocity() - speed), 0.0F, 1e-3F)
        << "mass 1: the impulse is the velocity";
}

TEST_F(CharacterShotTest, AShotThatNeverMeetsTheGroundIsGivenUpWithoutAStrike) {
    // With no ground to meet, the shot falls past its target height after about a second and can
    // only end by its time limit.
    ground.SetActive(false);
    const auto hit = MakeHit(
        {.character = shared::Character::Panda, .damageType = shared::DamageType::Basic, .target = {0.0F, 0.0F, 6.0F}});
    CharacterShot& shot = projectilePool->GetCharProjectile(shared::Character::Panda);
    // Must exist before the shot is given up, or the warning checked below would not be captured.
    tests::LogCapture log(spdlog::level::warn);
    shot.Fire(hit, Start, LaunchVelocity(hit->TargetPosition, 1.0F));
    // Stops half a second short of the limit, where the shot must still be in flight; the next run
    // ends half a second past it.
    RunSeconds(CharacterShot::LostAfterSeconds - 0.5);
    EXPECT_TRUE(shot.IsTaken());
    RunSeconds(1.0);
    EXPECT_FALSE(shot.IsTaken());
    EXPECT_NE(log.Text().find("CharacterShot lost"), std::string::npos) << log.Text();
    EXPECT_EQ(pools.GetSceneObjectPool<FireAOE>().ActiveCount(), 0U);
    EXPECT_EQ(pools.GetSceneObjectPool<CharacterShot>().ActiveCount(), 0U);
}

}  // namespace
}  // namespace gravetap::combat
