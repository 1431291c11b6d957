// The battlefield as it stands in the scene: its root object, the camera, the zombie target and the
// spawn layouts, of which exactly the one serving the current screen shape is active, and the places
// where the defenders and the tank boost's fighters stand.
#pragma once

#include <optional>
#include <vector>

#include "game/world/SceneReferences.h"

namespace gravetap::engine {
class Camera;
class SceneObject;
}  // namespace gravetap::engine

namespace gravetap::world {
class MapData;
}  // namespace gravetap::world


namespace gravetap::app {

struct SpawnLayoutObject {
    int factor = 0;
    engine::SceneObject* container = nullptr;
};

struct Battlefield {
    engine::SceneObject* root = nullptr;
    engine::SceneObject* ground = nullptr;
    engine::Camera* camera = nullptr;
    engine::SceneObject* zombieTarget = nullptr;
    std::vector<SpawnLayoutObject> spawnLayouts;
    /// The spawn layouts, the zombie target and the attack areas as the waves use them.
    world::MapData* mapData = nullptr;
    /// The object with the barricades' trigger volume; null for a map without one.
    engine::SceneObject* barricades = nullptr;
    /// In the roster's order; empty for a map without defenders.
    std::vector<world::DefenderPlace> defenders;
    /// Where the tank boost's fighters stand; none for a map without them.
    std::optional<world::DefenderPlace> tankist;
    std::optional<world::DefenderPlace> tank;

    /// Activates the layout for the screen's shape (world::ScreenShape) and deactivates the
    /// others; returns the active container (the first layout, with a warning, when none serves
    /// the shape), or null for a battlefield without layouts.
    engine::SceneObject* SelectSpawnLayout(bool isTallScreen) const;
};

}  // namespace gravetap::app
