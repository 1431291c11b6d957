// The shape of a collider in the world at one moment, and exact overlap tests between two such
// shapes: analytic for spheres, capsules and planes, GJK for boxes against capsules and boxes.
#pragma once

#include <cstdint>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

class btConvexShape;

namespace gravetap::engine {

struct ColliderGeometry {
    enum class Kind : std::uint8_t { Sphere, Capsule, Box, Plane };

    Kind kind = Kind::Sphere;
    /// Centre of a sphere, capsule or box; a point on a plane.
    glm::vec3 center{0.0F};
    /// Orientation of a capsule (its axis is local y), a box, or a plane (its normal is local y).
    glm::quat rotation{1.0F, 0.0F, 0.0F, 0.0F};
    /// Half the box's size along its own axes.
    glm::vec3 halfExtents{0.0F};
    /// Radius of a sphere or of a capsule's caps.
    float radius = 0.0F;
    /// Half the length of the capsule's axis segment, between the centres of its caps.
    float halfSegment = 0.0F;
    /// The Bullet shape, for the tests that need GJK; null for a plain query sphere.
    const btConvexShape* convex = nullptr;

    [[nodiscard]] static ColliderGeometry Sphere(const glm::vec3& center, float radius) noexcept;
};

/// Whether the two shapes touch or overlap; two planes never do.
[[nodiscard]] bool Overlap(const ColliderGeometry& a, const ColliderGeometry& b) noexcept;

}  // namespace gravetap::engine
