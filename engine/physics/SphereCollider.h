// A sphere around the collider's centre; the radius scales with the object's largest scale axis.
#pragma once

#include <memory>

#include "engine/physics/Collider.h"

class btSphereShape;

namespace gravetap::engine {

class SphereCollider final : public Collider {
public:
    explicit SphereCollider(PhysicsWorld& world, float radius = 0.5F);
    ~SphereCollider() override;

    [[nodiscard]] float Radius() const noexcept { return _radius; }
    /// Metres before scaling; a negative or non-finite radius is logged and ignored.
    void SetRadius(float radius);

private:
    btCollisionShape& Shape() noexcept override;
    void FitShape(const glm::vec3& scale) noexcept override;
    [[nodiscard]] ColliderGeometry GeometryAt(const glm::vec3& center, const glm::quat& rotation) const noexcept override;

    std::unique_ptr<btSphereShape> _shape;
    float _radius;
    float _fittedRadius = 0.0F;
};

}  // namespace gravetap::engine
