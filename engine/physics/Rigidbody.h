// A scene object driven by the physics: mass, velocities, forces, constraints and gravity. Its shape
// is made of the colliders on its object and on children without a body of their own. The world
// moves the object's transform after every step; moving the transform teleports the body.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "engine/physics/ForceMode.h"
#include "engine/physics/RigidbodyConstraints.h"
#include "engine/scene/Component.h"

class btCollisionShape;
class btCompoundShape;
class btRigidBody;
class btTransform;

namespace gravetap::engine {

class Collider;
class PhysicsWorld;

class Rigidbody final : public Component {
public:
    /// Radians per second; the spin is clamped to it after every step.
    static constexpr float DefaultMaxAngularVelocity = 7.0F;

    explicit Rigidbody(PhysicsWorld& world);
    ~Rigidbody() override;

    // ---- settings -----------------------------------------------------------------------------
    /// Kilograms; a value that is not positive and finite is logged and ignored.
    [[nodiscard]] float Mass() const noexcept { return _mass; }
    void SetMass(float mass);
    /// Slows the body: each step keeps 1 - drag x 0.02 of its velocity; negative values count as 0.
    [[nodiscard]] float Drag() const noexcept { return _drag; }
    void SetDrag(float drag);
    [[nodiscard]] float AngularDrag() const noexcept { return _angularDrag; }
    void SetAngularDrag(float angularDrag);
    /// A kinematic body ignores forces and gravity; it moves where it is put and pushes others.
    [[nodiscard]] bool IsKinematic() const noexcept { return _isKinematic; }
    void SetIsKinematic(bool isKinematic);
    [[nodiscard]] bool UseGravity() const noexcept { return _useGravity; }
    void SetUseGravity(bool useGravity);
    [[nodiscard]] RigidbodyConstraints Constraints() const noexcept { return _constraints; }
    /// Frozen axes also lose their share of the current velocities.
    void SetConstraints(RigidbodyConstraints constraints);
    [[nodiscard]] float MaxAngularVelocity() const noexcept { return _maxAngularVelocity; }
    void SetMaxAngularVelocity(float radiansPerSecond);

    // ---- state --------------------------------------------------------------------------------
    /// Metres per second, in the world.
    [[nodiscard]] glm::vec3 Velocity() const noexcept;
    void SetVelocity(const glm::vec3& velocity);
    /// Radians per second about world axes.
    [[nodiscard]] glm::vec3 AngularVelocity() const noexcept;
    void SetAngularVelocity(const glm::vec3& angularVelocity);
    /// The body's pose (its object's, while out of the world).
    [[nodiscard]] glm::vec3 Position() const;
    [[nodiscard]] glm::quat Rotation() const;
    /// Teleports body and transform at once.
    void SetPosition(const glm::vec3& position);
    void SetRotation(const glm::quat& rotation);
    /// Where the next step takes it: a kinematic body travels there and pushes what is in the
    /// way; a dynamic one is put there, keeping its velocity.
    void MovePosition(const glm::vec3& position);
    void MoveRotation(const glm::quat& rotation);

    // ---- pushes (ignored while kinematic or switched off) ---------------------------------------
    void AddForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
    /// About world axes; Force and Impulse go through the inertia, VelocityChange ignores it.
    void AddTorque(const glm::vec3& torque, ForceMode mode = ForceMode::Force);
    /// Pushes away from `position` lowered by `upwardsModifier` (so a positive value also lifts),
    /// with `force` times (1 - distance / radius); nothing beyond the radius.
    void AddExplosionForce(float force, const glm::vec3& position, float radius, float upwardsModifier = 0.0F,
                           ForceMode mode = ForceMode::Force);

    /// The colliders that make up its shape, while it is in the world.
    [[nodiscard]] std::span<Collider* const> Colliders() const noexcept { return _colliders; }
    [[nodiscard]] bool IsInWorld() const noexcept { return _isInWorld; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;

    /// Whether a push can act now; joins the world first if it is waiting to.
    [[nodiscard]] bool CanBePushed();
    /// Shape, mass, flags, damping, factors and gravity from the settings and the colliders.
    void Rebuild(const glm::vec3& worldGravity);
    void ApplyMass();
    void ApplyDamping();
    void ApplyFactors();
    void ApplyGravity(const glm::vec3& worldGravity);
    void ClampSpin();
    /// Points the body at no collider's shape, for while it is out of the world.
    void ReleaseShape();
    /// Puts the body at a pose with no motion implied.
    void Teleport(const btTransform& pose);
    /// Puts the body where its transform is.
    void PlaceAtTransform();
    /// Teleports after the transform was moved, and applies MovePosition and MoveRotation.
    void SyncBeforeStep();
    /// Writes the stepped pose to the transform.
    void SyncAfterStep();
    /// Changes that need the body taken out and put back into the world.
    void RequestRebuild();

    PhysicsWorld* _world;
    std::unique_ptr<btCollisionShape> _emptyShape;
    std::unique_ptr<btCompoundShape> _compound;
    std::unique_ptr<btRigidBody> _body;
    std::vector<Collider*> _colliders;
    /// The transform's world matrix as the body last left it.
    glm::mat4 _syncedMatrix{0.0F};
    glm::vec3 _movePosition{0.0F};
    glm::quat _moveRotation{1.0F, 0.0F, 0.0F, 0.0F};
    float _mass = 1.0F;
    float _drag = 0.0F;
    float _angularDrag = 0.05F;
    float _maxAngularVelocity = DefaultMaxAngularVelocity;
    RigidbodyConstraints _constraints = RigidbodyConstraints::None;
    bool _isKinematic = false;
    bool _useGravity = true;
    bool _hasMovePosition = false;
    bool _hasMoveRotation = false;
    bool _wasMovedThisStep = false;
    bool _isSwitchedOn = false;
    bool _isInWorld = false;
    bool _isQueued = false;
    bool _needsRebuild = true;
};

}  // namespace gravetap::engine
