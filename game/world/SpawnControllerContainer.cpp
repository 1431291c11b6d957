// The boss draw leaves out the last authored point, as the layouts were tuned with that rule; with a
// single point there is nothing to leave out.
#include "game/world/SpawnControllerContainer.h"

#include <algorithm>
#include <utility>

#include "engine/random/IRandom.h"

namespace gravetap::world {

// Occupants are left alone here; the new points are emptied only by the next Init or Reset.
void SpawnControllerContainer::UpdateSpawnLists(std::vector<ZombieSpawnController*> zombieSpawnPoints,
                                                std::vector<ZombieSpawnController*> bossSpawnPoints) {
    _zombieSpawnPoints = std::move(zombieSpawnPoints);
    _bossSpawnPoints = std::move(bossSpawnPoints);
}

void SpawnControllerContainer::Reset() noexcept {
    ForEachPoint([](ZombieSpawnController& point) { point.Reset(); });
}

// Nothing is reserved by this call: the same point comes back until a zombie enters its volume,
// and an earlier point is preferred again once it is free.
ZombieSpawnController* SpawnControllerContainer::GetZombieSpawnPoint() const noexcept {
    const auto free = std::find_if(_zombieSpawnPoints.begin(), _zombieSpawnPoints.end(),
                                   [](const ZombieSpawnController* point) { return point->IsFree(); });
    return free == _zombieSpawnPoints.end() ? nullptr : *free;
}

ZombieSpawnController* SpawnControllerContainer::GetBossSpawnPoint(engine::IRandom& random) const {
    if (_bossSpawnPoints.empty()) {
        return nullptr;
    }
    const int count = static_cast<int>(_bossSpawnPoints.size());
    // Range leaves out its upper bound, so with 4 points Range(3) gives 0, 1 or 2 and the last is
    // not drawn. A single point skips the draw, as count - 1 would be 0.
    const int index = count == 1 ? 0 : random.Range(count - 1);
    return _bossSpawnPoints[static_cast<std::size_t>(index)];
}

// Ordinary and boss points are all told, since one zombie may be listed in several volumes.
void SpawnControllerContainer::OnZombieDied(const engine::SceneObject& zombieObject) noexcept {
    ForEachPoint([&zombieObject](ZombieSpawnController& point) { point.OnZombieDied(zombieObject); });
}

}  // namespace gravetap::world
