// The sphere collider's size and its Bullet sphere.
#include "engine/physics/SphereCollider.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/logging/Log.h"
#include "engine/scene/SceneObject.h"

namespace gravetap::engine {

// Bullet's sphere starts at 0.5 and keeps that size until FitShape sets the real one. A negative
// or NaN radius becomes 0 here, without the log line SetRadius writes.
SphereCollider::SphereCollider(PhysicsWorld& world, float radius)
    : Collider(world), _shape(std::make_unique<btSphereShape>(0.5F)), _radius(std::max(0.0F, radius)) {}

// Defined here because the unique_ptr needs the complete btSphereShape to delete it, and the
// header only forward-declares that type.
SphereCollider::~SphereCollider() = default;

void SphereCollider::SetRadius(float radius) {
    if (!std::isfinite(radius) || radius < 0.0F) {
        Log::Error("Sphere radius {} of '{}' ignored", radius, Owner().Name());
        return;
    }
    _radius = radius;
    ShapeChanged();
}

btCollisionShape& SphereCollider::Shape() noexcept { return *_shape; }

void SphereCollider::FitShape(const glm::vec3& scale) noexcept {
    const float largest = std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
    // Absolute values make a mirrored axis count by its size: radius 0.5 at scale (1, -3, 2) gives
    // 1.5, unless MinimumExtent is larger.
    _fittedRadius = std::max(MinimumExtent, _radius * largest);
    _shape->setUnscaledRadius(_fittedRadius);
}

ColliderGeometry SphereCollider::GeometryAt(const glm::vec3& center, const glm::quat& rotation) const noexcept {
    // The radius is the one from the last FitShape, and 0 before the first.
    ColliderGeometry geometry = ColliderGeometry::Sphere(center, _fittedRadius);
    geometry.rotation = rotation;
    geometry.convex = _shape.get();
    return geometry;
}

}  // namespace gravetap::engine
