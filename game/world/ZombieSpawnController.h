// One spawn point: a trigger volume that keeps the zombies standing in it, so that the spawner
// places an ordinary zombie only where the last one has walked out.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "engine/scene/Component.h"

namespace gravetap::engine {
class Collider;
class SceneObject;
}  // namespace gravetap::engine

namespace gravetap::world {

class ZombieSpawnController final : public engine::Component {
public:
    /// Zombies a point holds without growing; more than two at once means a crowd at the back.
    static constexpr std::size_t ReservedZombies = 8;

    ZombieSpawnController() { _zombies.reserve(ReservedZombies); }

    /// Nobody tagged "Zombie" stands in the volume.
    [[nodiscard]] bool IsFree() const noexcept { return _zombies.empty(); }
    [[nodiscard]] std::span<engine::SceneObject* const> Zombies() const noexcept { return _zombies; }

    /// Also how a point starts: a layout switched in forgets who stood in it before.
    void Reset() noexcept { _zombies.clear(); }
    /// A dead or pooled zombie leaves no exit event behind, so the map forgets it here.
    void OnZombieDied(const engine::SceneObject& zombieObject) noexcept;

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    std::vector<engine::SceneObject*> _zombies;
};

}  // namespace gravetap::world
