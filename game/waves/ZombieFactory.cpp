// The settings are looked up before a scene object is taken from the pool: a record without
// settings then waits without holding a scene object that nobody would ever give back.
#include "game/waves/ZombieFactory.h"

#include <cassert>
#include <memory>
#include <utility>

#include "engine/logging/Log.h"
#include "engine/random/IRandom.h"
#include "engine/scene/Transform.h"
#include "game/config/ZombieConfig.h"
#include "game/world/MapData.h"
#include "game/zombies/Zombie.h"
#include "game/zombies/ZombieCollection.h"
#include "game/zombies/ZombieController.h"
#include "game/zombies/ZombiePool.h"

namespace gravetap::waves {

ZombieFactory::ZombieFactory(const Services& services)
    : _config(services.config),
      _mapData(services.mapData),
      _zombiePool(services.zombiePool),
      _animationQueueFactory(services.animationQueueFactory),
      _collection(services.collection),
      _random(services.random) {
    _zombiesToSpawn.reserve(ReservedRecords);
}

void ZombieFactory::StartNewWave(std::span<zombies::Zombie* const> records) {
    // Drops the records already taken, so the index can restart at 0. With 10 records of which 4
    // were taken, 6 remain, and a wave of 3 brings the list to 9. Only pointers are stored, so
    // each record must stay alive until it is placed or cleared.
    _zombiesToSpawn.erase(_zombiesToSpawn.begin(),
                          _zombiesToSpawn.begin() + static_cast<std::ptrdiff_t>(_nextToSpawn));
    _nextToSpawn = 0;
    for (zombies::Zombie* record : records) {
        assert(record != nullptr && "a wave holds records, not gaps");
        _zombiesToSpawn.push_back(record);
    }
}

void ZombieFactory::FixedTick() {
    // A record that could not be placed stays current and is tried again on the next step, so none
    // behind it overtakes it.
    if (_currentZombieToSpawn == nullptr) {
        if (_nextToSpawn == _zombiesToSpawn.size()) {
            return;
        }
        _currentZombieToSpawn = _zombiesToSpawn[_nextToSpawn++];
        _isMissingSettingsReported = false;
        // The last record is now held by _currentZombieToSpawn alone, so the list can be emptied;
        // clear keeps its capacity.
        if (_nextToSpawn == _zombiesToSpawn.size()) {
            _zombiesToSpawn.clear();
            _nextToSpawn = 0;
        }
    }
    zombies::Zombie& record = *_currentZombieToSpawn;
    const engine::Transform* point =
        record.IsBoss() ? _mapData.GetZombieBossSpawnPoint(_random) : _mapData.GetFreeZombieSpawnPoint();
    zombies::ZombieController* controller = point == nullptr ? nullptr : SpawnZombie(record, *point);
    if (controller != nullptr) {
        // Reset before the collection is told, so that QueuedCount no longer includes this record
        // during the call.
        _currentZombieToSpawn = nullptr;
        _collection.OnGOCreated(*controller);
    }
}

zombies::ZombieController* ZombieFactory::SpawnZombie(zombies::Zombie& record,
                                                      const engine::Transform& point) {
    const config::ZombieSettings* settings = _config.GetZombieSettings(record.Type(), record.IsBoss());
    if (settings == nullptr) {
        if (!_isMissingSettingsReported) {
            engine::Log::Error("ZombieFactory SpawnZombie ZOMBIE SETTINGS IS NULL!!!");
            _isMissingSettingsReported = true;
        }
        return nullptr;
    }
    zombies::ZombieController* controller = _zombiePool.GetZombieController();
    if (controller == nullptr) {
        return nullptr;
    }
    // Set only once a scene object is in hand, so a record waiting for the pool does not draw a
    // new speed on every step.
    record.SetSpeed(settings->GetSpeed(_random));
    // A scene object keeps the queue it was given for its lifetime.
    std::unique_ptr<zombies::ZombieAnimationQueue> queue =
        controller->HasAnimationQueue() ? nullptr : _animationQueueFactory.Create();
    controller->UpdateInfo(record, point.Position(), std::move(queue), _collection);
    return controller;
}

void ZombieFactory::Clear() {
    // Starts at _nextToSpawn because the earlier records were already taken; returning those here
    // would give back records that placed zombies may still use. The current record lies outside
    // this range and is returned separately below.
    for (std::size_t index = _nextToSpawn; index < _zombiesToSpawn.size(); ++index) {
        _zombiePool.ReturnZombieModel(*_zombiesToSpawn[index]);
    }
    if (_currentZombieToSpawn != nullptr) {
        _zombiePool.ReturnZombieModel(*_currentZombieToSpawn);
    }
    _zombiesToSpawn.clear();
    _nextToSpawn = 0;
    _currentZombieToSpawn = nullptr;
    _isMissingSettingsReported = false;
}

}  // namespace gravetap::waves
