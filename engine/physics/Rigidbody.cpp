// The rigid body's settings, pushes and the hand-over of poses between body and transform.
#include "engine/physics/Rigidbody.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/logging/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/detail/BulletMath.h"
#include "engine/physics/detail/CollisionObjectLink.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace gravetap::engine {

namespace {

// Drag k loses k * dt of the velocity per step; Bullet keeps (1 - damping)^dt of it instead.
float BulletDamping(float perSecond) noexcept {
    // With a 0.02 s step, drag 5 keeps 0.9 of the velocity per step. Over the 50 steps of a second
    // that is 0.9^50, about 0.005, so the damping is about 0.995, and Bullet's (1 - 0.995)^0.02
    // comes back to 0.9. The floor at 0 keeps the base of the power from going negative under very
    // large drag.
    const float kept = std::max(0.0F, 1.0F - perSecond * PhysicsWorld::StepSeconds);
    return std::clamp(1.0F - std::pow(kept, 1.0F / PhysicsWorld::StepSeconds), 0.0F, 1.0F);
}

// NaN and infinity become 0 as well, so a bad setting replaces the old value instead of being
// refused as in SetMass.
float NonNegative(float value) noexcept { return std::isfinite(value) && value > 0.0F ? value : 0.0F; }

// Builds a per-axis multiplier: FreezePositionY alone gives (1, 0, 1), which wipes out the y part
// of whatever it is multiplied with.
btVector3 FreeAxes(RigidbodyConstraints constraints, RigidbodyConstraints x, RigidbodyConstraints y,
                   RigidbodyConstraints z) noexcept {
    const auto free = [constraints](RigidbodyConstraints axis) { return Freezes(constraints, axis) ? 0.0F : 1.0F; };
    return {free(x), free(y), free(z)};
}

bool IsUsable(const glm::vec3& vector) noexcept {
    return std::isfinite(vector.x) && std::isfinite(vector.y) && std::isfinite(vector.z);
}

// A quaternion of almost no length is refused because normalizing it would divide by nearly zero.
// A NaN component makes the length NaN and fails too.
bool IsUsable(const glm::quat& rotation) noexcept {
    const float length = glm::length(rotation);
    return std::isfinite(length) && length > 1e-6F;
}

}  // namespace

// The body gets no motion state, so poses pass between Bullet and the transform only through the
// explicit sync and teleport methods.
Rigidbody::Rigidbody(PhysicsWorld& world)
    : _world(&world), _emptyShape(std::make_unique<btEmptyShape>()), _compound(std::make_unique<btCompoundShape>(false)) {
    const btRigidBody::btRigidBodyConstructionInfo info(_mass, nullptr, _emptyShape.get(), btVector3(0.0F, 0.0F, 0.0F));
    _body = std::make_unique<btRigidBody>(info);
    // Sleeping bodies would ignore the game's pushes and velocities until woken.
    _body->setActivationState(DISABLE_DEACTIVATION);
    // Stores this component's address in the Bullet object, which is how LinkedBody finds its way
    // back.
    LinkToBody(*_body, *this);
    _colliders.reserve(2);
    // Comes last, so that the world is handed a component whose body already exists.
    world.Register(*this);
}

Rigidbody::~Rigidbody() {
    // Runs before the members are destroyed, so the Bullet body and its shapes still exist while
    // the world lets go of them.
    if (_world != nullptr) {
        _world->Unregister(*this);
    }
}

// ---- settings ---------------------------------------------------------------------------------

void Rigidbody::SetMass(float mass) {
    // Zero is refused too, since Bullet reads a mass of 0 as an immovable body. The old mass stays
    // in force.
    if (!std::isfinite(mass) || mass <= 0.0F) {
        Log::Error("Mass {} of '{}' ignored: a mass must be positive", mass, Owner().Name());
        return;
    }
    _mass = mass;
    // The inertia depends on the mass and is recomputed with it. On a kinematic body the new mass
    // is merely kept for when it turns dynamic again.
    ApplyMass();
}

void Rigidbody::SetDrag(float drag) {
    _drag = NonNegative(drag);
    ApplyDamping();
}

void Rigidbody::SetAngularDrag(float angularDrag) {
    _angularDrag = NonNegative(angularDrag);
    ApplyDamping();
}

void Rigidbody::SetIsKinematic(bool isKinematic) {
    if (_isKinematic == isKinematic) {
        return;
    }
    // Pushes are refused from here on, but Bullet's own flag and mass change only when Rebuild
    // runs.
    _isKinematic = isKinematic;
    RequestRebuild();
}

void Rigidbody::SetUseGravity(bool useGravity) {
    _useGravity = useGravity;
    // Without a world there is no gravity vector to apply, so only the setting is kept.
    if (_world != nullptr) {
        ApplyGravity(_world->Gravity());
    }
}

void Rigidbody::SetConstraints(RigidbodyConstraints constraints) {
    _constraints = constraints;
    // The new factors must be in place first, because the next two lines multiply by them:
    // velocity (3, 4, 0) with y frozen becomes (3, 0, 0).
    ApplyFactors();
    _body->setLinearVelocity(_body->getLinearVelocity() * _body->getLinearFactor());
    _body->setAngularVelocity(_body->getAngularVelocity() * _body->getAngularFactor());
}

void Rigidbody::SetMaxAngularVelocity(float radiansPerSecond) {
    _maxAngularVelocity = NonNegative(radiansPerSecond);
    // A lower limit slows the present spin at once. A limit of 0, which is also what an invalid
    // value turns into, stops it.
    ClampSpin();
}

// ---- state ------------------------------------------------------------------------------------

glm::vec3 Rigidbody::Velocity() const noexcept { return ToGlm(_body->getLinearVelocity()); }

void Rigidbody::SetVelocity(const glm::vec3& velocity) {
    if (IsUsable(velocity)) {
        // Bullet stores a velocity as given, without applying the factor, so frozen axes have to
        // be removed here.
        _body->setLinearVelocity(ToBullet(velocity) * _body->getLinearFactor());
    }
}

glm::vec3 Rigidbody::AngularVelocity() const noexcept { return ToGlm(_body->getAngularVelocity()); }

void Rigidbody::SetAngularVelocity(const glm::vec3& angularVelocity) {
    if (IsUsable(angularVelocity)) {
        _body->setAngularVelocity(ToBullet(angularVelocity) * _body->getAngularFactor());
        ClampSpin();
    }
}

glm::vec3 Rigidbody::Position() const {
    // Out of the world the Bullet pose may lag behind, so the transform is the one to ask.
    return _isInWorld ? ToGlm(_body->getWorldTransform().getOrigin()) : GetTransform().Position();
}

glm::quat Rigidbody::Rotation() const {
    return _isInWorld ? ToGlm(_body->getWorldTransform().getRotation()) : GetTransform().Rotation();
}

void Rigidbody::SetPosition(const glm::vec3& position) {
    if (!IsUsable(position)) {
        Log::Error("Position of '{}' ignored: not a finite vector", Owner().Name());
        return;
    }
    Transform& transform = GetTransform();
    transform.SetPosition(position);
    if (_isInWorld) {
        btTransform pose = _body->getWorldTransform();
        pose.setOrigin(ToBullet(position));
        Teleport(pose);
        // Recorded after the transform has moved, so that SyncBeforeStep doesn't take this change
        // for an outside move and teleport again.
        _syncedMatrix = transform.LocalToWorld();
        _world->MarkBoundsStale();
    }
}

void Rigidbody::SetRotation(const glm::quat& rotation) {
    if (!IsUsable(rotation)) {
        Log::Error("Rotation of '{}' ignored: not a usable quaternion", Owner().Name());
        return;
    }
    Transform& transform = GetTransform();
    // Normalized because IsUsable lets through any length above 1e-6, while a rotation needs unit
    // length.
    transform.SetRotation(glm::normalize(rotation));
    if (_isInWorld) {
        btTransform pose = _body->getWorldTransform();
        pose.setRotation(ToBullet(transform.Rotation()));
        Teleport(pose);
        _syncedMatrix = transform.LocalToWorld();
        _world->MarkBoundsStale();
    }
}

void Rigidbody::MovePosition(const glm::vec3& position) {
    if (!IsUsable(position)) {
        Log::Error("Move of '{}' ignored: not a finite position", Owner().Name());
        return;
    }
    // Only remembered: SyncBeforeStep applies it, and until then Position() still gives the old
    // place. A second call before the step replaces the first.
    _movePosition = position;
    _hasMovePosition = true;
}

void Rigidbody::MoveRotation(const glm::quat& rotation) {
    if (!IsUsable(rotation)) {
        Log::Error("Turn of '{}' ignored: not a usable quaternion", Owner().Name());
        return;
    }
    _moveRotation = glm::normalize(rotation);
    _hasMoveRotation = true;
}

// ---- pushes -----------------------------------------------------------------------------------

void Rigidbody::AddForce(const glm::vec3& force, ForceMode mode) {
    // The vector is tested first because CanBePushed may make the world apply its pending changes.
    if (!IsUsable(force) || !CanBePushed()) {
        return;
    }
    const btVector3 push = ToBullet(force);
    switch (mode) {
    case ForceMode::Force:
        _body->applyCentralForce(push);
        break;
    case ForceMode::Acceleration:
        // Multiplying by the mass cancels Bullet's division by it: 3 m/s² on 4 kg is applied as 12
        // N and yields 3 m/s² again.
        _body->applyCentralForce(push * _mass);
        break;
    case ForceMode::Impulse:
        _body->applyCentralImpulse(push);
        break;
    case ForceMode::VelocityChange:
        // Writing the velocity directly bypasses the factor that Bullet applies to forces and
        // impulses, so it is multiplied in here.
        _body->setLinearVelocity(_body->getLinearVelocity() + push * _body->getLinearFactor());
        break;
    }
}

void Rigidbody::AddTorque(const glm::vec3& torque, ForceMode mode) {
    if (!IsUsable(torque) || !CanBePushed()) {
        return;
    }
    const btVector3 twist = ToBullet(torque);
    switch (mode) {
    case ForceMode::Force:
        _body->applyTorque(twist);
        break;
    case ForceMode::Acceleration: {
        // The local inertia is a diagonal along the body's own axes. Turning it into world axes as
        // R * I * R^T gives the torque whose division by the inertia leaves the requested angular
        // acceleration.
        const btMatrix3x3& basis = _body->getWorldTransform().getBasis();
        const btMatrix3x3 worldInertia = basis.scaled(_body->getLocalInertia()) * basis.transpose();
        _body->applyTorque(worldInertia * twist);
        break;
    }
    case ForceMode::Impulse:
        _body->applyTorqueImpulse(twist);
        break;
    case ForceMode::VelocityChange:
        _body->setAngularVelocity(_body->getAngularVelocity() + twist * _body->getAngularFactor());
        break;
    }
    // Impulse and VelocityChange alter the spin at once and may exceed the limit. Force and
    // Acceleration only add up torque, whose effect SyncAfterStep clamps after the step.
    ClampSpin();
}

void Rigidbody::AddExplosionForce(float force, const glm::vec3& position, float radius, float upwardsModifier,
                                  ForceMode mode) {
    if (!std::isfinite(radius) || radius <= 0.0F) {
        Log::Error("Explosion on '{}' ignored: its radius {} must be positive", Owner().Name(), radius);
        return;
    }
    const glm::vec3 bodyPosition = Position();
    const float distance = glm::distance(position, bodyPosition);
    // Written as a negation so that a NaN distance also ends here.
    if (!(distance <= radius)) {
        return;
    }
    // Only the direction uses the lowered centre; the falloff uses the distance to the real one.
    // For a blast at the origin with force 100, radius 6 and modifier 4, a body at (3, 0, 0) gets
    // direction (0.6, 0.8, 0) and half the force, so (30, 40, 0).
    glm::vec3 direction = bodyPosition - (position - glm::vec3(0.0F, upwardsModifier, 0.0F));
    const float length = glm::length(direction);
    // A body right at the (lowered) centre has no way out but up.
    direction = length > 1e-6F ? direction / length : glm::vec3(0.0F, 1.0F, 0.0F);
    AddForce(direction * (force * (1.0F - distance / radius)), mode);
}

// ---- hooks ------------------------------------------------------------------------------------

void Rigidbody::OnEnable() {
    _isSwitchedOn = true;
    if (_world != nullptr) {
        _world->QueueWithColliders(*this);
    }
}

void Rigidbody::OnDisable() {
    _isSwitchedOn = false;
    if (_world != nullptr) {
        _world->QueueWithColliders(*this);
    }
}

// ---- for the world ----------------------------------------------------------------------------

bool Rigidbody::CanBePushed() {
    if (!_isSwitchedOn || _isKinematic || _world == nullptr) {
        return false;
    }
    // A body enabled a moment ago may still be waiting in the queue. Letting it join now keeps its
    // first push from being lost, and the flag is read again because it may still be outside
    // afterwards.
    if (!_isInWorld) {
        _world->ApplyPendingChanges();
    }
    return _isInWorld;
}

void Rigidbody::RequestRebuild() {
    // Stays set until Rebuild has carried all settings over to the body.
    _needsRebuild = true;
    if (_world != nullptr) {
        _world->Queue(*this);
    }
}

void Rigidbody::ReleaseShape() {
    // Empties the compound from the end. Rebuild only appends, so children left here would appear
    // twice in the next shape.
    while (_compound->getNumChildShapes() > 0) {
        _compound->removeChildShapeByIndex(_compound->getNumChildShapes() - 1);
    }
    // The colliders own their shapes, so the body must not keep pointing at one that may be
    // destroyed while it is out of the world.
    _body->setCollisionShape(_emptyShape.get());
}

void Rigidbody::Rebuild(const glm::vec3& worldGravity) {
    btCollisionShape* shape = _emptyShape.get();
    // The comparison is exact: the slightest offset or turn needs the compound, since a bare shape
    // sits right at the body's origin.
    const bool isSingleCentred = _colliders.size() == 1 && _colliders.front()->_offsetInBody == glm::vec3(0.0F) &&
                                 _colliders.front()->_rotationInBody == glm::quat(1.0F, 0.0F, 0.0F, 0.0F);
    if (isSingleCentred) {
        // One centred collider is its own shape: a compound around it would only cost time.
        shape = &_colliders.front()->Shape();
    } else if (!_colliders.empty()) {
        // Children are added in the order of _colliders, because ColliderOfPart uses Bullet's
        // child index as an index into that list.
        for (Collider* collider : _colliders) {
            _compound->addChildShape(ToBullet(collider->_offsetInBody, collider->_rotationInBody), &collider->Shape());
        }
        shape = _compound.get();
    }
    // Must come before ApplyMass, which computes the inertia from the shape the body holds.
    _body->setCollisionShape(shape);
    // The kinematic bit is cleared first, so a body switched back to dynamic loses it while the
    // other flags survive.
    int flags = _body->getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
    if (_isKinematic) {
        flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    }
    _body->setCollisionFlags(flags);
    ApplyMass();
    ApplyDamping();
    ApplyFactors();
    ApplyGravity(worldGravity);
    _needsRebuild = false;
}

void Rigidbody::ApplyMass() {
    if (_isKinematic) {
        // Bullet takes zero mass as infinite, so forces and contacts don't move the body.
        _body->setMassProps(0.0F, btVector3(0.0F, 0.0F, 0.0F));
    } else {
        btVector3 inertia(0.0F, 0.0F, 0.0F);
        const btCollisionShape* shape = _body->getCollisionShape();
        // The empty shape can't supply an inertia. It stays zero, which Bullet stores as zero
        // inverse inertia, so torques don't turn a body without colliders.
        if (shape != _emptyShape.get()) {
            shape->calculateLocalInertia(_mass, inertia);
        }
        _body->setMassProps(_mass, inertia);
    }
    // Refreshes the world-space inverse inertia, which torque impulses may use before the next
    // step.
    _body->updateInertiaTensor();
}

void Rigidbody::ApplyDamping() { _body->setDamping(BulletDamping(_drag), BulletDamping(_angularDrag)); }

void Rigidbody::ApplyFactors() {
    using C = RigidbodyConstraints;
    // Bullet multiplies forces and impulses by these factors, which act along world axes, not the
    // body's own.
    _body->setLinearFactor(FreeAxes(_constraints, C::FreezePositionX, C::FreezePositionY, C::FreezePositionZ));
    _body->setAngularFactor(FreeAxes(_constraints, C::FreezeRotationX, C::FreezeRotationY, C::FreezeRotationZ));
}

void Rigidbody::ApplyGravity(const glm::vec3& worldGravity) {
    // The flag keeps the world from handing its gravity back when the body rejoins it.
    if (_useGravity) {
        _body->setFlags(_body->getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        _body->setGravity(ToBullet(worldGravity));
    } else {
        _body->setFlags(_body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
        // The flag alone would leave the gravity already stored in the body at work, so the vector
        // is cleared too.
        _body->setGravity(btVector3(0.0F, 0.0F, 0.0F));
    }
}

void Rigidbody::ClampSpin() {
    const btVector3 spin = _body->getAngularVelocity();
    const float speed = spin.length();
    // Scaling the whole vector keeps the axis: (0, 14, 0) with limit 7 becomes (0, 7, 0). The
    // limit is at least 0, so the division is reached only with a speed above 0.
    if (speed > _maxAngularVelocity) {
        _body->setAngularVelocity(spin * (_maxAngularVelocity / speed));
    }
}

void Rigidbody::Teleport(const btTransform& pose) {
    // For a kinematic body this call saves the old pose as the interpolation pose, so the line
    // that overwrites it has to come second.
    _body->setCenterOfMassTransform(pose);
    // A kinematic body would take the jump for a move and set off with its speed.
    _body->setInterpolationWorldTransform(pose);
}

void Rigidbody::PlaceAtTransform() {
    const Transform& transform = GetTransform();
    Teleport(ToBullet(transform.Position(), transform.Rotation()));
    _syncedMatrix = transform.LocalToWorld();
}

void Rigidbody::SyncBeforeStep() {
    const Transform& transform = GetTransform();
    // Any difference counts, including a moved parent or a new scale. The initial all-zero matrix
    // equals no ordinary transform, so a body not yet synced is placed too.
    if (transform.LocalToWorld() != _syncedMatrix) {
        PlaceAtTransform();
        for (Collider* collider : _colliders) {
            // The matrix also contains the scale, so colliders fitted to another scale have to be
            // told.
            if (!collider->IsFittedTo(collider->GetTransform().LossyScale())) {
                collider->ShapeChanged();
            }
        }
        _world->MarkBoundsStale();
    }
    if (_hasMovePosition || _hasMoveRotation) {
        // Starts from the pose after a possible teleport above, so a move of position alone keeps
        // the current rotation and the other way round.
        btTransform pose = _body->getWorldTransform();
        if (_hasMovePosition) {
            pose.setOrigin(ToBullet(_movePosition));
        }
        if (_hasMoveRotation) {
            pose.setRotation(ToBullet(_moveRotation));
        }
        // A kinematic target 0.1 m away, reached in a 0.02 s step, gives 5 m/s, and with that
        // speed it pushes what it meets.
        if (_isKinematic) {
            // Only the target: the step turns the way from the last pose into a velocity.
            _body->setWorldTransform(pose);
        } else {
            Teleport(pose);
        }
        // A target serves one step only. The moved flag tells SyncAfterStep to write back the pose
        // of a kinematic body too.
        _hasMovePosition = false;
        _hasMoveRotation = false;
        _wasMovedThisStep = true;
        _world->MarkBoundsStale();
    }
}

void Rigidbody::SyncAfterStep() {
    // A kinematic body without a target hasn't been moved by the step, so its transform is left
    // alone.
    if (!_isKinematic || _wasMovedThisStep) {
        const btTransform& pose = _body->getWorldTransform();
        Transform& transform = GetTransform();
        transform.SetPosition(ToGlm(pose.getOrigin()));
        transform.SetRotation(ToGlm(pose.getRotation()));
        // Read back after both setters, so that the next SyncBeforeStep compares with exactly what
        // the transform now yields.
        _syncedMatrix = transform.LocalToWorld();
    }
    _wasMovedThisStep = false;
    // The spin of a kinematic body merely follows from its targets, so it isn't limited.
    if (!_isKinematic) {
        ClampSpin();
    }
}

}  // namespace gravetap::engine
