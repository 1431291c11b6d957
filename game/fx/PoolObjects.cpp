// The list of pools, one line each, in binding order. The pools of elements that do not exist yet
// join here with them, each under its container.
#include "game/fx/PoolObjects.h"

#include <utility>

#include "game/zombies/AnimationObject.h"
#include "game/zombies/ZombieFXPool.h"

namespace gravetap::fx {

void PoolObjects::BindAll(PoolContainer& container, const ObjectPoolConfig& config,
                          const ObjectPoolContainers& /*containers: parents of the scene-object pools*/) {
    container.BindObjectPool<zombies::AnimationObject>("AnimationObjectPool.AOPool",
                                                       config.animationObjectPoolInitialSize);
}

void PoolObjects::BindZombiePools(PoolContainer& container, const ObjectPoolConfig& config,
                                  const ObjectPoolContainers& containers, const ZombieFactories& factories) {
    container.BindObjectPool<zombies::Zombie>("ZombiePool.ZombieModelPool", config.zombieModelPoolInitialSize,
                                              engine::PoolGrowth::GrowByOne, factories.zombieModel);
    zombies::ZombieFXPool::BindPools(container, config, containers, factories.zombieFX);
}

void PoolObjects::BindZombieObjects(PoolContainer& container, const ObjectPoolConfig& config,
                                    const ObjectPoolContainers& containers,
                                    engine::SceneObjectPool<zombies::ZombieController>::Factory factory) {
    container.BindSceneObjectPool<zombies::ZombieController>(
        "ZombiePool.ZombieControllerPool", std::move(factory), containers.ZombieContainer(),
        config.zombieObject.count, engine::PoolGrowth::Fixed);
}

}  // namespace gravetap::fx
