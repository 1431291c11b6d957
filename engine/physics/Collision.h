// What a collision event tells the components of one of the two objects: the other collider, its
// body and where they touch. Exit events carry no contact.
#pragma once

#include <glm/vec3.hpp>

#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"

namespace gravetap::engine {

class Rigidbody;

struct Collision {
    /// The other collider; never null.
    Collider* collider = nullptr;
    /// The other collider's body, or null for a static collider.
    Rigidbody* rigidbody = nullptr;
    /// Whether point and normal describe a contact (enter events); exits have none.
    bool hasContact = false;
    /// The deepest contact point, in the world.
    glm::vec3 point{0.0F};
    /// Unit normal at the contact, pointing from the other collider towards this one.
    glm::vec3 normal{0.0F};

    [[nodiscard]] SceneObject& Object() const noexcept { return collider->Owner(); }
};

}  // namespace gravetap::engine
