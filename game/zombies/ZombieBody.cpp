// One set of meshes serves every body: the torso is a standard capsule stretched to the authored
// radius and height, which keeps the renderers' meshes shared however many bodies there are.
#include "game/zombies/ZombieBody.h"

#include <glm/gtc/quaternion.hpp>
#include <memory>

#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace gravetap::zombies {

namespace {

constexpr config::ZombieMeshSettings StandardShape{};
// Head and arms in the standard shape's metres; they grow with its height.
constexpr glm::vec3 HeadSize{0.34F, 0.34F, 0.34F};
constexpr glm::vec3 ArmSize{0.13F, 0.6F, 0.13F};

struct BodyMeshes {
    std::shared_ptr<const engine::Mesh> torso = std::make_shared<const engine::Mesh>(
        engine::Mesh::Capsule(StandardShape.radius, StandardShape.height));
    std::shared_ptr<const engine::Mesh> head =
        std::make_shared<const engine::Mesh>(engine::Mesh::Box(HeadSize));
    std::shared_ptr<const engine::Mesh> arm =
        std::make_shared<const engine::Mesh>(engine::Mesh::Box(ArmSize));
};

/// Made once and never changed, so sharing them is safe.
const BodyMeshes& Meshes() {
    static const BodyMeshes meshes;
    return meshes;
}

engine::MeshRenderer& AddPart(engine::Scene& scene, engine::Transform& parent, const char* name,
                              engine::MeshRegistry& registry, std::shared_ptr<const engine::Mesh> mesh,
                              const glm::vec3& colour) {
    engine::SceneObject& part = scene.CreateObject(name, &parent);
    return part.AddComponent<engine::MeshRenderer>(registry, std::move(mesh), colour);
}

}  // namespace

ZombieBody& ZombieBody::Build(engine::SceneObject& parent, engine::MeshRegistry& meshes,
                              const glm::vec3& colour) {
    engine::Scene& scene = parent.GetScene();
    engine::SceneObject& object = scene.CreateObject(ObjectName, &parent.GetTransform());
    ZombieBody& body = object.AddComponent<ZombieBody>();
    engine::Transform& root = object.GetTransform();
    body._parts[Torso] = &AddPart(scene, root, "Torso", meshes, Meshes().torso, colour);
    body._parts[Head] = &AddPart(scene, root, "Head", meshes, Meshes().head, colour);
    const char* shoulderNames[] = {"LeftShoulder", "RightShoulder"};
    const char* armNames[] = {"LeftArm", "RightArm"};
    for (std::size_t side = 0; side < 2; ++side) {
        engine::SceneObject& shoulder = scene.CreateObject(shoulderNames[side], &root);
        body._shoulders[side] = &shoulder.GetTransform();
        // The arm hangs from its shoulder, so turning the shoulder swings it.
        engine::MeshRenderer& arm =
            AddPart(scene, shoulder.GetTransform(), armNames[side], meshes, Meshes().arm, colour);
        arm.GetTransform().SetLocalPosition({0.0F, -ArmSize.y * 0.5F, 0.0F});
        body._parts[LeftArm + side] = &arm;
    }
    body._colour = colour;
    body.SetShape(StandardShape);
    return body;
}

void ZombieBody::SetShape(const config::ZombieMeshSettings& shape) {
    _shape = shape;
    const float widen = shape.radius / StandardShape.radius;
    const float lengthen = shape.height / StandardShape.height;
    _parts[Torso]->GetTransform().SetLocalScale({widen, lengthen, widen});
    _parts[Torso]->GetTransform().SetLocalPosition({0.0F, shape.height * 0.5F, 0.0F});
    const float partScale = lengthen;
    _parts[Head]->GetTransform().SetLocalScale(glm::vec3{partScale});
    // The head sits a little into the top cap, as a neck would hold it.
    _parts[Head]->GetTransform().SetLocalPosition({0.0F, shape.height + HeadSize.y * 0.3F * partScale, 0.0F});
    const float shoulderHeight = shape.height * 0.78F;
    const float shoulderOffset = shape.radius + ArmSize.x * 0.5F * partScale;
    _shoulders[0]->SetLocalPosition({-shoulderOffset, shoulderHeight, 0.0F});
    _shoulders[1]->SetLocalPosition({shoulderOffset, shoulderHeight, 0.0F});
    _shoulders[0]->SetLocalScale(glm::vec3{partScale});
    _shoulders[1]->SetLocalScale(glm::vec3{partScale});
}

void ZombieBody::SetColour(const glm::vec3& colour) {
    _colour = colour;
    for (engine::MeshRenderer* part : _parts) {
        part->SetColour(colour);
    }
}

void ZombieBody::ApplyPose(const ZombiePose& pose) {
    _pose = pose;
    engine::Transform& transform = GetTransform();
    transform.SetLocalPosition(pose.offset);
    transform.SetLocalEulerAngles(pose.bodyAngles);
    // Raising an arm forwards turns its hanging -y towards +z: a negative pitch.
    _shoulders[0]->SetLocalEulerAngles({-pose.leftArmRaise, 0.0F, 0.0F});
    _shoulders[1]->SetLocalEulerAngles({-pose.rightArmRaise, 0.0F, 0.0F});
}

void ZombieBody::FollowPlayer(const engine::AnimationPlayback* player) {
    _player = player;
    ReceiveLateUpdate(player != nullptr);
}

void ZombieBody::LateUpdate() {
    if (_player != nullptr) {
        ApplyPose(ZombiePose::Of(*_player));
    }
}

}  // namespace gravetap::zombies
