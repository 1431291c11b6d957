// The pairing rules, from what each collision object stands for.
#include "engine/physics/detail/PairFilter.h"

#include "engine/physics/detail/CollisionObjectLink.h"
#include "engine/scene/SceneObject.h"

namespace gravetap::engine {

namespace {

struct Role {
    const Rigidbody* body = nullptr;
    int layer = 0;
    bool isTrigger = false;
    bool isDynamic = false;
    bool hasShape = false;
};

// Tries the collider link first, then the body link. An object with neither gets the default role,
// whose false hasShape makes the filter refuse it.
Role RoleOf(const btBroadphaseProxy& proxy) noexcept {
    const auto& object = *static_cast<const btCollisionObject*>(proxy.m_clientObject);
    if (const Collider* collider = LinkedCollider(object)) {
        return {collider->AttachedRigidbody(), collider->Owner().Layer(), collider->IsTrigger(), false, true};
    }
    if (const Rigidbody* body = LinkedBody(object)) {
        // A body without colliders has nothing to touch with, so it pairs with nothing.
        return {body, body->Owner().Layer(), false, !body->IsKinematic(), !body->Colliders().empty()};
    }
    return {};
}

}  // namespace

bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const {
    const Role a = RoleOf(*proxy0);
    const Role b = RoleOf(*proxy1);
    if (!a.hasShape || !b.hasShape) {
        return false;
    }
    // Two null bodies are refused as both static, and two equal ones as parts of one body. A null
    // and a non-null body go on.
    if (a.body == nullptr ? b.body == nullptr : a.body == b.body) {
        return false;
    }
    if (!_layers.Collides(a.layer, b.layer)) {
        return false;
    }
    // Must precede the dynamic test, or a trigger would miss kinematic bodies.
    if (a.isTrigger || b.isTrigger) {
        return true;
    }
    return a.isDynamic || b.isDynamic;
}

}  // namespace gravetap::engine
