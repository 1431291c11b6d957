// The list of pools, one line each, in binding order. The pools of elements that do not exist yet
// join here with them, each under its container.
#include "game/fx/PoolObjects.h"

#include "game/zombies/AnimationObject.h"

namespace gravetap::fx {

void PoolObjects::BindAll(PoolContainer& container, const ObjectPoolConfig& config,
                          const ObjectPoolContainers& /*containers: parents of the scene-object pools*/) {
    container.BindObjectPool<zombies::AnimationObject>("AnimationObjectPool.AOPool",
                                                       config.animationObjectPoolInitialSize);
}

}  // namespace gravetap::fx
