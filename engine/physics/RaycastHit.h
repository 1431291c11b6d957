// The nearest thing a ray met: the collider, the point and surface normal there, and how far along
// the ray it lies.
#pragma once

#include <glm/vec3.hpp>

namespace gravetap::engine {

class Collider;

struct RaycastHit {
    Collider* collider = nullptr;
    glm::vec3 point{0.0F};
    /// Unit surface normal at the point, facing the ray's origin side.
    glm::vec3 normal{0.0F};
    /// From the ray's origin to the point, in metres.
    float distance = 0.0F;
};

}  // namespace gravetap::engine
