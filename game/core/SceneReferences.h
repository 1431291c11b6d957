// What the program places in the scene before the game is composed and hands to the composition
// root as it is: the battlefield's ground, its map data, the cameras the game looks through and the
// barricades.
#pragma once

#include <vector>

namespace gravetap::engine {
class Camera;
class SceneObject;
}  // namespace gravetap::engine
namespace gravetap::waves {
class MapData;
}

namespace gravetap::core {

struct SceneReferences {
    /// The object that carries the endless ground plane's collider; may be null.
    engine::SceneObject* ground = nullptr;
    /// Where the zombies spawn and walk to; required.
    waves::MapData* mapData = nullptr;
    /// The first is the main camera; there must be at least one.
    std::vector<engine::Camera*> cameras;
    /// The object with the barricades' trigger volume; without one the game makes a bare object,
    /// which no zombie ever enters.
    engine::SceneObject* barricades = nullptr;
};

}  // namespace gravetap::core
