// The pool service's choices for every attacker and kind of hit, its fixed error texts, and that every
// object goes back to the pool it came from and nowhere else.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <typeindex>
#include <typeinfo>

#include "game/combat/AOEShot.h"
#include "game/combat/AcidAOE.h"
#include "game/combat/AcidLizardPuddle.h"
#include "game/combat/AcidPuddle.h"
#include "game/combat/CharacterShot.h"
#include "game/combat/ElectroAOE.h"
#include "game/combat/ExplosionAOE.h"
#include "game/combat/FireAOE.h"
#include "game/combat/FirePuddle.h"
#include "game/combat/HandAcid.h"
#include "game/combat/HandElectro.h"
#include "game/combat/HandExplosion.h"
#include "game/combat/HandFire.h"
#include "game/combat/HedgehogEMP.h"
#include "game/combat/HedgehogGrenadeProjectile.h"
#include "game/combat/MoleRocketProjectile.h"
#include "game/combat/MoleSpikeRain.h"
#include "game/combat/ProjectilePool.h"
#include "game/combat/SquirrelSkyLaser.h"
#include "tests/combat/ProjectileFieldRig.h"
#include "tests/support/LogCapture.h"

namespace gravetap::combat {
namespace {

using rig::Shot;

// Checks how the pool service maps a hit, or an attacker and a damage type, to one of the scene
// object pools, and that a return finds the same pool again. Tests build a hit, take an object,
// compare its dynamic type with the expected class, then hand it back and look at its taken flag
// or at the pool's active count. For strikes and puddles the return works from the hit's keys, so
// it must describe the same choice as the take; character shots are returned by their own kind.
// Keys without a pool must raise an error with a fixed text.
class ProjectilePoolTest : public rig::ProjectileField {};

// The first three fields are the keys the service chooses by, and the last is the exact class it
// should lend. A type_index is stored because type_info itself cannot be copied into a table.
struct AOECase {
    shared::Character character;
    shared::DamageType damageType;
    shared::PhysicsType physics;
    std::type_index expected;
};

TEST_F(ProjectilePoolTest, EachAttackerAndHitGetsItsStrikeAndGivesItBackToThatPool) {
    // The rows show the precedence. An attacker's own strike comes first where it has one, such as
    // electro for the Hedgehog or basic for the Mole, and other types fall through to the generic
    // strikes, where basic, armor and fire share FireAOE. HandExplosion physics selects an
    // explosion instead of the strike of the damage type, even for an armor hit, while Jump
    // changes nothing.
    const AOECase cases[] = {
        {shared::Character::Hand, shared::DamageType::Acid, shared::PhysicsType::None, typeid(HandAcid)},
        {shared::Character::Hand, shared::DamageType::Fire, shared::PhysicsType::None, typeid(HandFire)},
        {shared::Character::Hand, shared::DamageType::Fire, shared::PhysicsType::HandExplosion, typeid(HandExplosion)},
        {shared::Character::Hand, shared::DamageType::Electro, shared::PhysicsType::None, typeid(HandElectro)},
        {shared::Character::Hedgehog, shared::DamageType::Electro, shared::PhysicsType::None, typeid(HedgehogEMP)},
        {shared::Character::Hedgehog, shared::DamageType::Acid, shared::PhysicsType::None, typeid(AcidAOE)},
        {shared::Character::Hedgehog, shared::DamageType::Fire, shared::PhysicsType::Jump, typeid(FireAOE)},
        {shared::Character::Squirrel, shared::DamageType::Fire, shared::PhysicsType::None, typeid(SquirrelSkyLaser)},
        {shared::Character::Squirrel, shared::DamageType::Armor, shared::PhysicsType::None, typeid(FireAOE)},
        {shared::Character::Mole, shared::DamageType::Basic, shared::PhysicsType::None, typeid(MoleSpikeRain)},
        {shared::Character::Mole, shared::DamageType::Fire, shared::PhysicsType::HandExplosion, typeid(ExplosionAOE)},
        {shared::Character::Mole, shared::DamageType::Acid, shared::PhysicsType::None, typeid(AcidAOE)},
        {shared::Character::Panda, shared::DamageType::Basic, shared::PhysicsType::None, typeid(FireAOE)},
        {shared::Character::Panda, shared::DamageType::Armor, shared::PhysicsType::HandExplosion, typeid(ExplosionAOE)},
        {shared::Character::Kitty, shared::DamageType::Electro, shared::PhysicsType::None, typeid(ElectroAOE)},
        {shared::Character::Tank, shared::DamageType::Fire, shared::PhysicsType::Jump, typeid(FireAOE)},
    };
    for (const AOECase& aoeCase : cases) {
        SCOPED_TRACE(engine::EnumName(aoeCase.character) + " " + engine::EnumName(aoeCase.damageType) + " " +
                     engine::EnumName(aoeCase.physics));
        const auto hit = MakeHit(
            {.character = aoeCase.character, .damageType = aoeCase.damageType, .physics = aoeCase.physics});
        AOEShot& aoe = projectilePool->GetCharacterAOE(*hit);
        // Applied to a reference to a polymorphic object, typeid gives the object's real class, so
        // a derived strike is told apart from its base.
        EXPECT_EQ(std::type_index(typeid(aoe)), aoeCase.expected);
        EXPECT_TRUE(aoe.IsTaken());
        EXPECT_TRUE(aoe.Owner().ActiveSelf());

        // The service picks the pool from the hit again, so the same hit is passed as for the
        // take.
        projectilePool->ReturnCharacterAOE(aoe, *hit);
        EXPECT_FALSE(aoe.IsTaken());
        EXPECT_FALSE(aoe.Owner().ActiveSelf());
        // The last one given back is lent next: it went back to the pool the same keys choose.
        AOEShot& again = projectilePool->GetCharacterAOE(*hit);
        EXPECT_EQ(&again, &aoe);
        // Several rows draw on the FireAOE pool, so each row gives its object back and leaves
        // nothing lent for the next one.
        projectilePool->ReturnCharacterAOE(again, *hit);
    }
}

TEST_F(ProjectilePoolTest, TheOwnStrikesAreChosenByTheAskedAttackerWhateverTheHitSays) {
    // The hit says Panda, whose electro strike belongs to the generic electric pool. Getting a
    // HedgehogEMP therefore proves that the called method decides the attacker and the hit
    // supplies only the damage type.
    const auto electro = MakeHit({.character = shared::Character::Panda, .damageType = shared::DamageType::Electro});
    EXPECT_EQ(std::type_index(typeid(projectilePool->GetHedgehogAOE(*electro))),
              std::type_index(typeid(HedgehogEMP)));
    const auto fire = MakeHit({.character = shared::Character::Panda, .damageType = shared::DamageType::Fire});
    EXPECT_EQ(std::type_index(typeid(projectilePool->GetSquirrelAOE(*fire))),
              std::type_index(typeid(SquirrelSkyLaser)));
    // The Mole has no fire strike of its own, so its getter falls through to the generic one.
    EXPECT_EQ(std::type_index(typeid(projectilePool->GetMoleAOE(*fire))), std::type_index(typeid(FireAOE)));
    const auto acid = MakeHit({.character = shared::Character::Hand, .damageType = shared::DamageType::Acid});
    // The same acid hit from the Hand is used for both calls: the primitive getter ignores the
    // attacker and lends AcidAOE, while the Hand's getter lends HandAcid.
    EXPECT_EQ(std::type_index(typeid(projectilePool->GetPrimitiveAOE(*acid))),
              std::type_index(typeid(AcidAOE)));
    EXPECT_EQ(std::type_index(typeid(projectilePool->GetHandAOE(*acid))), std::type_index(typeid(HandAcid)));
}

// The call is stored as a function so that one loop can cover operations with different
// signatures; the puddle getter, for instance, takes two keys instead of a hit.
struct ErrorCase {
    const char* operation;
    std::function<void(ProjectilePool&, const shared::DamageInfo&)> call;
    Shot shot;
    std::string_view text;
};

TEST_F(ProjectilePoolTest, AHitNoPoolServesRaisesTheOperationsText) {
    const auto getCharacter = [](ProjectilePool& pool, const shared::DamageInfo& hit) {
        (void)pool.GetCharacterAOE(hit);
    };
    // Through the same general getter, the Hand, Hedgehog, Squirrel and Mole each raise a text of
    // their own, and the Panda raises the generic one. The Hand has no fallback when taking: its
    // basic hit is an error, although a generic strike serves basic hits of other attackers.
    const ErrorCase cases[] = {
        {"generic",
         getCharacter,
         {.character = shared::Character::Panda, .damageType = shared::DamageType::None},
         ProjectilePool::GetAOEError},
        {"hand basic",
         getCharacter,
         {.character = shared::Character::Hand, .damageType = shared::DamageType::Basic},
         ProjectilePool::GetHandAOEError},
        {"hedgehog",
         getCharacter,
         {.character = shared::Character::Hedgehog, .damageType = shared::DamageType::None},
         ProjectilePool::GetHedgehogAOEError},
        {"squirrel",
         getCharacter,
         {.character = shared::Character::Squirrel, .damageType = shared::DamageType::None},
         ProjectilePool::GetSquirrelAOEError},
        {"mole",
         getCharacter,
         {.character = shared::Character::Mole, .damageType = shared::DamageType::None},
         ProjectilePool::GetMoleAOEError},
        {"own hedgehog",
         [](ProjectilePool& pool, const shared::DamageInfo& hit) { (void)pool.GetHedgehogAOE(hit); },
         {.character = shared::Character::Panda, .damageType = shared::DamageType::None},
         ProjectilePool::GetHedgehogAOEError},
        {"hand",
         [](ProjectilePool& pool, const shared::DamageInfo& hit) { (void)pool.GetHandAOE(hit); },
         {.character = shared::Character::Hand, .damageType = shared::DamageType::Armor},
         ProjectilePool::GetHandAOEError},
        {"puddle",
         [](ProjectilePool& pool, const shared::DamageInfo& hit) {
             (void)pool.GetPuddle(hit.Character, hit.DamageType);
         },
         {.character = shared::Character::Lizard, .damageType = shared::DamageType::Electro},
         ProjectilePool::GetPuddleError},
    };
    for (const ErrorCase& errorCase : cases) {
        SCOPED_TRACE(errorCase.operation);
        const auto hit = MakeHit(errorCase.shot);
        // The message has to be compared as well as the type, which a plain EXPECT_THROW does not
        // do. ADD_FAILURE marks the case when the call returns normally, and the loop goes on to
        // the next row.
        try {
            errorCase.call(*projectilePool, *hit);
            ADD_FAILURE() << "no error raised";
        } catch (const std::invalid_argument& error) {
            EXPECT_EQ(std::string_view(error.what()), errorCase.text);
        }
    }
}

TEST_F(ProjectilePoolTest, ReturningUnderATypeOfNoStrikeRaisesAndKeepsTheObjectOut) {
    const auto basic = MakeHit({.character = shared::Character::Panda, .damageType = shared::DamageType::Basic});
    AOEShot& aoe = projectilePool->GetCharacterAOE(*basic);
    // Differs from the hit used for the take only in its damage type, None, which leads to no
    // pool.
    const auto none = MakeHit({.character = shared::Character::Panda, .damageType = shared::DamageType::None});
    try {
        projectilePool->ReturnCharacterAOE(aoe, *none);
        ADD_FAILURE() << "no error raised";
    } catch (const std::invalid_argument& error) {
        EXPECT_EQ(std::string_view(error.what()), ProjectilePool::ReturnAOEError);
    }
    // The error comes before the object is touched, so it is still lent and its pool still counts
    // one active. It can be returned later with a proper hit.
    EXPECT_TRUE(aoe.IsTaken());
    EXPECT_EQ(pools.GetSceneObjectPool<FireAOE>().ActiveCount(), 1U);
}

TEST_F(ProjectilePoolTest, AnObjectOfAnotherKindIsRefusedAndAnObjectBackAlreadyIsLeftAlone) {
    const auto electro = MakeHit({.character = shared::Character::Hedgehog, .damageType = shared::DamageType::Electro});
    AOEShot& pulse = projectilePool->GetCharacterAOE(*electro);
    // The pulse is an electric strike, but the generic electric pool never lent it.
    const auto pandaElectro = MakeHit({.character = shared::Character::Panda, .damageType = shared::DamageType::Electro});
    // Here the keys do lead to a pool, but to one that did not lend this object. That is a
    // logic_error, and neither pool's count may change: one pulse stays active and the generic
    // electric pool stays at zero.
    EXPECT_THROW(projectilePool->ReturnCharacterAOE(pulse, *pandaElectro), std::logic_error);
    EXPECT_TRUE(pulse.IsTaken());
    EXPECT_EQ(pools.GetSceneObjectPool<HedgehogEMP>().ActiveCount(), 1U);
    EXPECT_EQ(pools.GetSceneObjectPool<ElectroAOE>().ActiveCount(), 0U);

    projectilePool->ReturnCharacterAOE(pulse, *electro);
    // Capturing starts after the valid return, so the empty log speaks for the repeated return
    // alone. Giving back an object that is already back is accepted quietly, without a warning or
    // a second change to the count.
    tests::LogCapture log(spdlog::level::warn);
    projectilePool->ReturnCharacterAOE(pulse, *electro);
    EXPECT_EQ(log.Text(), "");
    EXPECT_EQ(pools.GetSceneObjectPool<HedgehogEMP>().ActiveCount(), 0U);
}

TEST_F(ProjectilePoolTest, TheHandsReturnFallsBackToTheGenericStrikes) {
    const auto basic = MakeHit({.character = shared::Character::Panda, .damageType = shared::DamageType::Basic});
    // Taken through the primitive getter because the Hand's own getter raises an error for a basic
    // hit.
    AOEShot& aoe = projectilePool->GetPrimitiveAOE(*basic);
    const auto handBasic = MakeHit({.character = shared::Character::Hand, .damageType = shared::DamageType::Basic});
    // Returning is more lenient than taking: the Hand has no basic strike, so the return goes on
    // to the generic choice, and basic leads to the FireAOE pool the object came from.
    projectilePool->ReturnHandAOE(aoe, *handBasic);
    EXPECT_FALSE(aoe.IsTaken());
    EXPECT_EQ(pools.GetSceneObjectPool<FireAOE>().ActiveCount(), 0U);
}

TEST_F(ProjectilePoolTest, ProjectilesByAttacker) {
    EXPECT_EQ(std::type_index(typeid(projectilePool->GetCharProjectile(shared::Character::Mole))),
              std::type_index(typeid(MoleRocketProjectile)));
    EXPECT_EQ(std::type_index(typeid(projectilePool->GetCharProjectile(shared::Character::Hedgehog))),
              std::type_index(typeid(HedgehogGrenadeProjectile)));
    // The Tank has no projectile class of its own and gets the plain shot. The exact type is
    // compared because a derived shot would also fit the CharacterShot reference.
    CharacterShot& plain = projectilePool->GetCharProjectile(shared::Character::Tank);
    EXPECT_EQ(std::type_index(typeid(plain)), std::type_index(typeid(CharacterShot)));
    EXPECT_TRUE(plain.IsTaken());
}

TEST_F(ProjectilePoolTest, AShotNeverFiredGoesBackByItsOwnKind) {
    CharacterShot& rocket = projectilePool->GetCharProjectile(shared::Character::Mole);
    CharacterShot& plain = projectilePool->GetCharProjectile(shared::Character::Panda);
    // No hit or attacker is passed, so the shot itself must tell which pool it belongs to. The
    // rocket and the plain shot are both out at this moment, and a mix-up would leave one of the
    // two counts below above zero.
    projectilePool->ReturnCharProjectile(rocket);
    projectilePool->ReturnCharProjectile(plain);
    EXPECT_FALSE(rocket.IsTaken());
    EXPECT_FALSE(plain.IsTaken());
    EXPECT_EQ(pools.GetSceneObjectPool<MoleRocketProjectile>().ActiveCount(), 0U);
    EXPECT_EQ(pools.GetSceneObjectPool<CharacterShot>().ActiveCount(), 0U);
}

TEST_F(ProjectilePoolTest, PuddlesByTypeAndAttackerStartAtScaleZeroAndGoBackWhereTheyCameFrom) {
    struct PuddleCase {
        shared::Character character;
        shared::DamageType damageType;
        std::type_index expected;
    };
    // Acid is the type where the attacker matters: the Lizard has its own acid puddle, and the
    // Hedgehog gets the general one. For fire, the Lizard gets the plain FirePuddle.
    const PuddleCase cases[] = {
        {shared::Character::Lizard, shared::DamageType::Acid, typeid(AcidLizardPuddle)},
        {shared::Character::Hedgehog, shared::DamageType::Acid, typeid(AcidPuddle)},
        {shared::Character::Lizard, shared::DamageType::Fire, typeid(FirePuddle)},
    };
    for (const PuddleCase& puddleCase : cases) {
        SCOPED_TRACE(engine::EnumName(puddleCase.character) + " " + engine::EnumName(puddleCase.damageType));
        PuddleController& puddle = projectilePool->GetPuddle(puddleCase.character, puddleCase.damageType);
        EXPECT_EQ(std::type_index(typeid(puddle)), puddleCase.expected);
        // A puddle is lent with no visible size, so whoever takes it has to scale it up.
        EXPECT_EQ(puddle.GetTransform().LocalScale(), glm::vec3(0.0F));
        EXPECT_TRUE(puddle.IsTaken());
        const auto hit = MakeHit({.character = puddleCase.character, .damageType = puddleCase.damageType});
        projectilePool->ReturnPuddle(puddle, *hit);
        EXPECT_FALSE(puddle.IsTaken());
        // Taking again with the same keys must give the same object, which shows that the return
        // reached the pool these keys choose. This check lends the puddle a second time, hence the
        // second return below.
        EXPECT_EQ(&projectilePool->GetPuddle(puddleCase.character, puddleCase.damageType), &puddle);
        projectilePool->ReturnPuddle(puddle, *hit);
    }
    EXPECT_EQ(pools.GetSceneObjectPool<AcidLizardPuddle>().ActiveCount(), 0U);
    EXPECT_EQ(pools.GetSceneObjectPool<AcidPuddle>().ActiveCount(), 0U);
}

TEST_F(ProjectilePoolTest, BindsSeventeenPoolsWithTheAuthoredSizesUnderTheirContainers) {
    // The fixture's container already has its pools, and binding twice is an error, so this test
    // needs an empty one.
    shared::PoolContainer fresh;
    ProjectilePool::BindPools(fresh, poolConfig, poolContainers, context);
    EXPECT_EQ(fresh.Count(), 17U);
    const auto& handFire = fresh.GetSceneObjectPool<HandFire>();
    EXPECT_EQ(handFire.TotalCount(), static_cast<std::size_t>(poolConfig.handFire.count));
    EXPECT_EQ(handFire.Container(), &poolContainers.HandFireAOEContainer());
    // The names are easy to mix up: the generic FireAOE sits under HandFireContainer, while
    // HandFire sits under HandFireAOEContainer.
    EXPECT_EQ(fresh.GetSceneObjectPool<FireAOE>().Container(), &poolContainers.HandFireContainer());
    EXPECT_EQ(fresh.GetSceneObjectPool<MoleSpikeRain>().TotalCount(),
              static_cast<std::size_t>(poolConfig.MoleSpikes.count));
    EXPECT_EQ(fresh.GetSceneObjectPool<CharacterShot>().TotalCount(),
              static_cast<std::size_t>(poolConfig.characterShotObject.count));
    // Binding into a container that already holds these pools is refused, so BindPools may run
    // only once for each container.
    EXPECT_THROW(ProjectilePool::BindPools(fresh, poolConfig, poolContainers, context), std::logic_error);
}

}  // namespace
}  // namespace gravetap::combat
