// The chain a zombie's animation queue comes from, as the rigs wire it: the pool of steps, the
// animation pool over the tweens and the dice, and the queue factory.
#pragma once

#include <cstddef>
#include <memory>

#include "engine/pool/ObjectPool.h"
#include "engine/random/IRandom.h"
#include "engine/tween/TweenEngine.h"
#include "game/zombies/AnimationObjectPool.h"
#include "game/zombies/ZombieAnimationQueue.h"

namespace gravetap::tests {

class ZombieAnimationParts {
public:
    /// `prewarmedSteps` steps are made up front; the pool grows one by one after them.
    ZombieAnimationParts(engine::TweenEngine& tweens, engine::IRandom& random, std::size_t prewarmedSteps)
        : stepPool(
              "AnimationObjectPool.AOPool", [] { return std::make_unique<zombies::AnimationObject>(); },
              prewarmedSteps, engine::PoolGrowth::GrowByOne),
          animationPool(stepPool, tweens, random) {}

    zombies::AnimationObjectPool::AOPool stepPool;
    zombies::AnimationObjectPool animationPool;
    zombies::ZombieAnimationQueue::Factory queueFactory{animationPool};
};

}  // namespace gravetap::tests
