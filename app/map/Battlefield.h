// The battlefield as it stands in the scene: its root object, the camera, the zombie target and the
// spawn layouts, of which exactly the one serving the current screen shape is active.
#pragma once

#include <vector>

namespace gravetap::engine {
class Camera;
class SceneObject;
}  // namespace gravetap::engine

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

    /// Activates the first layout for the screen-shape class (1 for tall screens) and deactivates
    /// the others; returns the active container, or null when none serves the class.
    engine::SceneObject* SelectSpawnLayout(bool isTallScreen) const;
};

}  // namespace gravetap::app
