// The user index says what kind of component the user pointer holds.
#include "engine/physics/detail/CollisionObjectLink.h"

#include <cstddef>

namespace gravetap::engine {

namespace {

// Bullet's default user index is -1, so an object that was not linked matches neither kind.
enum LinkKind : int { ColliderLink = 1, BodyLink = 2 };

}  // namespace

void LinkToCollider(btCollisionObject& object, Collider& collider) noexcept {
    object.setUserIndex(ColliderLink);
    // Stored as a Collider pointer, not as a derived type, because LinkedCollider casts the void
    // pointer back to exactly that.
    object.setUserPointer(&collider);
}

void LinkToBody(btCollisionObject& object, Rigidbody& body) noexcept {
    object.setUserIndex(BodyLink);
    object.setUserPointer(&body);
}

Collider* LinkedCollider(const btCollisionObject& object) noexcept {
    // The index is checked before the cast, as a void pointer carries no type of its own.
    return object.getUserIndex() == ColliderLink ? static_cast<Collider*>(object.getUserPointer()) : nullptr;
}

Rigidbody* LinkedBody(const btCollisionObject& object) noexcept {
    return object.getUserIndex() == BodyLink ? static_cast<Rigidbody*>(object.getUserPointer()) : nullptr;
}

Collider* ColliderOfPart(const btCollisionObject& object, int childIndex) noexcept {
    if (Collider* collider = LinkedCollider(object)) {
        return collider;
    }
    const Rigidbody* body = LinkedBody(object);
    if (body == nullptr || body->Colliders().empty()) {
        return nullptr;
    }
    const auto parts = body->Colliders();
    // Rebuild uses a single centred collider's shape without a compound, so the child index means
    // nothing here and is ignored.
    if (!object.getCollisionShape()->isCompound()) {
        return parts.front();
    }
    const auto index = static_cast<std::size_t>(childIndex);
    // The parts match the compound's children in order; an index outside the list gives null.
    return childIndex >= 0 && index < parts.size() ? parts[index] : nullptr;
}

}  // namespace gravetap::engine
