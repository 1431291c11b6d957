// Turns the authored map into scene objects: one object per map object (with a mesh renderer for
// those that have a shape), the ground, the spawn layouts with their points, the zombie target and
// the main camera.
#pragma once

#include "app/map/Battlefield.h"
#include "app/map/BattlefieldMap.h"

namespace gravetap::engine {
class Scene;
class MeshRegistry;
class Transform;
}  // namespace gravetap::engine

namespace gravetap::app {

class BattlefieldBuilder {
public:
    static constexpr const char* RootName = "Battlefield";
    static constexpr const char* CameraName = "MainCamera";
    static constexpr int GroundLayer = 8;

    /// The registry must outlive the scene's objects.
    BattlefieldBuilder(engine::Scene& scene, engine::MeshRegistry& meshes) noexcept
        : _scene(scene), _meshes(meshes) {}

    /// Builds everything active except the spawn layouts, which wait for SelectSpawnLayout.
    [[nodiscard]] Battlefield Build(const BattlefieldMap& map);

private:
    void BuildObject(const MapObjectDefinition& definition, engine::Transform& parent);

    engine::Scene& _scene;
    engine::MeshRegistry& _meshes;
};

}  // namespace gravetap::app
