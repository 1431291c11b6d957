// The battlefield as the zombie waves see it: the spawn layouts (one serves the screen in use), the
// point the zombies walk to, and the defenders' attack areas that must hear of every death.
#pragma once

#include <span>
#include <vector>

#include "engine/scene/Component.h"
#include "game/world/IAttackAreaZombieListener.h"
#include "game/world/SpawnControllerContainer.h"

namespace gravetap::engine {
class IRandom;
class SceneObject;
class Transform;
}  // namespace gravetap::engine

namespace gravetap::world {

class MapData final : public engine::Component {
public:
    /// The layouts stay inactive until Init picks one; the target and the layouts' objects must
    /// outlive the map.
    MapData(engine::Transform& zombieTarget, std::vector<SpawnControllerContainer*> spawnContainers);

    /// Replaces the layouts, all of them inactive until Init picks one again.
    void UpdateSpawnPointContainersList(std::vector<SpawnControllerContainer*> spawnContainers);
    /// Picks the layout of the screen's shape and activates it, the others off; see SelectContainer.
    SpawnControllerContainer* Init(float screenWidthOverHeight);
    /// The first layout serving `factor`, or (with a warning) the first layout when none does; null
    /// only for a map without layouts. Picking the layout already in use changes nothing, so that a
    /// resize keeps the points' occupants.
    SpawnControllerContainer* SelectContainer(int factor);
    [[nodiscard]] SpawnControllerContainer* CurrentContainer() const noexcept { return _currentContainer; }
    [[nodiscard]] std::span<SpawnControllerContainer* const> SpawnContainers() const noexcept {
        return _spawnContainers;
    }

    /// Null while every ordinary point is taken, or before a layout was picked.
    [[nodiscard]] engine::Transform* GetFreeZombieSpawnPoint() const noexcept;
    /// Occupancy does not matter for a boss; null only before a layout was picked.
    [[nodiscard]] engine::Transform* GetZombieBossSpawnPoint(engine::IRandom& random) const;
    [[nodiscard]] engine::Transform& ZombieTarget() const noexcept { return _zombieTargetPoint; }

    void AddAttackAreaListener(IAttackAreaZombieListener& attackArea);
    /// The attack areas forget the zombie, then the spawn points of the layout in use.
    void OnZombieDied(const engine::SceneObject& zombieObject, zombies::ZombieController& controller,
                      zombies::Zombie& record);
    /// The attack areas are reset, then every spawn point is emptied.
    void Reset();
    void OnBarricadesBroken() { Reset(); }
    void ResetOnNight() { Reset(); }

private:
    std::vector<IAttackAreaZombieListener*> _attackAreas;
    std::vector<SpawnControllerContainer*> _spawnContainers;
    engine::Transform& _zombieTargetPoint;
    SpawnControllerContainer* _currentContainer = nullptr;
};

}  // namespace gravetap::world
