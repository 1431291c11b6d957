// Turns the authored map into scene objects: one object per map object (with a mesh renderer for
// those that have a shape), the ground, the spawn layouts with their trigger points, the zombie
// target, the map data the waves use, the barricades' trigger volume, the defenders' and the tank
// forces' places with their attack and splash volumes, and the main camera.
#pragma once

#include <string>

#include "app/map/Battlefield.h"
#include "app/map/BattlefieldMap.h"

namespace gravetap::world {
class ZombieSpawnController;
}  // namespace gravetap::world


namespace gravetap::engine {
class Scene;
class MeshRegistry;
class PhysicsWorld;
class Transform;
}  // namespace gravetap::engine

namespace gravetap::app {

class BattlefieldBuilder {
public:
    static constexpr const char* RootName = "Battlefield";
    static constexpr const char* CameraName = "MainCamera";
    static constexpr int GroundLayer = 8;
    static constexpr const char* DefendersName = "Defenders";
    static constexpr const char* TankForcesName = "TankForces";
    static constexpr const char* ShotSpawnPointName = "ShotSpawnPoint";

    /// The registry must outlive the scene's objects; the spawn points' triggers join `physics`.
    BattlefieldBuilder(engine::Scene& scene, engine::MeshRegistry& meshes, engine::PhysicsWorld& physics) noexcept
        : _scene(scene), _meshes(meshes), _physics(physics) {}

    /// Builds everything active except the spawn layouts, which wait for the map data to pick one.
    [[nodiscard]] Battlefield Build(const BattlefieldMap& map);

private:
    void BuildObject(const MapObjectDefinition& definition, engine::Transform& parent);
    /// A trigger box standing on the ground, out of the ray masks like every trigger of the map.
    engine::SceneObject& BuildTriggerVolume(const std::string& name, const TriggerVolumeDefinition& volume,
                                            engine::Transform& parent);
    /// The defender's own object, which it turns towards its targets, and beside it (so that
    /// turning moves neither) its attack and splash volumes.
    [[nodiscard]] world::DefenderPlace BuildDefender(const DefenderPlaceDefinition& definition,
                                                    engine::Transform& container);
    [[nodiscard]] std::vector<world::ZombieSpawnController*> BuildSpawnPoints(
        engine::Transform& container, const char* prefix, const std::vector<glm::vec3>& positions,
        const glm::vec3& triggerSize);

    engine::Scene& _scene;
    engine::MeshRegistry& _meshes;
    engine::PhysicsWorld& _physics;
};

}  // namespace gravetap::app
