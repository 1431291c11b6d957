// The kinds are listed once, in binding order, with the pool name and the config entry of each; the
// hit kinds Armor and Basic have no effect by design, Explosion has a pool that nothing draws from.
#include "game/zombies/ZombieFXPool.h"

#include <string>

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

template <typename T>
void Bind(shared::PoolContainer& pools, const char* className, const config::PoolObject& size,
          const config::ZombieFXSettings& settings, engine::Transform& parent, const ZombieFXServices& context) {
    auto factory = [context, &settings, className](engine::Transform* container) -> T& {
        engine::SceneObject& object = context.scene.CreateObject(className, container);
        return object.AddComponent<T>(context, settings);
    };
    pools.BindSceneObjectPool<T>(std::string("ZombieFXPool.") + className + "Pool", std::move(factory),
                                 parent, size.count);
}

}  // namespace

void ZombieFXPool::BindPools(shared::PoolContainer& pools, const config::ObjectPoolConfig& config,
                             const shared::ObjectPoolContainers& containers, const ZombieFXServices& context) {
    engine::Transform& parent = containers.ZombieFX();
    const config::ZombieFXConfig& looks = context.fxConfig;
    Bind<ZombieAcidFX>(pools, "ZombieAcidFX", config.zombieAcidFX, looks.zombieAcidFX, parent, context);
    Bind<ZombieElectroFX>(pools, "ZombieElectroFX", config.zombieElectroFX, looks.zombieElectroFX, parent,
                          context);
    Bind<ZombieExplosionFX>(pools, "ZombieExplosionFX", config.zombieExplosionFX, looks.zombieExplosionFX,
                            parent, context);
    Bind<ZombieFireFX>(pools, "ZombieFireFX", config.zombieFireFX, looks.zombieFireFX, parent, context);
    Bind<ZombieHitPilaFX>(pools, "ZombieHitPilaFX", config.zombieHitPilaFX, looks.zombieHitPilaFX, parent,
                          context);
    Bind<ZombieStandartDeathFX>(pools, "ZombieStandartDeathFX", config.zombieStandartDeathFX,
                                looks.zombieStandartDeathFX, parent, context);
    Bind<ZombieSuperWeaponFX>(pools, "ZombieSuperWeaponFX", config.zombieSuperWeaponFX,
                              looks.zombieSuperWeaponFX, parent, context);
    Bind<ZombieAcidFountainDieFX>(pools, "ZombieAcidFountainDieFX", config.zombieAcidFountainDieFX,
                                  looks.zombieAcidFountainDieFX, parent, context);
    Bind<ZombieBodyExplosionDieFX>(pools, "ZombieBodyExplosionDieFX", config.zombieBodyExplosionDieFX,
                                   looks.zombieBodyExplosionDieFX, parent, context);
    Bind<ZombieFireAshDieFX>(pools, "ZombieFireAshDieFX", config.zombieFireAshDieFX, looks.zombieFireAshDieFX,
                             parent, context);
    Bind<ZombieLaserAshDieFX>(pools, "ZombieLaserAshDieFX", config.zombieLaserAshDieFX,
                              looks.zombieLaserAshDieFX, parent, context);
}

ZombieFXPool::ZombieFXPool(shared::PoolContainer& pools, const shared::ObjectPoolContainers& containers,
                           const config::ZombieConfig& config)
    : _containers(containers), _zombieConfig(config) {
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

template <typename T>
void ZombieFXPool::Register(shared::PoolContainer& pools, shared::ZombieFX type) {
    KindPool& kind = _kinds[static_cast<std::size_t>(type)];
    kind.pool = &pools.GetSceneObjectPool<T>();
    kind.take = [](void* pool) -> ZombieFXController* {
        return static_cast<engine::SceneObjectPool<T>*>(pool)->Get();
    };
    kind.give = [](void* pool, ZombieFXController& fx) {
        static_cast<engine::SceneObjectPool<T>*>(pool)->Return(static_cast<T&>(fx));
    };
    kind.activeCount = [](const void* pool) {
        return static_cast<const engine::SceneObjectPool<T>*>(pool)->ActiveCount();
    };
}

const ZombieFXPool::KindPool* ZombieFXPool::Find(shared::ZombieFX type) const noexcept {
    const auto index = static_cast<std::size_t>(type);
    if (index >= KindCount || _kinds[index].pool == nullptr) {
        return nullptr;
    }
    return &_kinds[index];
}

ZombieFXController* ZombieFXPool::GetFX(shared::ZombieFX type) {
    if (type == shared::ZombieFX::Armor || type == shared::ZombieFX::Basic) {
        return nullptr;
    }
    const KindPool* kind = Find(type);
    if (kind == nullptr) {
        engine::Log::Error("{}", GetFXDefaultError);
        return nullptr;
    }
    ZombieFXController* fx = kind->take(kind->pool);
    if (fx != nullptr) {
        fx->Init(*this, type);
    }
    return fx;
}

void ZombieFXPool::ReturnFX(ZombieFXController& fx) {
    if (!fx.IsTaken()) {
        return;  // already back: a reset after the effect returned by itself
    }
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
    transform.SetParent(&_containers.ZombieFX(), false);
    transform.SetLocalPosition(glm::vec3{0.0F});
    transform.SetLocalRotation(glm::quat{1.0F, 0.0F, 0.0F, 0.0F});
    transform.SetLocalScale(glm::vec3{_zombieConfig.miscSettings.zombieFxScale});
    kind->give(kind->pool, fx);
}

std::size_t ZombieFXPool::ActiveCount(shared::ZombieFX type) const noexcept {
    const KindPool* kind = Find(type);
    return kind == nullptr ? 0 : kind->activeCount(kind->pool);
}

}  // namespace gravetap::zombies
