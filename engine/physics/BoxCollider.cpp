// The box collider's size and its Bullet box, refitted in place so that a growing box allocates
// nothing.
#include "engine/physics/BoxCollider.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>

#include "engine/logging/Log.h"
#include "engine/physics/detail/BulletMath.h"
#include "engine/scene/SceneObject.h"

namespace gravetap::engine {

namespace {

constexpr float UnitHalfExtent = 0.5F;

bool IsValidSize(const glm::vec3& size) noexcept {
    for (int axis = 0; axis < 3; ++axis) {
        if (!std::isfinite(size[axis]) || size[axis] < 0.0F) {
            return false;
        }
    }
    return true;
}

}  // namespace

BoxCollider::BoxCollider(PhysicsWorld& world, const glm::vec3& size)
    : Collider(world),
      _shape(std::make_unique<btBoxShape>(btVector3(UnitHalfExtent, UnitHalfExtent, UnitHalfExtent))),
      _size(IsValidSize(size) ? size : glm::vec3(1.0F)) {}

BoxCollider::~BoxCollider() = default;

void BoxCollider::SetSize(const glm::vec3& size) {
    if (!IsValidSize(size)) {
        Log::Error("Box size ({}, {}, {}) of '{}' ignored", size.x, size.y, size.z, Owner().Name());
        return;
    }
    _size = size;
    ShapeChanged();
}

btCollisionShape& BoxCollider::Shape() noexcept { return *_shape; }

void BoxCollider::FitShape(const glm::vec3& scale) noexcept {
    _fittedHalfExtents = glm::max(glm::vec3(MinimumExtent), 0.5F * _size * glm::abs(scale));
    // Scaling the unit box gives the half extents, margin included; then the margin is made to fit
    // inside a thin box, as Bullet's constructor would, keeping the extents.
    _shape->setLocalScaling(ToBullet(_fittedHalfExtents / UnitHalfExtent));
    const float thinnest = std::min({_fittedHalfExtents.x, _fittedHalfExtents.y, _fittedHalfExtents.z});
    _shape->setMargin(std::min(CONVEX_DISTANCE_MARGIN, 0.1F * thinnest));
}

ColliderGeometry BoxCollider::GeometryAt(const glm::vec3& center, const glm::quat& rotation) const noexcept {
    ColliderGeometry geometry;
    geometry.kind = ColliderGeometry::Kind::Box;
    geometry.center = center;
    geometry.rotation = rotation;
    geometry.halfExtents = _fittedHalfExtents;
    geometry.convex = _shape.get();
    return geometry;
}

}  // namespace gravetap::engine
