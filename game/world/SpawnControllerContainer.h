// The spawn points that serve one screen-shape class: ordinary points taken in order, first free
// one first, and boss points drawn at random.
#pragma once

#include <span>
#include <vector>

#include "engine/scene/Component.h"
#include "game/world/ZombieSpawnController.h"

namespace gravetap::engine {
class IRandom;
class SceneObject;
}  // namespace gravetap::engine

namespace gravetap::world {

class SpawnControllerContainer final : public engine::Component {
public:
    /// `factor` is the screen-shape class it serves (ScreenShape).
    explicit SpawnControllerContainer(int factor) noexcept : _factor(factor) {}

    [[nodiscard]] int Factor() const noexcept { return _factor; }
    [[nodiscard]] std::span<ZombieSpawnController* const> ZombieSpawnPoints() const noexcept {
        return _zombieSpawnPoints;
    }
    [[nodiscard]] std::span<ZombieSpawnController* const> BossSpawnPoints() const noexcept {
        return _bossSpawnPoints;
    }

    /// For the map builder: the points in the order they are tried.
    void UpdateSpawnLists(std::vector<ZombieSpawnController*> zombieSpawnPoints,
                          std::vector<ZombieSpawnController*> bossSpawnPoints);

    /// Every point starts empty.
    void Init() noexcept { Reset(); }
    void Reset() noexcept;
    /// The first ordinary point nobody stands in, or null.
    [[nodiscard]] ZombieSpawnController* GetZombieSpawnPoint() const noexcept;
    /// Drawn from all but the last point (the only one when there is one); null without points.
    [[nodiscard]] ZombieSpawnController* GetBossSpawnPoint(engine::IRandom& random) const;
    void OnZombieDied(const engine::SceneObject& zombieObject) noexcept;

private:
    template <typename Action>
    void ForEachPoint(Action action) const {
        for (ZombieSpawnController* point : _zombieSpawnPoints) {
            action(*point);
        }
        for (ZombieSpawnController* point : _bossSpawnPoints) {
            action(*point);
        }
    }

    int _factor;
    std::vector<ZombieSpawnController*> _zombieSpawnPoints;
    std::vector<ZombieSpawnController*> _bossSpawnPoints;
};

}  // namespace gravetap::world
