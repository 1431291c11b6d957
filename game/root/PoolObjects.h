// Binds every pool of the game, in the game's order, from the authored sizes and templates, with
// the scene-object pools under their containers. Called once by the composition root, before the
// pool services are made.
#pragma once

#include "engine/pool/ObjectPool.h"
#include "engine/pool/SceneObjectPool.h"
#include "game/config/ObjectPoolConfig.h"
#include "game/shared/ObjectPoolContainers.h"
#include "game/shared/PoolContainer.h"
#include "game/zombies/Zombie.h"
#include "game/zombies/ZombieController.h"

namespace gravetap::zombies {
struct ZombieFXServices;
}  // namespace gravetap::zombies

namespace gravetap::root::PoolObjects {

/// How the elements of the zombie pools are made; what they refer to must outlive the pools.
struct ZombieFactories {
    /// An empty zombie record.
    engine::ObjectPool<zombies::Zombie>::Factory zombieModel;
    const zombies::ZombieFXServices& zombieFX;
};

/// The pools whose elements need nothing but themselves: the animation steps. Throws
/// std::logic_error when a pool is already bound in `container`.
void BindAll(shared::PoolContainer& container, const config::ObjectPoolConfig& config,
             const shared::ObjectPoolContainers& containers);
/// The zombie records and the zombie effects. Throws like BindAll.
void BindZombiePools(shared::PoolContainer& container, const config::ObjectPoolConfig& config,
                     const shared::ObjectPoolContainers& containers, const ZombieFactories& factories);
/// The zombie objects, the one fixed pool. Its objects are made here and their views take
/// effects from the effect pool service, so it is bound once that service stands. Throws like
/// BindAll.
void BindZombieObjects(shared::PoolContainer& container, const config::ObjectPoolConfig& config,
                       const shared::ObjectPoolContainers& containers,
                       engine::SceneObjectPool<zombies::ZombieController>::Factory factory);

}  // namespace gravetap::root::PoolObjects
