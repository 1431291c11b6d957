// The spawner: the records of a wave wait in order, and every physics step at most one of them is
// placed on the road in a scene object from the zombie pool, at a free spawn point (a boss at a boss
// point at once). A wave larger than the pool trickles in as earlier bodies go back to it.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "game/zombies/ZombieAnimationQueue.h"

namespace gravetap::engine {
class IRandom;
class Transform;
}  // namespace gravetap::engine

namespace gravetap::config {
class ZombieConfig;
}  // namespace gravetap::config

namespace gravetap::world {
class MapData;
}  // namespace gravetap::world

namespace gravetap::zombies {
class Zombie;
class ZombieCollection;
class ZombieController;
class ZombiePool;
}  // namespace gravetap::zombies

namespace gravetap::waves {


class ZombieFactory {
public:
    /// Records the queue holds without growing; a wave larger than that grows it once, at its start.
    static constexpr std::size_t ReservedRecords = 128;

    /// The collaborators; all must outlive the spawner.
    struct Services {
        const config::ZombieConfig& config;
        world::MapData& mapData;
        zombies::ZombiePool& zombiePool;
        const zombies::ZombieAnimationQueue::Factory& animationQueueFactory;
        zombies::ZombieCollection& collection;
        engine::IRandom& random;
    };

    explicit ZombieFactory(const Services& services);
    ZombieFactory(const ZombieFactory&) = delete;
    ZombieFactory& operator=(const ZombieFactory&) = delete;
    ~ZombieFactory() = default;

    /// Queues the records behind those still waiting, in list order; they stay the caller's.
    void StartNewWave(std::span<zombies::Zombie* const> records);
    /// Once per physics step: places at most one record.
    void FixedTick();
    /// These drop every record not placed yet, back into the record pool: the wave they belonged to
    /// has been cleared, so nothing else will return them.
    void Reset() { Clear(); }
    void ResetOnNight() { Clear(); }
    void DebugClear() { Clear(); }

    /// Records not placed yet, the one being placed included.
    [[nodiscard]] std::size_t QueuedCount() const noexcept {
        return _zombiesToSpawn.size() - _nextToSpawn + (_currentZombieToSpawn == nullptr ? 0U : 1U);
    }
    /// The record being placed, kept across steps until it is; null when none is.
    [[nodiscard]] const zombies::Zombie* CurrentZombieToSpawn() const noexcept {
        return _currentZombieToSpawn;
    }

private:
    /// The scene object now showing the record, or null when the record must wait for the next step.
    zombies::ZombieController* SpawnZombie(zombies::Zombie& record, const engine::Transform& point);
    void Clear();

    const config::ZombieConfig& _config;
    world::MapData& _mapData;
    zombies::ZombiePool& _zombiePool;
    const zombies::ZombieAnimationQueue::Factory& _animationQueueFactory;
    zombies::ZombieCollection& _collection;
    engine::IRandom& _random;

    /// Waiting records from _nextToSpawn on; the placed ones before it are dropped when a wave is
    /// appended or the last one is taken, so the storage is reused and never shrinks.
    std::vector<zombies::Zombie*> _zombiesToSpawn;
    std::size_t _nextToSpawn = 0;
    zombies::Zombie* _currentZombieToSpawn = nullptr;
    /// The current record's missing settings were reported; it waits until a reset, and one line
    /// says as much as fifty a second would.
    bool _isMissingSettingsReported = false;
};

}  // namespace gravetap::waves
