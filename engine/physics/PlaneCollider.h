// An endless ground plane through the collider's centre, facing the object's +y; everything below it
// counts as inside. It is always static, even on an object with a Rigidbody.
#pragma once

#include <memory>

#include "engine/physics/Collider.h"

class btStaticPlaneShape;

namespace gravetap::engine {

class PlaneCollider final : public Collider {
public:
    explicit PlaneCollider(PhysicsWorld& world);
    ~PlaneCollider() override;

private:
    btCollisionShape& Shape() noexcept override;
    void FitShape(const glm::vec3& scale) noexcept override;
    [[nodiscard]] ColliderGeometry GeometryAt(const glm::vec3& center, const glm::quat& rotation) const noexcept override;
    [[nodiscard]] bool IsAlwaysStatic() const noexcept override { return true; }

    std::unique_ptr<btStaticPlaneShape> _shape;
};

}  // namespace gravetap::engine
