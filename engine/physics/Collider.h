// A collision shape on a scene object. Without a Rigidbody on its object or a parent it is a static
// body; with one it is part of that body. A trigger pushes nothing and reports what enters and
// leaves it. Switching it off takes it out of the world without any exit event.
#pragma once

#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <memory>

#include "engine/physics/ColliderGeometry.h"
#include "engine/scene/Component.h"

class btCollisionObject;
class btCollisionShape;

namespace gravetap::engine {

class PhysicsWorld;
class Rigidbody;

class Collider : public Component {
public:
    ~Collider() override;

    [[nodiscard]] bool IsTrigger() const noexcept { return _isTrigger; }
    void SetIsTrigger(bool isTrigger);
    /// The shape's centre in the object's own space; it scales with the object.
    [[nodiscard]] const glm::vec3& Center() const noexcept { return _center; }
    void SetCenter(const glm::vec3& center);

    /// The body it moves with while in the world: the Rigidbody of its object or of the nearest
    /// parent that has one; null for a static collider.
    [[nodiscard]] Rigidbody* AttachedRigidbody() const noexcept { return _body; }
    /// Whether the world holds it. Switching on and off takes effect at the next step or query.
    [[nodiscard]] bool IsInWorld() const noexcept { return _host != Host::None; }
    /// Its shape in the world where the physics has it now (where its object is, when out of it).
    [[nodiscard]] ColliderGeometry Geometry() const;
    /// Order of creation in its world; ties between colliders of one object are broken by it.
    [[nodiscard]] std::uint32_t Serial() const noexcept { return _serial; }

    void OnEnable() override;
    void OnDisable() override;

protected:
    /// Smallest radius or half size a shape is given, so that one scaled to nothing stays valid.
    static constexpr float MinimumExtent = 1e-4F;

    explicit Collider(PhysicsWorld& world);

    /// For the subclasses' setters: the world refits the shape at the next step or query.
    void ShapeChanged();

    [[nodiscard]] virtual btCollisionShape& Shape() noexcept = 0;
    /// Sizes the Bullet shape for the object's world scale.
    virtual void FitShape(const glm::vec3& scale) noexcept = 0;
    /// The shape as fitted, with its centre at `center`.
    [[nodiscard]] virtual ColliderGeometry GeometryAt(const glm::vec3& center,
                                                      const glm::quat& rotation) const noexcept = 0;
    /// A collider that never joins a body (an infinite plane).
    [[nodiscard]] virtual bool IsAlwaysStatic() const noexcept { return false; }

private:
    friend class PhysicsWorld;
    friend class Rigidbody;
    friend class ContactTracker;

    enum class Host : std::uint8_t { None, Standalone, BodyPart };

    /// Where its centre is now in the world.
    void WorldCenter(glm::vec3& position, glm::quat& rotation) const;
    /// Whether the world scale moved away from the one the shape was fitted to. A rotated transform
    /// reports its scale only to within rounding, which must not refit the shape every step.
    [[nodiscard]] bool IsFittedTo(const glm::vec3& scale) const noexcept;

    PhysicsWorld* _world;
    /// Its own collision object, used while it stands alone (static, or a trigger riding a body).
    std::unique_ptr<btCollisionObject> _object;
    glm::vec3 _center{0.0F};
    glm::vec3 _fittedScale{1.0F};
    /// Pose of its centre relative to its body's origin, taken when it joined the body.
    glm::vec3 _offsetInBody{0.0F};
    glm::quat _rotationInBody{1.0F, 0.0F, 0.0F, 0.0F};
    /// The object's world matrix when a static collider was last placed.
    glm::mat4 _placedMatrix{0.0F};
    Rigidbody* _body = nullptr;
    std::uint32_t _serial = 0;
    /// Counts the times it joined the world, so that a stale event can be recognised.
    std::uint32_t _generation = 0;
    Host _host = Host::None;
    bool _isTrigger = false;
    bool _isTriggerInWorld = false;
    bool _isSwitchedOn = false;
    bool _isQueued = false;
    bool _isShapeStale = true;
};

}  // namespace gravetap::engine
