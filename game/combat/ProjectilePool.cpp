// Every choice of pool is written once, as a visit of the pool the keys choose, and serves both the
// Get and the Return of its kind, so that an object always goes back where it came from.
#include "game/combat/ProjectilePool.h"

#include <stdexcept>
#include <string>
#include <tuple>
#include <typeinfo>
#include <utility>

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/combat/AcidAOE.h"
#include "game/combat/AcidLizardPuddle.h"
#include "game/combat/AcidPuddle.h"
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
#include "game/combat/ProjectileServices.h"
#include "game/combat/SquirrelSkyLaser.h"
#include "game/config/ObjectPoolConfig.h"
#include "game/config/ProjectilesConfig.h"
#include "game/shared/DamageInfo.h"
#include "game/shared/ObjectPoolContainers.h"
#include "game/shared/PoolContainer.h"

namespace gravetap::combat {

namespace {

/// One pool of the service: its name, its objects' name, and where its size, its objects' settings
/// and its container are found.
template <typename T, typename Settings>
struct PoolRow {
    // Bind puts "ProjectilePool." in front, so HandFirePool is bound as
    // "ProjectilePool.HandFirePool".
    const char* poolName;
    const char* className;
    // A pointer to a member, not a value: the table is built at compile time, and the number is
    // read from the config that BindPools receives.
    config::PoolObject config::ObjectPoolConfig::*size;
    // Also the source of the Settings type, so a row cannot pair its objects with settings of
    // another type than T's constructor accepts.
    Settings config::ProjectilesConfig::*settings;
    // Called once, while binding. Two rows may name the same container, as the Hedgehog's grenade
    // and pulse do; their pools stay separate.
    engine::Transform& (shared::ObjectPoolContainers::*container)() const;
};

/// A row for objects of type T; the settings' type follows from the field.
template <typename T, typename Settings>
constexpr PoolRow<T, Settings> Row(const char* poolName, const char* className,
                                   config::PoolObject config::ObjectPoolConfig::*size,
                                   Settings config::ProjectilesConfig::*settings,
                                   engine::Transform& (shared::ObjectPoolContainers::*container)() const) {
    return {poolName, className, size, settings, container};
}

using Sizes = config::ObjectPoolConfig;
using Looks = config::ProjectilesConfig;
using Containers = shared::ObjectPoolContainers;

/// The seventeen pools in binding order.
constexpr std::tuple PoolRows{
    Row<CharacterShot>("CharacterShotsPool", "CharacterShot", &Sizes::characterShotObject, &Looks::characterShot,
                       &Containers::CharacterProjectilesContainer),
    Row<ElectroAOE>("ElectroAOEPool", "ElectroAOE", &Sizes::electroAOEObject, &Looks::electroAOE,
                    &Containers::HandElectroContainer),
    Row<AcidAOE>("AcidAOEPool", "AcidAOE", &Sizes::acidAOEObject, &Looks::acidAOE, &Containers::HandAcidContainer),
    Row<FireAOE>("FireAOEPool", "FireAOE", &Sizes::fireAOEObject, &Looks::fireAOE, &Containers::HandFireContainer),
    Row<ExplosionAOE>("ExplosionAOEPool", "ExplosionAOE", &Sizes::explosionAOEObject, &Looks::explosionAOE,
                      &Containers::HandExploContainer),
    Row<FirePuddle>("FirePuddlePool", "FirePuddle", &Sizes::firePuddle, &Looks::firePuddle,
                    &Containers::FirePuddleContainer),
    Row<AcidPuddle>("AcidPuddlePool", "AcidPuddle", &Sizes::acidPuddle, &Looks::acidPuddle,
                    &Containers::AcidPuddleContainer),
    Row<AcidLizardPuddle>("AcidLizardPuddlePool", "AcidLizardPuddle", &Sizes::acidLizardPuddle,
                          &Looks::acidLizardPuddle, &Containers::AcidLizardPuddleContainer),
    Row<HandFire>("HandFirePool", "HandFire", &Sizes::handFire, &Looks::handFire, &Containers::HandFireAOEContainer),
    Row<HandAcid>("HandAcidPool", "HandAcid", &Sizes::handAcid, &Looks::handAcid, &Containers::HandAcidAOEContainer),
    Row<HandElectro>("HandElectroPool", "HandElectro", &Sizes::handElectro, &Looks::handElectro,
                     &Containers::HandElectroAOEContainer),
    Row<HandExplosion>("HandExplosionPool", "HandExplosion", &Sizes::handExplosion, &Looks::handExplosion,
                       &Containers::HandExplosionAOEContainer),
    Row<HedgehogGrenadeProjectile>("HedgehogProjectilePool", "HedgehogGrenadeProjectile",
                                   &Sizes::hedgehogGrenadeProjectile, &Looks::hedgehogGrenade,
                                   &Containers::HedgehogContainer),
    Row<HedgehogEMP>("HedgehogEMPPool", "HedgehogEMP", &Sizes::HedgehogEMP, &Looks::hedgehogEMP,
                     &Containers::HedgehogContainer),
    Row<SquirrelSkyLaser>("SquirrelLaserPool", "SquirrelSkyLaser", &Sizes::SquirrelLaser, &Looks::squirrelLaser,
                          &Containers::SquirrelContainer),
    Row<MoleRocketProjectile>("MoleProjectilePool", "MoleRocketProjectile", &Sizes::MoleRocket, &Looks::moleRocket,
                              &Containers::MoleContainer),
    Row<MoleSpikeRain>("MoleSpikesPool", "MoleSpikeRain", &Sizes::MoleSpikes, &Looks::moleSpikes,
                       &Containers::MoleContainer),
};

// Turns one row into a bound pool by applying its member pointers to the looks, the sizes and the
// containers. The pool is bound under the type T, by which the constructor of ProjectilePool finds
// it again.
template <typename T, typename Settings>
void Bind(shared::PoolContainer& pools, const PoolRow<T, Settings>& row, const config::ObjectPoolConfig& config,
          const shared::ObjectPoolContainers& containers, const ProjectileServices& context) {
    // Stays a reference into the looks and is handed to each object the factory makes, so the
    // looks must outlive the pool.
    const Settings& settings = context.looks.*row.settings;
    const char* className = row.className;
    // The factory may run long after Bind has returned, so it holds its own copy of the context
    // and of the name pointer. Only the settings are captured by reference, and they live in the
    // looks rather than in this call.
    auto factory = [context, &settings, className](engine::Transform* container) -> T& {
        return context.scene.CreateObject(className, container).AddComponent<T>(context, settings);
    };
    // The count comes from the size entry of the row, and the container becomes the parent the
    // factory is given.
    pools.BindSceneObjectPool<T>(std::string("ProjectilePool.") + row.poolName, std::move(factory),
                                 (containers.*row.container)(), (config.*row.size).count);
}

// The common end of every Get: takes an object from the chosen pool and ties it to this service.
// It returns the concrete type, which the callers' lambdas widen to the base they promise.
template <typename T>
T& Take(engine::SceneObjectPool<T>& pool, ProjectilePool& owner) {
    T* item = pool.Get();
    if (item == nullptr) {
        // The Get methods return references, so an empty answer has to stop here; the pool's name
        // tells which one it was.
        throw std::logic_error("Pool " + pool.Name() + " gave no object");
    }
    // Done on every take, not just on the first, so a reused object is set up the same way as a
    // new one.
    item->Init(owner);
    return *item;
}

// The common end of every Return. The item arrives as its base, and its real type must be exactly
// T before it may enter the pool.
template <typename T, typename Base>
void Give(engine::SceneObjectPool<T>& pool, Base& item) {
    if (!item.IsTaken()) {
        return;  // already back: a reset after it returned by itself
    }
    // Exactly the pool's kind: the Hedgehog's pulse is an electric strike, but not of that pool.
    if (typeid(item) != typeid(T)) {
        // Reached when the keys used for the return lead to another pool than those used for the
        // get, for instance when the hit's damage type was changed in between.
        throw std::logic_error("Pool " + pool.Name() + " does not take " + item.Owner().Name());
    }
    // The item is told first, while the pool does not yet hold it and cannot hand it out again.
    // The cast below is valid because the exact type was checked above.
    item.OnReturnedToPool();
    pool.Return(static_cast<T&>(item));
}

// Separates explosions from fire in both the primitive and the Hand's choice; the damage type
// alone does not tell them apart.
bool BlowsAway(const shared::DamageInfo& hit) noexcept {
    return hit.Physics == shared::PhysicsType::HandExplosion;
}

}  // namespace

// ---- binding ------------------------------------------------------------------------------------

void ProjectilePool::BindPools(shared::PoolContainer& pools, const config::ObjectPoolConfig& config,
                               const shared::ObjectPoolContainers& containers, const ProjectileServices& context) {
    // The fold over the comma operator binds the rows from left to right, in the order of the
    // table. A new pool needs a row there and a matching lookup in the constructor.
    std::apply([&](const auto&... row) { (Bind(pools, row, config, containers, context), ...); }, PoolRows);
}

// Looks every pool up by its object type, the same type Bind used, so the pool names play no part
// here. BindPools has to have run on the same container before.
ProjectilePool::ProjectilePool(shared::PoolContainer& pools)
    : _acidAOEPool(pools.GetSceneObjectPool<AcidAOE>()),
      _electroAOEPool(pools.GetSceneObjectPool<ElectroAOE>()),
      _fireAOEPool(pools.GetSceneObjectPool<FireAOE>()),
      _exploAOEPool(pools.GetSceneObjectPool<ExplosionAOE>()),
      _characterShotsPool(pools.GetSceneObjectPool<CharacterShot>()),
      _firePuddlePool(pools.GetSceneObjectPool<FirePuddle>()),
      _acidPuddlePool(pools.GetSceneObjectPool<AcidPuddle>()),
      _acidLizardPuddlePool(pools.GetSceneObjectPool<AcidLizardPuddle>()),
      _handFirePool(pools.GetSceneObjectPool<HandFire>()),
      _handElectroPool(pools.GetSceneObjectPool<HandElectro>()),
      _handAcidPool(pools.GetSceneObjectPool<HandAcid>()),
      _handExplosionPool(pools.GetSceneObjectPool<HandExplosion>()),
      _hedgehogProjectilePool(pools.GetSceneObjectPool<HedgehogGrenadeProjectile>()),
      _hedgehogEMPPool(pools.GetSceneObjectPool<HedgehogEMP>()),
      _squirrelLaserPool(pools.GetSceneObjectPool<SquirrelSkyLaser>()),
      _moleProjectilePool(pools.GetSceneObjectPool<MoleRocketProjectile>()),
      _moleSpikesPool(pools.GetSceneObjectPool<MoleSpikeRain>()) {}

// ---- the choices --------------------------------------------------------------------------------

template <typename Visit>
decltype(auto) ProjectilePool::VisitPrimitiveAOE(const shared::DamageInfo& hit, std::string_view error,
                                                 Visit&& visit) {
    // Calls the visitor with the one pool that fits and returns its result. The pools have
    // different types but the return type must be the same in every branch, which is why the
    // getting lambdas spell out AOEShot& and the returning ones give nothing.
    switch (hit.DamageType) {
        case shared::DamageType::Acid:
            return visit(_acidAOEPool);
        case shared::DamageType::Electro:
            return visit(_electroAOEPool);
        case shared::DamageType::Fire:
        case shared::DamageType::Basic:
        case shared::DamageType::Armor:
            // Fire, Basic and Armor share two pools: a Basic hit with HandExplosion physics gets
            // an ExplosionAOE, and with any other physics a FireAOE.
            if (BlowsAway(hit)) {
                return visit(_exploAOEPool);
            }
            return visit(_fireAOEPool);
        default:
            throw std::invalid_argument(std::string(error));
    }
}

// Chooses among the Hand's four pools. With fallBack set, a damage type the Hand has no pool for
// goes on to the primitive choice instead of throwing.
template <typename Visit>
decltype(auto) ProjectilePool::VisitHandAOE(const shared::DamageInfo& hit, std::string_view error, bool fallBack,
                                            Visit&& visit) {
    switch (hit.DamageType) {
        case shared::DamageType::Acid:
            return visit(_handAcidPool);
        case shared::DamageType::Fire:
            if (BlowsAway(hit)) {
                return visit(_handExplosionPool);
            }
            return visit(_handFirePool);
        case shared::DamageType::Electro:
            return visit(_handElectroPool);
        default:
            // For a Basic hit, getting throws the given error, while returning tries the explosion
            // or fire pool of the primitive strikes. The type check in Give still decides whether
            // the strike belongs there.
            if (fallBack) {
                return VisitPrimitiveAOE(hit, error, std::forward<Visit>(visit));
            }
            throw std::invalid_argument(std::string(error));
    }
}

// The main choice for area attacks: a fighter's own pool where it has one for the damage type,
// else the primitive pools. The character is a separate argument, so the Get methods for one
// fighter can fix it whatever the hit says.
template <typename Visit>
decltype(auto) ProjectilePool::VisitOwnAOE(shared::Character character, const shared::DamageInfo& hit, bool returning,
                                           Visit&& visit) {
    // A return reports the same error for every fighter; a get names the choice that failed.
    const auto errorOr = [returning](std::string_view getError) {
        return returning ? ReturnAOEError : getError;
    };
    switch (character) {
        case shared::Character::Hand:
            // The returning flag doubles as fallBack, so the Hand borrows from the primitive
            // choice only on the way back.
            return VisitHandAOE(hit, errorOr(GetHandAOEError), returning, std::forward<Visit>(visit));
        case shared::Character::Hedgehog:
            // Must come before the primitive choice, which would send an electric hit to the
            // ElectroAOE pool. On a return, Give would then refuse the pulse because its exact
            // type differs.
            if (hit.DamageType == shared::DamageType::Electro) {
                return visit(_hedgehogEMPPool);
            }
            return VisitPrimitiveAOE(hit, errorOr(GetHedgehogAOEError), std::forward<Visit>(visit));
        case shared::Character::Squirrel:
            if (hit.DamageType == shared::DamageType::Fire) {
                return visit(_squirrelLaserPool);
            }
            return VisitPrimitiveAOE(hit, errorOr(GetSquirrelAOEError), std::forward<Visit>(visit));
        case shared::Character::Mole:
            // Tested on the damage type alone, so a Basic hit of the Mole gets the spikes even
            // when its physics is HandExplosion.
            if (hit.DamageType == shared::DamageType::Basic) {
                return visit(_moleSpikesPool);
            }
            return VisitPrimitiveAOE(hit, errorOr(GetMoleAOEError), std::forward<Visit>(visit));
        default:
            return VisitPrimitiveAOE(hit, errorOr(GetAOEError), std::forward<Visit>(visit));
    }
}

// Cannot fail: every fighter without a pool of its own, and the value All, uses the common shots.
template <typename Visit>
decltype(auto) ProjectilePool::VisitProjectile(shared::Character character, Visit&& visit) {
    switch (character) {
        case shared::Character::Mole:
            return visit(_moleProjectilePool);
        case shared::Character::Hedgehog:
            return visit(_hedgehogProjectilePool);
        default:
            return visit(_characterShotsPool);
    }
}

// Reports a damage type without a puddle by returning false and visiting nothing, and leaves it to
// the caller whether that is an error.
template <typename Visit>
bool ProjectilePool::VisitPuddle(shared::Character character, shared::DamageType damageType, Visit&& visit) {
    switch (damageType) {
        case shared::DamageType::Acid:
            // Only acid depends on the fighter; a fire puddle is the same for all of them.
            if (character == shared::Character::Lizard) {
                visit(_acidLizardPuddlePool);
            } else {
                visit(_acidPuddlePool);
            }
            return true;
        case shared::DamageType::Fire:
            visit(_firePuddlePool);
            return true;
        default:
            return false;
    }
}

// ---- getting ------------------------------------------------------------------------------------

AOEShot& ProjectilePool::GetCharacterAOE(const shared::DamageInfo& hit) {
    // Files the strike under the hit's own character, the key ReturnCharacterAOE uses as well.
    // Character, damage type and physics must therefore stay as they are until the strike is back.
    return VisitOwnAOE(hit.Character, hit, false,
                       [this](auto& pool) -> AOEShot& { return Take(pool, *this); });
}

AOEShot& ProjectilePool::GetPrimitiveAOE(const shared::DamageInfo& hit) {
    // Skips the fighters' own pools, so its strikes belong with ReturnPrimitiveAOE. An electric
    // hit of the Hedgehog gets an ElectroAOE here, which ReturnCharacterAOE would try to give to
    // the pulse's pool, and Give would throw.
    return VisitPrimitiveAOE(hit, GetAOEError, [this](auto& pool) -> AOEShot& { return Take(pool, *this); });
}

AOEShot& ProjectilePool::GetHandAOE(const shared::DamageInfo& hit) {
    // No fallback here: a Basic or Armor hit throws.
    return VisitHandAOE(hit, GetHandAOEError, false,
                        [this](auto& pool) -> AOEShot& { return Take(pool, *this); });
}

AOEShot& ProjectilePool::GetHedgehogAOE(const shared::DamageInfo& hit) {
    // The character is fixed here but read from the hit by ReturnCharacterAOE. An electric hit
    // that names another fighter would get a pulse that Give later refuses, so the hit should name
    // the Hedgehog; the Squirrel and the Mole below follow the same rule.
    return VisitOwnAOE(shared::Character::Hedgehog, hit, false,
                       [this](auto& pool) -> AOEShot& { return Take(pool, *this); });
}

AOEShot& ProjectilePool::GetSquirrelAOE(const shared::DamageInfo& hit) {
    return VisitOwnAOE(shared::Character::Squirrel, hit, false,
                       [this](auto& pool) -> AOEShot& { return Take(pool, *this); });
}

AOEShot& ProjectilePool::GetMoleAOE(const shared::DamageInfo& hit) {
    return VisitOwnAOE(shared::Character::Mole, hit, false,
                       [this](auto& pool) -> AOEShot& { return Take(pool, *this); });
}

// The later return goes by the character in the shot's hit, so the hit it is fired with must lead
// to the same pool as the character asked for here.
CharacterShot& ProjectilePool::GetCharProjectile(shared::Character character) {
    return VisitProjectile(character, [this](auto& pool) -> CharacterShot& { return Take(pool, *this); });
}

PuddleController& ProjectilePool::GetPuddle(shared::Character character, shared::DamageType damageType) {
    // VisitPuddle returns only whether it found a pool, so the puddle itself comes out through
    // this pointer, which is set whenever the answer is true.
    PuddleController* puddle = nullptr;
    const bool found =
        VisitPuddle(character, damageType, [this, &puddle](auto& pool) { puddle = &Take(pool, *this); });
    if (!found) {
        throw std::invalid_argument(std::string(GetPuddleError));
    }
    // A reused puddle may still have the size of its last use; each one leaves here at scale zero
    // and has to be grown by whoever uses it.
    puddle->GetTransform().SetLocalScale(glm::vec3{0.0F});
    return *puddle;
}

void ProjectilePool::FireCharacterAOE(shared::DamageInfo::Handle hit) {
    // The hit becomes shared so that the strike can keep it after this call has ended.
    std::shared_ptr<shared::DamageInfo> held = shared::DamageInfo::Share(std::move(hit));
    // The strike is chosen from the hit before the hit is moved into Fire, since the object of a
    // member call is evaluated before its arguments. If no pool fits, the exception leaves before
    // anything is fired.
    GetCharacterAOE(*held).Fire(std::move(held));
}

// ---- returning ----------------------------------------------------------------------------------

void ProjectilePool::ReturnCharacterAOE(AOEShot& aoe, const shared::DamageInfo& hit) {
    // Runs the same choice as GetCharacterAOE, with the returning flag set. A strike that is
    // already back is ignored by Give.
    VisitOwnAOE(hit.Character, hit, true, [&aoe](auto& pool) { Give(pool, aoe); });
}

void ProjectilePool::ReturnPrimitiveAOE(AOEShot& aoe, const shared::DamageInfo& hit) {
    VisitPrimitiveAOE(hit, ReturnAOEError, [&aoe](auto& pool) { Give(pool, aoe); });
}

void ProjectilePool::ReturnHandAOE(AOEShot& aoe, const shared::DamageInfo& hit) {
    // Takes the fallback, so unlike GetHandAOE it accepts a Basic or Armor hit and looks to the
    // primitive pools.
    VisitHandAOE(hit, ReturnAOEError, true, [&aoe](auto& pool) { Give(pool, aoe); });
}

void ProjectilePool::ReturnCharProjectile(CharacterShot& shot) {
    // A shot taken and never fired (its throw could not be computed) goes back by its own kind.
    shared::Character character = shared::Character::All;
    // A hit decides even over the shot's own type; if the two disagree, Give throws. Without a
    // hit, a plain CharacterShot keeps All and so goes to the common pool.
    if (shot.Hit() != nullptr) {
        character = shot.Hit()->Character;
    } else if (typeid(shot) == typeid(MoleRocketProjectile)) {
        character = shared::Character::Mole;
    } else if (typeid(shot) == typeid(HedgehogGrenadeProjectile)) {
        character = shared::Character::Hedgehog;
    }
    VisitProjectile(character, [&shot](auto& pool) { Give(pool, shot); });
}

void ProjectilePool::ReturnPuddle(PuddleController& puddle, const shared::DamageInfo& hit) {
    // The answer is not looked at: for a damage type without puddles no pool is visited and
    // nothing happens. GetPuddle throws for those types, so none of its puddles is taken under
    // one.
    VisitPuddle(hit.Character, hit.DamageType, [&puddle](auto& pool) { Give(pool, puddle); });
}

}  // namespace gravetap::combat
