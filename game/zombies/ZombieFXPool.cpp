// The kinds are listed once, in binding order, with the pool name and the config entry of each; the
// hit kinds Armor and Basic have no effect by design, Explosion has a pool that nothing draws from.
#include "game/zombies/ZombieFXPool.h"

#include <string>
#include <tuple>

#include "engine/logging/Log.h"
#include "engine/pool/SceneObjectPool.h"
#include "engine/scene/Scene.h"
#include "game/config/ObjectPoolConfig.h"
#include "game/config/ZombieConfig.h"
#include "game/shared/ObjectPoolContainers.h"
#include "game/shared/PoolContainer.h"
#include "game/zombies/ZombieAcidFX.h"
#include "game/zombies/ZombieAcidFountainDieFX.h"
#include "game/zombies/ZombieBodyExplosionDieFX.h"
#include "game/zombies/ZombieElectroFX.h"
#include "game/zombies/ZombieExplosionFX.h"
#include "game/zombies/ZombieFireAshDieFX.h"
#include "game/zombies/ZombieFireFX.h"
#include "game/zombies/ZombieHitPilaFX.h"
#include "game/zombies/ZombieLaserAshDieFX.h"
#include "game/zombies/ZombieStandartDeathFX.h"
#include "game/zombies/ZombieSuperWeaponFX.h"

namespace gravetap::zombies {

namespace {

/// One effect pool: its objects' name and where its size and its objects' look are found.
template <typename T>
struct FXRow {
    // The pointer itself is kept by the pool's factory, so it must be a string literal or
    // something else that lives as long as the pools. It names each object and, wrapped in a
    // prefix and suffix, the pool.
    const char* className;
    // Member pointers rather than values let the table be a constant: the row says which field to
    // read, and Bind applies it to whichever config it is given.
    config::PoolObject config::ObjectPoolConfig::*size;
    config::ZombieFXSettings config::ZombieFXConfig::*settings;
};

using Sizes = config::ObjectPoolConfig;
using Looks = config::ZombieFXConfig;

/// The eleven pools in binding order.
constexpr std::tuple FXRows{
    FXRow<ZombieAcidFX>{"ZombieAcidFX", &Sizes::zombieAcidFX, &Looks::zombieAcidFX},
    FXRow<ZombieElectroFX>{"ZombieElectroFX", &Sizes::zombieElectroFX, &Looks::zombieElectroFX},
    FXRow<ZombieExplosionFX>{"ZombieExplosionFX", &Sizes::zombieExplosionFX, &Looks::zombieExplosionFX},
    FXRow<ZombieFireFX>{"ZombieFireFX", &Sizes::zombieFireFX, &Looks::zombieFireFX},
    FXRow<ZombieHitPilaFX>{"ZombieHitPilaFX", &Sizes::zombieHitPilaFX, &Looks::zombieHitPilaFX},
    FXRow<ZombieStandartDeathFX>{"ZombieStandartDeathFX", &Sizes::zombieStandartDeathFX,
                                 &Looks::zombieStandartDeathFX},
    FXRow<ZombieSuperWeaponFX>{"ZombieSuperWeaponFX", &Sizes::zombieSuperWeaponFX, &Looks::zombieSuperWeaponFX},
    FXRow<ZombieAcidFountainDieFX>{"ZombieAcidFountainDieFX", &Sizes::zombieAcidFountainDieFX,
                                   &Looks::zombieAcidFountainDieFX},
    FXRow<ZombieBodyExplosionDieFX>{"ZombieBodyExplosionDieFX", &Sizes::zombieBodyExplosionDieFX,
                                    &Looks::zombieBodyExplosionDieFX},
    FXRow<ZombieFireAshDieFX>{"ZombieFireAshDieFX", &Sizes::zombieFireAshDieFX, &Looks::zombieFireAshDieFX},
    FXRow<ZombieLaserAshDieFX>{"ZombieLaserAshDieFX", &Sizes::zombieLaserAshDieFX, &Looks::zombieLaserAshDieFX},
};

// Binds one row's pool. T comes from the row, so the effect class, its name and its two config
// fields can't be mixed up between calls.
template <typename T>
void Bind(shared::PoolContainer& pools, const FXRow<T>& row, const config::ObjectPoolConfig& config,
          engine::Transform& parent, const ZombieFXServices& context) {
    const config::ZombieFXSettings& settings = context.fxConfig.*row.settings;
    const char* className = row.className;
    // The factory is handed over to the pool and outlives this call, so it captures the context by
    // value. The settings are captured by reference, so that config entry must stay in place as
    // long as the pool can still make objects.
    auto factory = [context, &settings, className](engine::Transform* container) -> T& {
        engine::SceneObject& object = context.scene.CreateObject(className, container);
        return object.AddComponent<T>(context, settings);
    };
    // For the ZombieFireFX row the name becomes "ZombieFXPool.ZombieFireFXPool".
    pools.BindSceneObjectPool<T>(std::string("ZombieFXPool.") + className + "Pool", std::move(factory),
                                 parent, (config.*row.size).count);
}

}  // namespace

void ZombieFXPool::BindPools(shared::PoolContainer& pools, const config::ObjectPoolConfig& config,
                             const shared::ObjectPoolContainers& containers, const ZombieFXServices& context) {
    engine::Transform& parent = containers.ZombieFX();
    // The fold over the comma runs strictly left to right, which is what makes the table's order
    // the binding order. A bind that throws stops the rows after it.
    std::apply([&](const auto&... row) { (Bind(pools, row, config, parent, context), ...); }, FXRows);
}

ZombieFXPool::ZombieFXPool(shared::PoolContainer& pools, const shared::ObjectPoolContainers& containers,
                           const config::ZombieConfig& config)
    : _containers(containers), _zombieConfig(config) {
    // Kinds not registered here keep the null pool that _kinds starts with, and Find reads that as
    // having no pool. A new kind needs a line here as well as a row in the table.
    Register<ZombieAcidFX>(pools, shared::ZombieFX::Acid);
    Register<ZombieElectroFX>(pools, shared::ZombieFX::Electro);
    Register<ZombieFireFX>(pools, shared::ZombieFX::Fire);
    Register<ZombieHitPilaFX>(pools, shared::ZombieFX::HitPila);
    Register<ZombieStandartDeathFX>(pools, shared::ZombieFX::HitStandartDeath);
    Register<ZombieSuperWeaponFX>(pools, shared::ZombieFX::HitSuperWeapon);
    Register<ZombieFireAshDieFX>(pools, shared::ZombieFX::FireAshDie);
    Register<ZombieAcidFountainDieFX>(pools, shared::ZombieFX::AcidFountainDie);
    Register<ZombieBodyExplosionDieFX>(pools, shared::ZombieFX::BodyExplosionDie);
    Register<ZombieLaserAshDieFX>(pools, shared::ZombieFX::LaserAshDie);
}

// Fills the slot of one kind with its pool as a bare pointer and three functions that still know
// T. The pointer and the functions must come from the same T, because the casts back are
// unchecked.
template <typename T>
void ZombieFXPool::Register(shared::PoolContainer& pools, shared::ZombieFX type) {
    // The index isn't checked here, so each registered kind must have a value below KindCount.
    KindPool& kind = _kinds[static_cast<std::size_t>(type)];
    kind.pool = &pools.GetSceneObjectPool<T>();
    // Lambdas without captures turn into plain function pointers, so the slot owns nothing and the
    // pool has to be passed in on each call.
    kind.take = [](void* pool) -> ZombieFXController* {
        return static_cast<engine::SceneObjectPool<T>*>(pool)->Get();
    };
    kind.give = [](void* pool, ZombieFXController& fx) {
        // The downcast is right only for an effect made by this very pool; ReturnFX relies on the
        // type recorded in the effect to choose the matching slot.
        static_cast<engine::SceneObjectPool<T>*>(pool)->Return(static_cast<T&>(fx));
    };
    kind.activeCount = [](const void* pool) {
        return static_cast<const engine::SceneObjectPool<T>*>(pool)->ActiveCount();
    };
}

const ZombieFXPool::KindPool* ZombieFXPool::Find(shared::ZombieFX type) const noexcept {
    const auto index = static_cast<std::size_t>(type);
    // The range test comes first, so the array is never read out of bounds. A negative value turns
    // into a huge unsigned index and fails the same test.
    if (index >= KindCount || _kinds[index].pool == nullptr) {
        return nullptr;
    }
    return &_kinds[index];
}

ZombieFXController* ZombieFXPool::GetFX(shared::ZombieFX type) {
    // Tested before Find, which would also give null for them, so that a hit without an effect
    // isn't logged as an error.
    if (type == shared::ZombieFX::Armor || type == shared::ZombieFX::Basic) {
        return nullptr;
    }
    const KindPool* kind = Find(type);
    if (kind == nullptr) {
        engine::Log::Error("{}", GetFXDefaultError);
        return nullptr;
    }
    ZombieFXController* fx = kind->take(kind->pool);
    // The pool may give nothing, and then the caller gets null without an error in the log.
    if (fx != nullptr) {
        fx->Init(*this, type);
    }
    return fx;
}

void ZombieFXPool::ReturnFX(ZombieFXController& fx) {
    if (!fx.IsTaken()) {
        return;  // already back: a reset after the effect returned by itself
    }
    // Read before the effect is told of its return, so the choice of pool doesn't depend on what
    // that call changes.
    const shared::ZombieFX type = fx.FXType();
    if (type == shared::ZombieFX::Armor || type == shared::ZombieFX::Basic) {
        return;
    }
    const KindPool* kind = Find(type);
    if (kind == nullptr) {
        engine::Log::Error("{}", ReturnFXDefaultError);
        return;
    }
    fx.OnReturnedToPool();
    engine::Transform& transform = fx.GetTransform();
    // The parent is changed first because the local values set next are measured from it.
    transform.SetParent(&_containers.ZombieFX(), false);
    transform.SetLocalPosition(glm::vec3{0.0F});
    transform.SetLocalRotation(glm::quat{1.0F, 0.0F, 0.0F, 0.0F});
    // An effect may have been resized in use: ZombieFireAshDieFX takes on the scale of its zombie.
    // Without this the next user could start with that size.
    transform.SetLocalScale(glm::vec3{_zombieConfig.miscSettings.zombieFxScale});
    // Last, since from here on the pool may lend the effect out again; nothing may touch it
    // afterwards.
    kind->give(kind->pool, fx);
}

std::size_t ZombieFXPool::ActiveCount(shared::ZombieFX type) const noexcept {
    const KindPool* kind = Find(type);
    return kind == nullptr ? 0 : kind->activeCount(kind->pool);
}

}  // namespace gravetap::zombies
