// The wave generator's own wiring over zombie parts a rig already has: the spawner it queues records
// on, and the services every generator needs, for a test to add its optional collaborators to.
#pragma once

#include "engine/files/PersistentStorage.h"
#include "engine/random/IRandom.h"
#include "engine/time/IClock.h"
#include "game/config/GameConfig.h"
#include "game/config/ZombieConfig.h"
#include "game/shared/Signals.h"
#include "game/waves/ZombieFactory.h"
#include "game/waves/ZombieManager.h"
#include "game/world/MapData.h"
#include "game/zombies/ZombieAnimationQueue.h"
#include "game/zombies/ZombieCollection.h"
#include "game/zombies/ZombiePool.h"

namespace gravetap::tests {

class WaveGeneratorParts {
public:
    /// The rig's parts; all must outlive these.
    struct Services {
        const config::GameConfig& gameConfig;
        const config::ZombieConfig& zombieConfig;
        world::MapData& mapData;
        zombies::ZombiePool& zombiePool;
        const zombies::ZombieAnimationQueue::Factory& queueFactory;
        zombies::ZombieCollection& collection;
        shared::Signals& signals;
        const engine::IClock& clock;
        engine::IRandom& random;
        const engine::PersistentStorage& storage;
    };

    explicit WaveGeneratorParts(const Services& services)
        : factory({.config = services.zombieConfig,
                   .mapData = services.mapData,
                   .zombiePool = services.zombiePool,
                   .animationQueueFactory = services.queueFactory,
                   .collection = services.collection,
                   .random = services.random}),
          _services(services) {}

    /// What every generator needs; optional collaborators are left out.
    [[nodiscard]] waves::ZombieManager::Services ManagerServices() {
        return {.gameConfig = _services.gameConfig,
                .zombieConfig = _services.zombieConfig,
                .zombiePool = _services.zombiePool,
                .factory = factory,
                .signals = _services.signals,
                .clock = _services.clock,
                .random = _services.random,
                .storage = _services.storage};
    }

    waves::ZombieFactory factory;

private:
    Services _services;
};

}  // namespace gravetap::tests
