// A half-line in the world: where a touch points into the scene, for ray casts and picking.
#pragma once

#include <glm/vec3.hpp>

namespace gravetap::engine {

struct Ray {
    glm::vec3 origin{0.0F};
    glm::vec3 direction{0.0F, 0.0F, 1.0F};  ///< unit length

    [[nodiscard]] glm::vec3 GetPoint(float distance) const noexcept { return origin + direction * distance; }
};

}  // namespace gravetap::engine
