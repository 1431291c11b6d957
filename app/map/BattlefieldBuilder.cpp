// Positions in the map are relative to the parent object, as the scene's local transforms are.
#include "app/map/BattlefieldBuilder.h"

#include <fmt/format.h>

#include <memory>
#include <utility>
#include <vector>

#include "engine/enums/EnumNames.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "game/shared/Helper.h"
#include "game/world/MapData.h"
#include "game/world/SpawnControllerContainer.h"
#include "game/world/ZombieSpawnController.h"

namespace gravetap::app {

namespace {

// Creates the battlefield's objects in one pass and returns pointers to the parts that other code
// needs. Build makes the root first, then hangs the ground, the map's objects, the spawn layouts,
// the target, the trigger volumes and the defenders below it; only the camera stands outside the
// root. BuildObject handles the nested map objects, BuildSpawnPoints the layouts, and
// BuildDefender both the defenders and the tank forces, with BuildTriggerVolume for their areas.
// The returned Battlefield holds plain pointers, so it is valid only as long as those objects
// live.
std::shared_ptr<const engine::Mesh> MakeMesh(const ShapeDefinition& shape) {
    switch (shape.kind) {
        case ShapeKind::Ramp:
            return std::make_shared<const engine::Mesh>(engine::Mesh::Ramp(shape.size));
        case ShapeKind::Capsule:
            return std::make_shared<const engine::Mesh>(engine::Mesh::Capsule(shape.radius, shape.height));
        case ShapeKind::Box:
            break;
    }
    return std::make_shared<const engine::Mesh>(engine::Mesh::Box(shape.size));
}

}  // namespace

// The object's own transform is passed on as the parent of its children, so a child's position and
// rotation are relative to it. An object without a shape gets no renderer but can still group
// children.
void BattlefieldBuilder::BuildObject(const MapObjectDefinition& definition, engine::Transform& parent) {
    engine::SceneObject& object = _scene.CreateObject(definition.name, &parent);
    object.GetTransform().SetLocalPosition(definition.position);
    object.GetTransform().SetLocalEulerAngles(definition.rotation);
    object.SetTag(definition.tag);
    object.SetLayer(definition.layer);
    if (definition.shape) {
        object.AddComponent<engine::MeshRenderer>(_meshes, MakeMesh(*definition.shape),
                                                  definition.shape->colour, definition.shape->drawLayer);
    }
    for (const MapObjectDefinition& child : definition.children) {
        BuildObject(child, object.GetTransform());
    }
}

// Returns the controllers in the order of `positions`, and names their objects with the prefix and
// a number from 0, such as BossSpawnPoint0.
std::vector<world::ZombieSpawnController*> BattlefieldBuilder::BuildSpawnPoints(
    engine::Transform& container, const char* prefix, const std::vector<glm::vec3>& positions,
    const glm::vec3& triggerSize) {
    std::vector<world::ZombieSpawnController*> points;
    points.reserve(positions.size());
    for (std::size_t index = 0; index < positions.size(); ++index) {
        engine::SceneObject& point = _scene.CreateObject(fmt::format("{}{}", prefix, index), &container);
        point.GetTransform().SetLocalPosition(positions[index]);
        // Out of the usual ray masks: a tap aimed at a zombie must not stop at the volume it stands in.
        point.SetLayer(engine::IgnoreRaycastLayer);
        auto& trigger = point.AddComponent<engine::BoxCollider>(_physics, triggerSize);
        trigger.SetIsTrigger(true);
        trigger.SetCenter({0.0F, triggerSize.y * 0.5F, 0.0F});  // standing on the ground, not half in it
        points.push_back(&point.AddComponent<world::ZombieSpawnController>());
    }
    return points;
}

engine::SceneObject& BattlefieldBuilder::BuildTriggerVolume(const std::string& name,
                                                            const TriggerVolumeDefinition& volume,
                                                            engine::Transform& parent) {
    engine::SceneObject& object = _scene.CreateObject(name, &parent);
    object.GetTransform().SetLocalPosition(volume.position);
    object.SetLayer(engine::IgnoreRaycastLayer);
    auto& trigger = object.AddComponent<engine::BoxCollider>(_physics, volume.size);
    trigger.SetIsTrigger(true);
    // The object's position marks the middle of the box's base: a height of 4 puts the centre at
    // 2, so the box spans 0 to 4 above the object.
    trigger.SetCenter({0.0F, volume.size.y * 0.5F, 0.0F});
    return object;
}

// The root and the areas are siblings under the container, so the areas' positions are relative to
// the container and not to the defender. The shot spawn point is a child of the root instead, so
// it turns with the defender.
world::DefenderPlace BattlefieldBuilder::BuildDefender(const DefenderPlaceDefinition& definition,
                                                      engine::Transform& container) {
    const std::string name = engine::EnumName(definition.character);
    engine::SceneObject& root = _scene.CreateObject(name, &container);
    root.GetTransform().SetLocalPosition(definition.position);
    root.GetTransform().SetLocalEulerAngles(definition.rotation);
    engine::SceneObject& spawnPoint = _scene.CreateObject(ShotSpawnPointName, &root.GetTransform());
    spawnPoint.GetTransform().SetLocalPosition(definition.shotSpawnPoint);
    engine::SceneObject& attackArea =
        BuildTriggerVolume(name + "AttackArea", definition.attackArea, container);
    world::DefenderPlace place{.character = definition.character,
                              .root = &root,
                              .attackArea = &attackArea,
                              .splashArea = nullptr,
                              .shotSpawnPoint = &spawnPoint.GetTransform(),
                              .shotSpeedFactor = definition.shotSpeedFactor};
    if (definition.splashArea) {
        place.splashArea = &BuildTriggerVolume(name + "SplashArea", *definition.splashArea, container);
    }
    return place;
}

Battlefield BattlefieldBuilder::Build(const BattlefieldMap& map) {
    Battlefield battlefield;
    battlefield.root = &_scene.CreateObject(RootName);
    engine::Transform& root = battlefield.root->GetTransform();

    battlefield.ground = &_scene.CreateObject("Ground", &root);
    battlefield.ground->GetTransform().SetLocalPosition({0.0F, map.look.groundHeight, 0.0F});
    battlefield.ground->SetTag(std::string(shared::Helper::Tags::Ground));
    battlefield.ground->SetLayer(GroundLayer);

    for (const MapObjectDefinition& definition : map.objects) {
        BuildObject(definition, root);
    }

    engine::SceneObject& layouts = _scene.CreateObject("SpawnLayouts", &root);
    std::vector<world::SpawnControllerContainer*> containers;
    containers.reserve(map.spawnLayouts.size());
    for (const SpawnLayoutDefinition& layout : map.spawnLayouts) {
        // The running number counts the layouts built so far, which keeps names apart when two
        // share a factor: factors 0, 1, 0 give SpawnLayout0_0, SpawnLayout1_1 and SpawnLayout0_2.
        engine::SceneObject& container = _scene.CreateObject(
            fmt::format("SpawnLayout{}_{}", layout.factor, battlefield.spawnLayouts.size()),
            &layouts.GetTransform());
        // Built inactive, so that no trigger joins the world before its layout is picked.
        container.SetActive(false);
        auto& spawner = container.AddComponent<world::SpawnControllerContainer>(layout.factor);
        // C++ does not fix which of the two argument calls runs first, so do not rely on the
        // zombie points being created before the boss points.
        spawner.UpdateSpawnLists(
            BuildSpawnPoints(container.GetTransform(), "ZombieSpawnPoint", layout.zombieSpawnPoints,
                             layout.triggerSize),
            BuildSpawnPoints(container.GetTransform(), "BossSpawnPoint", layout.bossSpawnPoints, layout.triggerSize));
        containers.push_back(&spawner);
        battlefield.spawnLayouts.push_back(SpawnLayoutObject{layout.factor, &container});
    }

    battlefield.zombieTarget = &_scene.CreateObject("ZombieTarget", &root);
    battlefield.zombieTarget->GetTransform().SetLocalPosition(map.zombieTarget);
    // MapData takes the target's transform in its constructor, so the target has to exist first.
    // `containers` is moved from here and must not be used afterwards.
    battlefield.mapData = &_scene.CreateObject("MapData", &root).AddComponent<world::MapData>(
        battlefield.zombieTarget->GetTransform(), std::move(containers));
    if (map.barricadesTrigger) {
        battlefield.barricades = &BuildTriggerVolume("BarricadesTrigger", *map.barricadesTrigger, root);
    }
    // Without defenders the group object is not created either. The order of map.defenders is
    // kept, and ReadDefenders has already put it in the roster's order.
    if (!map.defenders.empty()) {
        engine::Transform& defenders = _scene.CreateObject(DefendersName, &root).GetTransform();
        battlefield.defenders.reserve(map.defenders.size());
        for (const DefenderPlaceDefinition& definition : map.defenders) {
            battlefield.defenders.push_back(BuildDefender(definition, defenders));
        }
    }
    // With only one of the two given, neither is built and both optionals stay empty.
    if (map.tankist && map.tank) {
        engine::Transform& forces = _scene.CreateObject(TankForcesName, &root).GetTransform();
        battlefield.tankist = BuildDefender(*map.tankist, forces);
        battlefield.tank = BuildDefender(*map.tank, forces);
    }

    // Created without a parent, so the map's camera position and rotation are set as world values,
    // unlike the local ones used elsewhere.
    engine::SceneObject& cameraObject = _scene.CreateObject(CameraName);
    cameraObject.SetTag("MainCamera");
    cameraObject.GetTransform().SetPosition(map.camera.position);
    cameraObject.GetTransform().SetEulerAngles(map.camera.rotation);
    battlefield.camera = &cameraObject.AddComponent<engine::Camera>();
    // The camera refuses a near plane beyond its far plane at every step, so move them in an order
    // that never crosses.
    if (map.camera.farClipPlane > battlefield.camera->NearClipPlane()) {
        // Say the camera's near plane is at 0.3 and the map asks for 5 to 50. The far plane goes
        // to 50 first, which is beyond 0.3, and then the near plane goes to 5, which is below 50.
        battlefield.camera->SetFarClipPlane(map.camera.farClipPlane);
        battlefield.camera->SetNearClipPlane(map.camera.nearClipPlane);
    } else {
        // With the near plane at 0.3 and a map asking for 0.01 to 0.2, setting the far plane first
        // would put it in front of the near plane. Both orders count on the map's far plane lying
        // beyond its near plane, which ReadCamera checks.
        battlefield.camera->SetNearClipPlane(map.camera.nearClipPlane);
        battlefield.camera->SetFarClipPlane(map.camera.farClipPlane);
    }
    battlefield.camera->SetFieldOfView(map.camera.fieldOfView);
    return battlefield;
}

}  // namespace gravetap::app
