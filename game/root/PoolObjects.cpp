// The list of pools, one line each, in binding order. The pools of elements that do not exist yet
// join here with them, each under its container.
#include "game/root/PoolObjects.h"

#include <utility>

#include "game/zombies/AnimationObject.h"
#include "game/zombies/ZombieFXPool.h"

namespace gravetap::root::PoolObjects {

void BindAll(shared::PoolContainer& container, const config::ObjectPoolConfig& config,
             const shared::ObjectPoolContainers& /*containers: parents of the scene-object pools*/) {
    container.BindObjectPool<zombies::AnimationObject>("AnimationObjectPool.AOPool",
                                                       config.animationObjectPoolInitialSize);
}

void BindZombiePools(shared::PoolContainer& container, const config::ObjectPoolConfig& config,
                     const shared::ObjectPoolContainers& containers, const ZombieFactories& factories) {
    container.BindObjectPool<zombies::Zombie>("ZombiePool.ZombieModelPool", config.zombieModelPoolInitialSize,
                                              engine::PoolGrowth::GrowByOne, factories.zombieModel);
    zombies::ZombieFXPool::BindPools(container, config, containers, factories.zombieFX);
}

void BindZombieObjects(shared::PoolContainer& container, const config::ObjectPoolConfig& config,
                       const shared::ObjectPoolContainers& containers,
                       engine::SceneObjectPool<zombies::ZombieController>::Factory factory) {
    container.BindSceneObjectPool<zombies::ZombieController>(
        "ZombiePool.ZombieControllerPool", std::move(factory), containers.ZombieContainer(),
        config.zombieObject.count, engine::PoolGrowth::Fixed);
}

}  // namespace gravetap::root::PoolObjects
