// How Bullet's collision objects lead back to the components: an object is either a collider standing
// alone (static, or a trigger riding a body) or a rigid body made of its colliders.
#pragma once

#include <btBulletDynamicsCommon.h>

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace gravetap::engine {

void LinkToCollider(btCollisionObject& object, Collider& collider) noexcept;
void LinkToBody(btCollisionObject& object, Rigidbody& body) noexcept;

/// The collider an object stands for alone, or null.
[[nodiscard]] Collider* LinkedCollider(const btCollisionObject& object) noexcept;
/// The rigid body an object belongs to, or null.
[[nodiscard]] Rigidbody* LinkedBody(const btCollisionObject& object) noexcept;

/// The collider that part `childIndex` of the object's shape comes from (Bullet numbers the parts
/// of a compound shape; other shapes have one part), or null.
[[nodiscard]] Collider* ColliderOfPart(const btCollisionObject& object, int childIndex) noexcept;

/// Calls `visit(Collider&)` for every collider the object stands for.
template <typename Visit>
void ForEachCollider(const btCollisionObject& object, Visit&& visit) {
    if (Collider* collider = LinkedCollider(object)) {
        visit(*collider);
    } else if (const Rigidbody* body = LinkedBody(object)) {
        for (Collider* part : body->Colliders()) {
            visit(*part);
        }
    }
}

}  // namespace gravetap::engine
