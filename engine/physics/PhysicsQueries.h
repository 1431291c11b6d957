// Ray casts and sphere overlaps over the world's collision objects, filtered by layer mask and by
// whether triggers count. Overlaps take Bullet's broadphase for candidates and decide exactly.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/physics/QueryTriggerInteraction.h"
#include "engine/physics/RaycastHit.h"

class btCollisionWorld;

namespace gravetap::engine {

class Collider;

class PhysicsQueries {
public:
    explicit PhysicsQueries(btCollisionWorld& world);

    /// `direction` is a unit vector and `length` finite and positive.
    [[nodiscard]] bool Raycast(const glm::vec3& origin, const glm::vec3& direction, float length,
                               std::uint32_t layerMask, QueryTriggerInteraction triggers, RaycastHit& hit) const;
    /// Stores at most `results.size()` colliders, ordered by instance id and serial, and returns how
    /// many it stored.
    [[nodiscard]] std::size_t OverlapSphere(const glm::vec3& center, float radius, std::uint32_t layerMask,
                                            QueryTriggerInteraction triggers, std::span<Collider*> results);

private:
    btCollisionWorld& _world;
    /// Every collider found by one overlap, before the caller's buffer takes the first of them.
    std::vector<Collider*> _found;
};

}  // namespace gravetap::engine
