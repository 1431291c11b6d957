// The plane collider: Bullet's static plane through the object's origin.
#include "engine/physics/PlaneCollider.h"

#include <btBulletDynamicsCommon.h>

namespace gravetap::engine {

PlaneCollider::PlaneCollider(PhysicsWorld& world)
    : Collider(world), _shape(std::make_unique<btStaticPlaneShape>(btVector3(0.0F, 1.0F, 0.0F), 0.0F)) {}

PlaneCollider::~PlaneCollider() = default;

btCollisionShape& PlaneCollider::Shape() noexcept { return *_shape; }

// An endless plane has no size to scale.
void PlaneCollider::FitShape(const glm::vec3& /*scale*/) noexcept {}

ColliderGeometry PlaneCollider::GeometryAt(const glm::vec3& center, const glm::quat& rotation) const noexcept {
    ColliderGeometry geometry;
    geometry.kind = ColliderGeometry::Kind::Plane;
    geometry.center = center;
    geometry.rotation = rotation;
    return geometry;
}

}  // namespace gravetap::engine
