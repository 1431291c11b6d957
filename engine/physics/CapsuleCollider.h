// A capsule standing along the object's y axis: `height` is its full length, caps included, and the
// caps' `radius` scales with the larger of the object's x and z scales.
#pragma once

#include <memory>

#include "engine/physics/Collider.h"

class btCapsuleShape;

namespace gravetap::engine {

class CapsuleCollider final : public Collider {
public:
    explicit CapsuleCollider(PhysicsWorld& world, float radius = 0.5F, float height = 2.0F);
    ~CapsuleCollider() override;

    [[nodiscard]] float Radius() const noexcept { return _radius; }
    [[nodiscard]] float Height() const noexcept { return _height; }
    /// Metres before scaling; negative or non-finite values are logged and ignored. A height below
    /// twice the radius makes a sphere.
    void SetRadius(float radius);
    void SetHeight(float height);

private:
    btCollisionShape& Shape() noexcept override;
    void FitShape(const glm::vec3& scale) noexcept override;
    [[nodiscard]] ColliderGeometry GeometryAt(const glm::vec3& center, const glm::quat& rotation) const noexcept override;

    std::unique_ptr<btCapsuleShape> _shape;
    float _radius;
    float _height;
    float _fittedRadius = 0.0F;
    float _fittedHalfSegment = 0.0F;
};

}  // namespace gravetap::engine
