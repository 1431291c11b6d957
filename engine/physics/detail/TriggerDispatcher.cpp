// Trigger overlaps are found during the step's collision detection, from the poses the step starts
// with, just as Bullet finds its contacts.
#include "engine/physics/detail/TriggerDispatcher.h"

#include "engine/physics/ContactTracker.h"
#include "engine/physics/detail/CollisionObjectLink.h"

namespace gravetap::engine {

namespace {

// False for an object linked to a body rather than a single collider, whatever colliders that body
// has.
bool HasTrigger(const btCollisionObject& object) noexcept {
    const Collider* collider = LinkedCollider(object);
    return collider != nullptr && collider->IsTrigger();
}

}  // namespace

TriggerDispatcher::TriggerDispatcher(btCollisionConfiguration& configuration, ContactTracker& contacts,
                                     int reservedManifolds)
    : btCollisionDispatcher(&configuration), _contacts(contacts) {
    m_manifoldsPtr.reserve(reservedManifolds);
    // Bullet takes a plain function pointer, hence a static callback that gets the dispatcher as
    // an argument. Only this constructor installs it, which is what makes the downcast in
    // NearCallback valid.
    setNearCallback(&TriggerDispatcher::NearCallback);
}

void TriggerDispatcher::NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                                     const btDispatcherInfo& info) {
    const auto& a = *static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    const auto& b = *static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    if (HasTrigger(a) || HasTrigger(b)) {
        static_cast<TriggerDispatcher&>(dispatcher).TestTriggers(a, b);
        // Leaving before the default callback means the pair gets no collision algorithm and no
        // manifold.
        return;
    }
    defaultNearCallback(pair, dispatcher, info);
}

void TriggerDispatcher::TestTriggers(const btCollisionObject& a, const btCollisionObject& b) {
    ForEachCollider(a, [&](Collider& first) {
        ForEachCollider(b, [&](Collider& second) {
            // An object can bring several colliders, so two solid ones can meet here and are
            // skipped before any geometry is built.
            if (!first.IsTrigger() && !second.IsTrigger()) {
                return;
            }
            const ColliderGeometry firstShape = first.Geometry();
            if (Overlap(firstShape, second.Geometry())) {
                // The overlap test answers only yes or no, so the first collider's centre stands
                // in for a contact point, with a zero vector and zero for the rest.
                _contacts.AddTouch(first, second, true, firstShape.center, glm::vec3(0.0F), 0.0F);
            }
        });
    });
}

}  // namespace gravetap::engine
