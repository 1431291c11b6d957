// The query callbacks. A rigid body stands for several colliders, which may lie on different
// layers, so the filters look at each collider a hit or a candidate belongs to.
#include "engine/physics/PhysicsQueries.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <tuple>

#include "engine/physics/ColliderGeometry.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/detail/BulletMath.h"
#include "engine/physics/detail/CollisionObjectLink.h"
#include "engine/scene/SceneObject.h"

namespace gravetap::engine {

namespace {

constexpr std::size_t ReservedFound = 256;

// A trigger fails at once under Ignore, whatever its layer. Otherwise the owner's layer bit must
// be in the mask: layer 9 gives 1 << 9 = 512, so a mask of 512 lets it through and a mask of 256
// does not. A layer outside 0..31 gives bit 0 and passes no mask.
bool Passes(const Collider& collider, std::uint32_t layerMask, QueryTriggerInteraction triggers) noexcept {
    if (collider.IsTrigger() && triggers == QueryTriggerInteraction::Ignore) {
        return false;
    }
    return (LayerBit(collider.Owner().Layer()) & layerMask) != 0;
}

// Keeps the closest accepted hit of one ray. The inherited m_closestHitFraction starts at 1, the
// far end of the ray, and shrinks with each hit taken; hitCollider stays null when nothing was
// accepted.
class NearestHit final : public btCollisionWorld::RayResultCallback {
public:
    NearestHit(std::uint32_t layerMask, QueryTriggerInteraction triggers) noexcept
        : _layerMask(layerMask), _triggers(triggers) {
        // Bullet's default for convex shapes is approximate to a few millimetres.
        m_flags = btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
    }

    // Replaces Bullet's own group and mask test. One passing collider is enough to let the whole
    // object through, so the part really struck has to be checked again in addSingleResult.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        bool anyPasses = false;
        ForEachCollider(*static_cast<const btCollisionObject*>(proxy->m_clientObject),
                        [&](const Collider& collider) { anyPasses = anyPasses || Passes(collider, _layerMask, _triggers); });
        return anyPasses;
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        // Bullet numbers the parts of a compound shape in the triangle index.
        const int part = result.m_localShapeInfo != nullptr ? result.m_localShapeInfo->m_triangleIndex : -1;
        Collider* collider = ColliderOfPart(*result.m_collisionObject, part);
        // Returning the old fraction leaves the ray as long as it was, so a filtered-out part does
        // not hide what lies behind it.
        if (collider == nullptr || !Passes(*collider, _layerMask, _triggers) || result.m_hitFraction >= m_closestHitFraction) {
            return m_closestHitFraction;
        }
        m_closestHitFraction = result.m_hitFraction;
        m_collisionObject = result.m_collisionObject;
        hitCollider = collider;
        // A normal still in the object's own space is turned by the object's rotation only; its
        // position plays no part in a direction.
        hitNormal = normalInWorldSpace ? result.m_hitNormalLocal
                                     : result.m_collisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        return m_closestHitFraction;
    }

    Collider* hitCollider = nullptr;
    btVector3 hitNormal{0.0F, 0.0F, 0.0F};

private:
    std::uint32_t _layerMask;
    QueryTriggerInteraction _triggers;
};

class OverlapCollector final : public btBroadphaseAabbCallback {
public:
    OverlapCollector(const ColliderGeometry& sphere, std::uint32_t layerMask, QueryTriggerInteraction triggers,
                     std::vector<Collider*>& found) noexcept
        : _sphere(sphere), _layerMask(layerMask), _triggers(triggers), _found(found) {}

    // A candidate has only had its bounding box met, and may hold several colliders, so each is
    // filtered and then tested by its exact geometry. Every match is gathered, even beyond the
    // caller's buffer, because the lowest ids can turn up last.
    bool process(const btBroadphaseProxy* proxy) override {
        ForEachCollider(*static_cast<const btCollisionObject*>(proxy->m_clientObject), [&](Collider& collider) {
            if (Passes(collider, _layerMask, _triggers) && Overlap(_sphere, collider.Geometry())) {
                _found.push_back(&collider);
            }
        });
        return true;
    }

private:
    const ColliderGeometry& _sphere;
    std::uint32_t _layerMask;
    QueryTriggerInteraction _triggers;
    std::vector<Collider*>& _found;
};

}  // namespace

PhysicsQueries::PhysicsQueries(btCollisionWorld& world) : _world(world) { _found.reserve(ReservedFound); }

bool PhysicsQueries::Raycast(const glm::vec3& origin, const glm::vec3& direction, float length,
                             std::uint32_t layerMask, QueryTriggerInteraction triggers, RaycastHit& hit) const {
    const btVector3 from = ToBullet(origin);
    const btVector3 to = ToBullet(origin + direction * length);
    NearestHit nearest(layerMask, triggers);
    _world.rayTest(from, to, nearest);
    if (nearest.hitCollider == nullptr) {
        return false;
    }
    hit.collider = nearest.hitCollider;
    // The fraction runs from 0 to 1 along the ray, so 0.25 of a 50 long ray is a distance of 12.5.
    // This and the point below rely on the direction being a unit vector.
    hit.distance = nearest.m_closestHitFraction * length;
    hit.point = origin + direction * hit.distance;
    hit.normal = ToGlm(nearest.hitNormal.normalized());
    return true;
}

std::size_t PhysicsQueries::OverlapSphere(const glm::vec3& center, float radius, std::uint32_t layerMask,
                                          QueryTriggerInteraction triggers, std::span<Collider*> results) {
    // The list is a member so that its capacity carries over from one overlap to the next; two
    // overlaps on one instance must therefore not run at the same time.
    _found.clear();
    const ColliderGeometry sphere = ColliderGeometry::Sphere(center, radius);
    OverlapCollector collector(sphere, layerMask, triggers, _found);
    // The box around the sphere is larger than the sphere: with radius 2 its corners lie about
    // 3.46 from the centre, which is why the collector tests each candidate again.
    const btVector3 reach(radius, radius, radius);
    _world.getBroadphase()->aabbTest(ToBullet(center) - reach, ToBullet(center) + reach, collector);
    // The broadphase's order depends on its tree; ids do not, so a full buffer keeps the same ones.
    std::sort(_found.begin(), _found.end(), [](const Collider* a, const Collider* b) {
        return std::tuple(a->Owner().GetInstanceID(), a->Serial()) < std::tuple(b->Owner().GetInstanceID(), b->Serial());
    });
    // With 300 found and room for 64, the 64 lowest in the sort order are copied and 64 is
    // returned.
    const std::size_t stored = std::min(_found.size(), results.size());
    std::copy_n(_found.begin(), stored, results.begin());
    return stored;
}

}  // namespace gravetap::engine
