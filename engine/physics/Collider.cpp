// The collider's switches and where its shape is in the world; joining and leaving the world is the
// world's work, done at the next step or query.
#include "engine/physics/Collider.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/BulletMath.h"
#include "engine/physics/detail/CollisionObjectLink.h"
#include "engine/scene/Transform.h"

namespace gravetap::engine {

// Changes to switches, centre or shape are recorded here first and the collider is then queued,
// while geometry queries keep using the last fitted scale and current host. During construction
// the object is linked before Register, which must not call Shape or FitShape because the subclass
// does not exist yet.
Collider::Collider(PhysicsWorld& world) : _world(&world), _object(std::make_unique<btCollisionObject>()) {
    LinkToCollider(*_object, *this);
    _serial = world.Register(*this);
}

// The subclass and the shape it owns are already destroyed here, so Unregister cannot use the
// shape's virtual functions.
Collider::~Collider() {
    if (_world != nullptr) {
        _world->Unregister(*this);
    }
}

void Collider::SetIsTrigger(bool isTrigger) {
    _isTrigger = isTrigger;
    if (_world != nullptr) {
        _world->Queue(*this);
    }
}

void Collider::SetCenter(const glm::vec3& center) {
    _center = center;
    ShapeChanged();
}

void Collider::ShapeChanged() {
    _isShapeStale = true;
    if (_world != nullptr) {
        _world->Queue(*this);
    }
}

// GeometryAt reports fitted sizes, so a new box size shows only after the next FitShape.
ColliderGeometry Collider::Geometry() const {
    glm::vec3 position;
    glm::quat rotation;
    WorldCenter(position, rotation);
    return GeometryAt(position, rotation);
}

void Collider::OnEnable() {
    _isSwitchedOn = true;
    if (_world != nullptr) {
        _world->Queue(*this);
    }
}

void Collider::OnDisable() {
    _isSwitchedOn = false;
    if (_world != nullptr) {
        _world->Queue(*this);
    }
}

bool Collider::IsFittedTo(const glm::vec3& scale) const noexcept {
    // A fitted scale of 20 tolerates a drift of 0.002; at 1 or below the tolerance stays at
    // 0.0001, so tiny scales do not refit on noise.
    constexpr float relativeTolerance = 1e-4F;
    for (glm::length_t axis = 0; axis < 3; ++axis) {
        const float fitted = _fittedScale[axis];
        if (std::abs(scale[axis] - fitted) > relativeTolerance * std::max(1.0F, std::abs(fitted))) {
            return false;
        }
    }
    return true;
}

void Collider::WorldCenter(glm::vec3& position, glm::quat& rotation) const {
    switch (_host) {
        case Host::BodyPart: {
            const glm::quat bodyRotation = _body->Rotation();
            // The offset is rotated but not scaled: a body at (5, 0, 0) turned 90 degrees about y
            // puts an offset of (1, 0, 0) at (5, 0, -1).
            position = _body->Position() + bodyRotation * _offsetInBody;
            rotation = bodyRotation * _rotationInBody;
            return;
        }
        case Host::Standalone: {
            // This pose must already include the centre offset, as none is added here.
            const btTransform& pose = _object->getWorldTransform();
            position = ToGlm(pose.getOrigin());
            rotation = ToGlm(pose.getRotation());
            return;
        }
        case Host::None:
            break;
    }
    const Transform& transform = GetTransform();
    rotation = transform.Rotation();
    // Scaling comes before rotation because the centre is in the object's own axes.
    position = transform.Position() + rotation * (_center * _fittedScale);
}

}  // namespace gravetap::engine
