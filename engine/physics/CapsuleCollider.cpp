// The capsule collider's size and its Bullet capsule, refitted in place.
#include "engine/physics/CapsuleCollider.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/logging/Log.h"
#include "engine/scene/SceneObject.h"

namespace gravetap::engine {

namespace {

// Keeps a capsule's unscaled radius and height and applies the object's scale only when the shape
// is fitted. The setters store a valid length and call ShapeChanged; FitShape later works out the
// scaled sizes, keeps them in the fitted fields and writes them into the existing Bullet shape.
// GeometryAt reports those fitted values, so a new size does not show there before the next fit.
class FittedCapsule final : public btCapsuleShape {
public:
    FittedCapsule() : btCapsuleShape(0.5F, 1.0F) {}

    // Bullet's capsule is a segment along y with its whole radius as margin.
    void Fit(btScalar radius, btScalar halfSegment) {
        m_implicitShapeDimensions.setValue(radius, halfSegment, radius);
        m_collisionMargin = radius;
    }
};

// Zero passes, as FitShape raises a vanishing radius to MinimumExtent; isfinite rejects NaN and
// infinity.
bool IsValidLength(float length) noexcept { return std::isfinite(length) && length >= 0.0F; }

}  // namespace

CapsuleCollider::CapsuleCollider(PhysicsWorld& world, float radius, float height)
    : Collider(world),
      _shape(std::make_unique<FittedCapsule>()),
      _radius(IsValidLength(radius) ? radius : 0.5F),
      _height(IsValidLength(height) ? height : 2.0F) {}

CapsuleCollider::~CapsuleCollider() = default;

void CapsuleCollider::SetRadius(float radius) {
    if (!IsValidLength(radius)) {
        Log::Error("Capsule radius {} of '{}' ignored", radius, Owner().Name());
        return;
    }
    _radius = radius;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    if (!IsValidLength(height)) {
        Log::Error("Capsule height {} of '{}' ignored", height, Owner().Name());
        return;
    }
    _height = height;
    ShapeChanged();
}

btCollisionShape& CapsuleCollider::Shape() noexcept { return *_shape; }

void CapsuleCollider::FitShape(const glm::vec3& scale) noexcept {
    _fittedRadius = std::max(MinimumExtent, _radius * std::max(std::abs(scale.x), std::abs(scale.z)));
    // The caps are part of the height, so the radius comes off each half. Radius 0.5 and height 2
    // at scale (1, 2, 3) give a radius of 1.5 and a half segment of 2 - 1.5 = 0.5.
    _fittedHalfSegment = std::max(0.0F, 0.5F * _height * std::abs(scale.y) - _fittedRadius);
    // The cast holds because the constructor puts nothing but a FittedCapsule in _shape.
    static_cast<FittedCapsule&>(*_shape).Fit(_fittedRadius, _fittedHalfSegment);
}

ColliderGeometry CapsuleCollider::GeometryAt(const glm::vec3& center, const glm::quat& rotation) const noexcept {
    ColliderGeometry geometry;
    geometry.kind = ColliderGeometry::Kind::Capsule;
    geometry.center = center;
    geometry.rotation = rotation;
    geometry.radius = _fittedRadius;
    geometry.halfSegment = _fittedHalfSegment;
    geometry.convex = _shape.get();
    return geometry;
}

}  // namespace gravetap::engine
