// Area attacks on the real road: every zombie inside the sphere struck once and none outside, the
// buffer's limit in a crowd, the radius reaching the zombies' push, the return and the allocations.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "engine/physics/Rigidbody.h"
#include "game/combat/AOEShot.h"
#include "game/combat/FireAOE.h"
#include "game/combat/HandElectro.h"
#include "game/combat/HandExplosion.h"
#include "game/combat/IExplosionSound.h"
#include "tests/combat/ProjectileFieldRig.h"
#include "tests/support/AllocationCounter.h"

namespace gravetap::combat {
namespace {

using bignum::InfInt;
using zombies::ZombieController;

class AOEShotTest : public rig::ProjectileField {
protected:
    /// Stands still where it is put.
    ZombieController& Place(const glm::vec3& position) {
        return Spawn(shared::ZombieType::Basic, false, 0.0F, position);
    }
    bool RunUntilBack(const AOEShot& aoe, double limitSeconds = 5.0) {
        return RunUntil([&] { return !aoe.IsTaken(); }, limitSeconds);
    }
};

TEST_F(AOEShotTest, StrikesEveryZombieInsideItsSphereOnceAfterItsDelayAndNoneOutside) {
    const glm::vec3 centre{0.0F, 0.0F, 10.0F};
    const float radius = looks.fireAOE._radius;
    ZombieController& atCentre = Place(centre + glm::vec3{0.5F, 0.0F, 0.0F});
    ZombieController& nearEdge = Place(centre + glm::vec3{0.0F, 0.0F, radius - 0.4F});
    ZombieController& outside = Place(centre + glm::vec3{-(radius + 1.5F), 0.0F, 0.0F});
    RunSeconds(0.2);

    const auto hit = MakeHit({.damage = 10, .target = centre + glm::vec3{0.0F, 3.0F, 0.0F}});
    AOEShot& aoe = projectilePool->GetCharacterAOE(*hit);
    aoe.Fire(hit);
    // On the ground under the target.
    EXPECT_EQ(aoe.GetTransform().Position(), centre);
    EXPECT_EQ(atCentre.Model()->HP(), InfInt(100));

    ASSERT_TRUE(RunUntil([&] { return !aoe.IsStriking(); }, 1.0));
    EXPECT_EQ(atCentre.Model()->HP(), InfInt(90));
    EXPECT_EQ(nearEdge.Model()->HP(), InfInt(90));
    EXPECT_EQ(outside.Model()->HP(), InfInt(100));
    EXPECT_EQ(hit->ExplosionSphereRadius, radius);
    EXPECT_TRUE(aoe.IsTaken()) << "it stays for its effect after the strike";

    ASSERT_TRUE(RunUntilBack(aoe));
    EXPECT_FALSE(aoe.Owner().ActiveSelf());
    EXPECT_EQ(atCentre.Model()->HP(), InfInt(90)) << "one strike, one hit";
    EXPECT_EQ(pools.GetSceneObjectPool<FireAOE>().ActiveCount(), 0U);
}

TEST_F(AOEShotTest, LivesForItsTwoDelaysThenGoesBackToThePoolOfItsHit) {
    const auto hit = MakeHit({.character = shared::Character::Hand,
                              .damageType = shared::DamageType::Fire,
                              .physics = shared::PhysicsType::HandExplosion,
                              .target = {2.0F, 0.0F, 5.0F}});
    AOEShot& aoe = projectilePool->GetCharacterAOE(*hit);
    aoe.Fire(hit);
    const double life = aoe.InvokeDelay() + aoe.ReturnDelay();
    RunSeconds(life - 0.1);
    EXPECT_TRUE(aoe.IsTaken());
    RunSeconds(0.2);
    EXPECT_FALSE(aoe.IsTaken());
    EXPECT_EQ(pools.GetSceneObjectPool<HandExplosion>().ActiveCount(), 0U);
}

TEST_F(AOEShotTest, FiredAgainBeforeItStrikesItStrikesOnceWithTheNewHit) {
    ZombieController& zombie = Place({0.0F, 0.0F, 10.0F});
    RunSeconds(0.2);
    const auto first = MakeHit({.damage = 10, .target = {0.0F, 0.0F, 10.0F}});
    const auto second = MakeHit({.damage = 25, .target = {0.0F, 0.0F, 10.0F}});
    AOEShot& aoe = projectilePool->GetCharacterAOE(*first);
    aoe.Fire(first);
    aoe.Fire(second);
    ASSERT_TRUE(RunUntilBack(aoe));
    EXPECT_EQ(zombie.Model()->HP(), InfInt(75));
    EXPECT_EQ(first->ExplosionSphereRadius, 0.0F);
}

TEST_F(AOEShotTest, TheStrikesRadiusReachesTheZombiesPush) {
    const glm::vec3 centre{0.0F, 0.0F, 10.0F};
    ZombieController& near = Place(centre + glm::vec3{0.0F, 0.0F, 0.5F});
    ZombieController& far = Place(centre + glm::vec3{0.0F, 0.0F, 1.8F});
    RunSeconds(0.2);
    const auto hit = MakeHit({.character = shared::Character::Hand,
                              .damage = 1,
                              .damageType = shared::DamageType::Fire,
                              .tags = shared::WeaponTag::Physics,
                              .physics = shared::PhysicsType::HandExplosion,
                              .target = centre});
    AOEShot& aoe = projectilePool->GetCharacterAOE(*hit);
    ASSERT_GT(aoe.Radius(), 1.8F);
    aoe.Fire(hit);
    ASSERT_TRUE(RunUntil([&] { return !aoe.IsStriking(); }, 1.0));

    // Pushed up and away, the nearer one harder: the push falls off towards the strike's radius.
    const glm::vec3 nearVelocity = near.Body().Velocity();
    const glm::vec3 farVelocity = far.Body().Velocity();
    EXPECT_GT(nearVelocity.y, 0.5F);
    EXPECT_GT(farVelocity.y, 0.0F);
    EXPECT_GT(glm::length(nearVelocity), glm::length(farVelocity));
    EXPECT_GT(farVelocity.z, 0.0F) << "away from the centre";
}

TEST_F(AOEShotTest, TheHandsGroundTouchIsFiredByThePoolWhichKeepsTheHitUntilTheStrikeIsBack) {
    ZombieController& zombie = Place({1.0F, 0.0F, 6.0F});
    RunSeconds(0.2);
    IHandAreaAttacks& handAttacks = *projectilePool;
    handAttacks.FireCharacterAOE(
        damageFactory.Create(shared::Character::Hand, 4, glm::vec3{0.0F}, InfInt(15), shared::DamageType::Electro,
                             glm::vec3{1.0F, 0.0F, 6.0F}, shared::WeaponTag::InstantAOE, shared::PhysicsType::None, nullptr,
                             shared::DamageModifier::None, shared::ZombieFX::Unknown, shared::ZombieFX::Unknown));
    EXPECT_EQ(pools.GetSceneObjectPool<HandElectro>().ActiveCount(), 1U);
    RunSeconds(1.5);
    EXPECT_EQ(zombie.Model()->HP(), InfInt(85));
    EXPECT_EQ(pools.GetSceneObjectPool<HandElectro>().ActiveCount(), 0U);
}

/// Notes the sounds asked for: the edge of the sound platform.
class RecordingExplosionSound final : public IExplosionSound {
public:
    void PlayExplosionSound(shared::Character character, int weaponIndex) override {
        played.emplace_back(character, weaponIndex);
    }
    std::vector<std::pair<shared::Character, int>> played;
};

TEST_F(AOEShotTest, TheStrikePlaysTheExplosionSoundOfItsAttackerAndWeapon) {
    RecordingExplosionSound sound;
    ProjectileContext loud = context;
    loud.explosionSound = &sound;
    shared::PoolContainer loudPools;
    ProjectilePool::BindPools(loudPools, poolConfig, poolContainers, loud);
    ProjectilePool loudPool(loudPools);
    std::shared_ptr<shared::DamageInfo> hit =
        damageFactory.Create(shared::Character::Mole, 1, glm::vec3{0.0F}, InfInt(5), shared::DamageType::Basic,
                             glm::vec3{0.0F, 0.0F, 6.0F}, shared::WeaponTag::InstantAOE, shared::PhysicsType::None, nullptr,
                             shared::DamageModifier::None, shared::ZombieFX::Unknown, shared::ZombieFX::Unknown);
    AOEShot& aoe = loudPool.GetCharacterAOE(*hit);
    aoe.Fire(hit);
    EXPECT_TRUE(sound.played.empty()) << "only at the strike";
    ASSERT_TRUE(RunUntilBack(aoe));
    ASSERT_EQ(sound.played.size(), 1U);
    EXPECT_EQ(sound.played.front(), std::make_pair(shared::Character::Mole, 1));
}

TEST_F(AOEShotTest, AStrikeAllocatesNothingOnceWarm) {
    const glm::vec3 centre{0.0F, 0.0F, 10.0F};
    Place(centre);
    Place(centre + glm::vec3{1.0F, 0.0F, 0.0F});
    RunSeconds(0.2);
    const auto hit = MakeHit({.damage = 1, .target = centre});
    const auto strikeOnce = [&] {
        AOEShot& aoe = projectilePool->GetCharacterAOE(*hit);
        aoe.Fire(hit);
        RunUntilBack(aoe);
    };
    strikeOnce();
    strikeOnce();
    const tests::AllocationCounter allocations;
    strikeOnce();
    EXPECT_EQ(allocations.Count(), 0U);
}

// A crowd larger than the strike's buffer: the rig's three zombie objects are too few, so this road
// builds its own, standing on a grid, all inside one wide strike.
class AOEShotCrowdTest : public rig::ProjectileField {
protected:
    static constexpr int Side = 8;

    AOEShotCrowdTest() : rig::ProjectileField(WideFireStrike()) {}

    static config::ProjectilesConfig WideFireStrike() {
        config::ProjectilesConfig wide = LoadLooks();
        wide.fireAOE._radius = 8.0F;
        return wide;
    }

    void SetUp() override {
        for (int row = 0; row < Side; ++row) {
            for (int column = 0; column < Side; ++column) {
                ZombieController& zombie = builder.Build(&container.GetTransform());
                zombies::Zombie& record =
                    zombiePool.GetZombieModel(shared::ZombieType::Basic, InfInt(100), false);
                const glm::vec3 position{static_cast<float>(column) - 3.5F, 0.0F,
                                         static_cast<float>(row) + 6.5F};
                zombie.UpdateInfo(record, position, queueFactory.Create(), collection);
                collection.OnGOCreated(zombie);
                crowd.push_back(&zombie);
            }
        }
        RunSeconds(0.2);
    }

    std::vector<ZombieController*> crowd;
};

TEST_F(AOEShotCrowdTest, OnlyTheFirstFiftyCollidersFoundAreStruck) {
    const auto hit = MakeHit({.damage = 10, .target = {0.0F, 0.0F, 10.0F}});
    AOEShot& aoe = projectilePool->GetCharacterAOE(*hit);
    aoe.Fire(hit);
    ASSERT_TRUE(RunUntil([&] { return !aoe.IsStriking(); }, 1.0));

    std::vector<int> struck;
    std::vector<int> spared;
    for (const ZombieController* zombie : crowd) {
        (zombie->Model()->HP() == InfInt(90) ? struck : spared).push_back(zombie->GetInstanceID());
    }
    // The query finds the lowest instance ids first, and the ground is older than every zombie here:
    // it takes one of the fifty places.
    EXPECT_EQ(struck.size(), AOEShot::ColliderBufferSize - 1);
    EXPECT_EQ(spared.size(), crowd.size() - struck.size());
    EXPECT_LT(*std::max_element(struck.begin(), struck.end()),
              *std::min_element(spared.begin(), spared.end()));
}

}  // namespace
}  // namespace gravetap::combat
