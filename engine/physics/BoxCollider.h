// A box around the collider's centre, aligned with the object; its size scales with the object.
#pragma once

#include <memory>

#include <glm/vec3.hpp>

#include "engine/physics/Collider.h"

class btBoxShape;

namespace gravetap::engine {

class BoxCollider final : public Collider {
public:
    explicit BoxCollider(PhysicsWorld& world, const glm::vec3& size = glm::vec3(1.0F));
    ~BoxCollider() override;

    /// Full edge lengths in metres before scaling.
    [[nodiscard]] const glm::vec3& Size() const noexcept { return _size; }
    /// A negative or non-finite edge is logged and the size left as it was.
    void SetSize(const glm::vec3& size);

private:
    btCollisionShape& Shape() noexcept override;
    void FitShape(const glm::vec3& scale) noexcept override;
    [[nodiscard]] ColliderGeometry GeometryAt(const glm::vec3& center, const glm::quat& rotation) const noexcept override;

    std::unique_ptr<btBoxShape> _shape;
    glm::vec3 _size;
    glm::vec3 _fittedHalfExtents{0.0F};
};

}  // namespace gravetap::engine
