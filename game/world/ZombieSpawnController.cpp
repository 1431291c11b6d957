// Objects, not colliders, are kept: a zombie swaps its capsule for a box when it becomes a boss, and
// either of them standing in the volume occupies the point.
#include "game/world/ZombieSpawnController.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/scene/SceneObject.h"

namespace gravetap::world {

void ZombieSpawnController::OnZombieDied(const engine::SceneObject& zombieObject) noexcept {
    std::erase(_zombies, &zombieObject);
}

void ZombieSpawnController::OnTriggerEnter(engine::Collider& other) {
    engine::SceneObject& object = other.Owner();
    if (!object.CompareTag(engine::ZombieTag)) {
        return;
    }
    if (std::find(_zombies.begin(), _zombies.end(), &object) == _zombies.end()) {
        _zombies.push_back(&object);
    }
}

void ZombieSpawnController::OnTriggerExit(engine::Collider& other) {
    std::erase(_zombies, &other.Owner());
}

}  // namespace gravetap::world
