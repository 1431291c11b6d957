// The one service that picks the pool of an area attack, projectile or puddle for a hit, hands the
// object out initialised, and takes it back to the pool the same keys choose.
#pragma once

#include <memory>
#include <string_view>

#include "engine/pool/SceneObjectPool.h"
#include "game/combat/IHandAreaAttacks.h"
#include "game/shared/Character.h"
#include "game/shared/DamageType.h"

namespace gravetap::config {
struct ObjectPoolConfig;
}  // namespace gravetap::config


namespace gravetap::shared {
class DamageInfo;
class ObjectPoolContainers;
class PoolContainer;
}  // namespace gravetap::shared

namespace gravetap::combat {

class AOEShot;
class AcidAOE;
class AcidLizardPuddle;
class AcidPuddle;
class CharacterShot;
class ElectroAOE;
class ExplosionAOE;
class FireAOE;
class FirePuddle;
class HandAcid;
class HandElectro;
class HandExplosion;
class HandFire;
class HedgehogEMP;
class HedgehogGrenadeProjectile;
class MoleRocketProjectile;
class MoleSpikeRain;
class PuddleController;
class SquirrelSkyLaser;
struct ProjectileServices;

class ProjectilePool final : public IHandAreaAttacks {
public:
    using AcidAOEPool = engine::SceneObjectPool<AcidAOE>;
    using ElectroAOEPool = engine::SceneObjectPool<ElectroAOE>;
    using FireAOEPool = engine::SceneObjectPool<FireAOE>;
    using ExplosionAOEPool = engine::SceneObjectPool<ExplosionAOE>;
    using CharacterShotsPool = engine::SceneObjectPool<CharacterShot>;
    using FirePuddlePool = engine::SceneObjectPool<FirePuddle>;
    using AcidPuddlePool = engine::SceneObjectPool<AcidPuddle>;
    using AcidLizardPuddlePool = engine::SceneObjectPool<AcidLizardPuddle>;
    using HandFirePool = engine::SceneObjectPool<HandFire>;
    using HandElectroPool = engine::SceneObjectPool<HandElectro>;
    using HandAcidPool = engine::SceneObjectPool<HandAcid>;
    using HandExplosionPool = engine::SceneObjectPool<HandExplosion>;
    using HedgehogProjectilePool = engine::SceneObjectPool<HedgehogGrenadeProjectile>;
    using HedgehogEMPPool = engine::SceneObjectPool<HedgehogEMP>;
    using SquirrelLaserPool = engine::SceneObjectPool<SquirrelSkyLaser>;
    using MoleProjectilePool = engine::SceneObjectPool<MoleRocketProjectile>;
    using MoleSpikesPool = engine::SceneObjectPool<MoleSpikeRain>;

    static constexpr std::string_view GetAOEError = "ProjectilePool GetAOE: AOE = NULL";
    static constexpr std::string_view GetHandAOEError = "ProjectilePool GetHandAOE: AOE = NULL";
    static constexpr std::string_view GetHedgehogAOEError = "ProjectilePool GetHedgehogAOE: AOE = NULL";
    static constexpr std::string_view GetSquirrelAOEError = "ProjectilePool GetSquirrelAOE: AOE = NULL";
    static constexpr std::string_view GetMoleAOEError = "ProjectilePool GetMoleAOE: AOE = NULL";
    static constexpr std::string_view GetPuddleError = "ProjectilePool GetPuddle: PUDDLE = NULL";
    static constexpr std::string_view ReturnAOEError = "PROJECTILE POOL RETURN AOE SWITCH CASE DEFAULT!!!";

    /// Binds the seventeen pools into `pools`, in the game's order, with the sizes of `config` and
    /// their objects under their containers. Objects are made from `context`, which is copied; what
    /// it refers to must outlive the pools. Throws std::logic_error when one is already bound.
    static void BindPools(shared::PoolContainer& pools, const config::ObjectPoolConfig& config,
                          const shared::ObjectPoolContainers& containers, const ProjectileServices& context);

    /// The pools must already be bound and outlive the service.
    explicit ProjectilePool(shared::PoolContainer& pools);
    ProjectilePool(const ProjectilePool&) = delete;
    ProjectilePool& operator=(const ProjectilePool&) = delete;
    ~ProjectilePool() override = default;

    // Each Get hands out an object initialised with this pool. A hit of a kind no pool serves is a
    // configuration error: std::invalid_argument with the fixed text of the operation.

    /// By the attacker: the Hand's, the Hedgehog's, the Squirrel's and the Mole's own strikes, the
    /// generic ones for the others.
    [[nodiscard]] AOEShot& GetCharacterAOE(const shared::DamageInfo& hit);
    /// By damage type: acid, electro, and for fire, basic and armour the explosion when the hit
    /// blows zombies away, else fire.
    [[nodiscard]] AOEShot& GetPrimitiveAOE(const shared::DamageInfo& hit);
    [[nodiscard]] AOEShot& GetHandAOE(const shared::DamageInfo& hit);
    [[nodiscard]] AOEShot& GetHedgehogAOE(const shared::DamageInfo& hit);
    [[nodiscard]] AOEShot& GetSquirrelAOE(const shared::DamageInfo& hit);
    [[nodiscard]] AOEShot& GetMoleAOE(const shared::DamageInfo& hit);
    [[nodiscard]] CharacterShot& GetCharProjectile(shared::Character character);
    /// Scale 0: it grows once fired.
    [[nodiscard]] PuddleController& GetPuddle(shared::Character character, shared::DamageType damageType);

    /// The area attack of the hit's kind, fired with it; the strike keeps the hit.
    void FireCharacterAOE(shared::DamageInfo::Handle hit) override;

    // Each Return gives the object to the pool its keys choose, as the Get did. An object already
    // back is left alone; one of another kind than that pool's is refused with std::logic_error and
    // stays out, so that no pool ever holds a stranger.

    void ReturnCharacterAOE(AOEShot& aoe, const shared::DamageInfo& hit);
    /// A damage type of no generic strike: std::invalid_argument(ReturnAOEError).
    void ReturnPrimitiveAOE(AOEShot& aoe, const shared::DamageInfo& hit);
    void ReturnHandAOE(AOEShot& aoe, const shared::DamageInfo& hit);
    /// By the character of the shot's hit; a shot never fired, by its own kind.
    void ReturnCharProjectile(CharacterShot& shot);
    /// Nothing for a damage type of no puddle.
    void ReturnPuddle(PuddleController& puddle, const shared::DamageInfo& hit);

private:
    // Each calls `visit` with the pool its keys choose and returns what it returns; `error` is the
    // text raised when no pool serves the hit.
    template <typename Visit>
    decltype(auto) VisitPrimitiveAOE(const shared::DamageInfo& hit, std::string_view error, Visit&& visit);
    /// `fallBack`: a type of no Hand strike goes to the generic strikes instead of raising.
    template <typename Visit>
    decltype(auto) VisitHandAOE(const shared::DamageInfo& hit, std::string_view error, bool fallBack, Visit&& visit);
    /// The strikes of `character`; `returning` raises the return's text and lets the Hand fall back.
    template <typename Visit>
    decltype(auto) VisitOwnAOE(shared::Character character, const shared::DamageInfo& hit, bool returning, Visit&& visit);
    template <typename Visit>
    decltype(auto) VisitProjectile(shared::Character character, Visit&& visit);
    /// False for a damage type of no puddle, without a visit.
    template <typename Visit>
    bool VisitPuddle(shared::Character character, shared::DamageType damageType, Visit&& visit);

    AcidAOEPool& _acidAOEPool;
    ElectroAOEPool& _electroAOEPool;
    FireAOEPool& _fireAOEPool;
    ExplosionAOEPool& _exploAOEPool;
    CharacterShotsPool& _characterShotsPool;
    FirePuddlePool& _firePuddlePool;
    AcidPuddlePool& _acidPuddlePool;
    AcidLizardPuddlePool& _acidLizardPuddlePool;
    HandFirePool& _handFirePool;
    HandElectroPool& _handElectroPool;
    HandAcidPool& _handAcidPool;
    HandExplosionPool& _handExplosionPool;
    HedgehogProjectilePool& _hedgehogProjectilePool;
    HedgehogEMPPool& _hedgehogEMPPool;
    SquirrelLaserPool& _squirrelLaserPool;
    MoleProjectilePool& _moleProjectilePool;
    MoleSpikesPool& _moleSpikesPool;
};

}  // namespace gravetap::combat
