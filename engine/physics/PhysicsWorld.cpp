// The world's step, its queries, and the bookkeeping of which collider sits where. Switching,
// sizing and reparenting only queue the component; the Bullet world is brought in line once, at
// the next step or query, so that an object switching on with all its colliders costs one rebuild.
#include "engine/physics/PhysicsWorld.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/logging/Log.h"
#include "engine/physics/BulletAllocations.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsQueries.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/BulletMath.h"
#include "engine/physics/detail/CollisionObjectLink.h"
#include "engine/physics/detail/PairFilter.h"
#include "engine/physics/detail/TriggerDispatcher.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace gravetap::engine {

namespace {

constexpr int ReservedObjects = 1024;
constexpr int ReservedManifolds = 2048;
constexpr int ReservedContacts = 4096;
// Starting room in both queues, not a limit: the vectors grow past it.
constexpr std::size_t ReservedQueue = 256;

// Bullet keeps these arrays to itself; reserving them at start reaches the steady state sooner.
class ReservedDynamicsWorld final : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

    void Reserve(int objects) {
        m_collisionObjects.reserve(objects);
        m_nonStaticRigidBodies.reserve(objects);
    }
};

class ReservedSolver final : public btSequentialImpulseConstraintSolver {
public:
    void Reserve(int bodies, int contacts) {
        m_tmpSolverBodyPool.reserve(bodies);
        m_tmpSolverContactConstraintPool.reserve(contacts);
        m_tmpSolverContactFrictionConstraintPool.reserve(contacts);
        m_orderTmpConstraintPool.reserve(contacts);
        m_orderFrictionConstraintPool.reserve(contacts);
    }
};

bool IsFinite(const glm::vec3& vector) noexcept {
    return std::isfinite(vector.x) && std::isfinite(vector.y) && std::isfinite(vector.z);
}

}  // namespace

// Member order matters here. The world is handed pointers to the configuration, dispatcher,
// broadphase and solver, so it is declared after them, which builds it later and destroys it
// sooner. The owner's contacts and layers are passed in as well, and PhysicsWorld declares both
// before _bullet for the same reason.
struct PhysicsWorld::Bullet {
    explicit Bullet(PhysicsWorld& owner)
        : dispatcher(configuration, owner._contacts, ReservedManifolds),
          world(&dispatcher, &broadphase, &solver, &configuration),
          filter(owner._layers),
          queries(world) {
        broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&filter);
        // Static objects get their bounds refreshed when they are placed, not every step.
        world.setForceUpdateAllAabbs(false);
        world.Reserve(ReservedObjects);
        solver.Reserve(ReservedObjects, ReservedContacts);
    }

    btDefaultCollisionConfiguration configuration;
    TriggerDispatcher dispatcher;
    btDbvtBroadphase broadphase;
    ReservedSolver solver;
    ReservedDynamicsWorld world;
    PairFilter filter;
    PhysicsQueries queries;
};

// Three combinations mean being in the world: Standalone without a body is a static collider or a
// trigger of its own, Standalone with a body is a trigger riding that body, and BodyPart with a
// body is a piece of the body's shape. The defaults mean out of the world.
struct PhysicsWorld::Placement {
    Collider::Host host = Collider::Host::None;
    Rigidbody* body = nullptr;
};

PhysicsWorld::PhysicsWorld() {
    CountBulletAllocations();
    _bullet = std::make_unique<Bullet>(*this);
    _bullet->world.setGravity(ToBullet(_gravity));
    _queuedColliders.reserve(ReservedQueue);
    _queuedBodies.reserve(ReservedQueue);
}

// Detaches the components while the Bullet world still exists, since they may live on. Standalone
// colliders are removed one by one; body parts have no object of their own in the world and go
// when their body is removed and releases its shape. A null _world marks a component as detached.
PhysicsWorld::~PhysicsWorld() {
    for (Collider* collider : _colliders) {
        if (collider->_host == Collider::Host::Standalone) {
            _bullet->world.removeCollisionObject(collider->_object.get());
        }
        collider->_host = Collider::Host::None;
        collider->_body = nullptr;
        collider->_world = nullptr;
    }
    for (Rigidbody* body : _bodies) {
        if (body->_isInWorld) {
            _bullet->world.removeRigidBody(body->_body.get());
        }
        body->_isInWorld = false;
        body->_colliders.clear();
        body->ReleaseShape();
        body->_world = nullptr;
    }
}

// ---- stepping ---------------------------------------------------------------------------------

void PhysicsWorld::FixedStep(const GameTime& /*time*/) { Step(); }

void PhysicsWorld::Step() {
    // A body that first enters in ApplyPendingChanges below is not in this list yet; Reconcile
    // places it at its transform instead.
    for (Rigidbody* body : _bodiesInWorld) {
        body->SyncBeforeStep();
    }
    ApplyPendingChanges();
    PlaceStandaloneColliders();
    _contacts.BeginStep();
    // The time passed and the fixed step are equal, so Bullet runs one substep and carries no
    // remainder over to the next call.
    _bullet->world.stepSimulation(StepSeconds, 1, StepSeconds);
    CollectContacts();
    for (Rigidbody* body : _bodiesInWorld) {
        body->SyncAfterStep();
    }
    for (Collider* collider : _standalone) {
        // Riding triggers were placed before the step from the old body poses; the bodies have
        // moved since, so they are placed again. Static colliders did not move.
        if (collider->_body != nullptr) {
            PlaceStandalone(*collider);
        }
    }
    _areBoundsStale = true;
    _contacts.EndStep();
    // Delivery comes after the loops over bodies and standalone colliders, because the objects
    // told about contacts may change those lists.
    _contacts.Deliver();
}

void PhysicsWorld::SetGravity(const glm::vec3& gravity) {
    if (!IsFinite(gravity)) {
        Log::Error("Gravity ignored: not a finite vector");
        return;
    }
    // Kept here as well as in Bullet because Reconcile passes it to each body it rebuilds later.
    _gravity = gravity;
    _bullet->world.setGravity(ToBullet(gravity));
}

void PhysicsWorld::PlaceStandaloneColliders() {
    for (Collider* collider : _standalone) {
        if (collider->_body != nullptr) {
            // A riding trigger is kinematic to Bullet, which refreshes its bounds in the step.
            PlaceStandalone(*collider);
            continue;
        }
        const Transform& transform = collider->GetTransform();
        // An object that has not moved, turned or been resized since its collider was last placed
        // costs only this comparison. PlaceStandalone records the new matrix.
        if (transform.LocalToWorld() == collider->_placedMatrix) {
            continue;
        }
        const glm::vec3 scale = transform.LossyScale();
        // The shape holds the scale it was fitted to, so moving or turning needs a new pose only.
        // The scale must be stored before PlaceStandalone, which multiplies the centre by it.
        if (!collider->IsFittedTo(scale)) {
            collider->_fittedScale = scale;
            collider->FitShape(scale);
        }
        PlaceStandalone(*collider);
        // The step does not refresh the bounds of static objects, so without this the broadphase
        // would go on looking for the collider in its old place.
        _bullet->world.updateSingleAabb(collider->_object.get());
    }
}

// A trigger riding a body in the world takes its pose from the Bullet body, through the offset
// measured in Enter or Refit. Otherwise the pose comes from the transform: at position (5, 0, 0),
// unrotated, with centre (0, 1, 0) and scale 2, it is (5, 2, 0). A rider whose body is queued but
// not yet added also takes this second way, until the next placement.
void PhysicsWorld::PlaceStandalone(Collider& collider) {
    btTransform pose;
    if (collider._body != nullptr && collider._body->_isInWorld) {
        pose = collider._body->_body->getWorldTransform() * ToBullet(collider._offsetInBody, collider._rotationInBody);
    } else {
        const Transform& transform = collider.GetTransform();
        const glm::quat rotation = transform.Rotation();
        pose = ToBullet(transform.Position() + rotation * (collider._center * collider._fittedScale), rotation);
        collider._placedMatrix = transform.LocalToWorld();
    }
    collider._object->setWorldTransform(pose);
}

void PhysicsWorld::CollectContacts() {
    const auto addPoint = [this](const btCollisionObject& a, const btCollisionObject& b, const btManifoldPoint& point) {
        // The point's index picks the collider within a compound shape. A point whose collider
        // cannot be found on either side is dropped.
        Collider* first = ColliderOfPart(a, point.m_index0);
        Collider* second = ColliderOfPart(b, point.m_index1);
        if (first != nullptr && second != nullptr) {
            const btVector3 middle = (point.getPositionWorldOnA() + point.getPositionWorldOnB()) * 0.5F;
            _contacts.AddTouch(*first, *second, false, ToGlm(middle), ToGlm(point.m_normalWorldOnB), point.getDistance());
        }
    };
    btCollisionDispatcher& dispatcher = _bullet->dispatcher;
    const int manifoldCount = dispatcher.getNumManifolds();
    for (int i = 0; i < manifoldCount; ++i) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
        const int pointCount = manifold.getNumContacts();
        // Bullet keeps a manifold for a pair whose bounds overlap, even while the shapes
        // themselves do not touch.
        if (pointCount == 0) {
            continue;
        }
        const btCollisionObject& a = *manifold.getBody0();
        const btCollisionObject& b = *manifold.getBody1();
        // The points of a compound's manifold can belong to different colliders, so picking only
        // the deepest could lose a touching pair. Each point is handed over with its own pair.
        if (a.getCollisionShape()->isCompound() || b.getCollisionShape()->isCompound()) {
            for (int j = 0; j < pointCount; ++j) {
                addPoint(a, b, manifold.getContactPoint(j));
            }
            continue;
        }
        // Without parts the manifold is one pair of colliders: its deepest point speaks for it.
        int deepest = 0;
        for (int j = 1; j < pointCount; ++j) {
            // Distance is negative where the shapes sink into each other, so the smallest is the
            // deepest: of 0.01, -0.03 and -0.01 the second point is chosen.
            if (manifold.getContactPoint(j).getDistance() < manifold.getContactPoint(deepest).getDistance()) {
                deepest = j;
            }
        }
        addPoint(a, b, manifold.getContactPoint(deepest));
    }
}

// ---- queries ----------------------------------------------------------------------------------

bool PhysicsWorld::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                           std::uint32_t layerMask, RaycastHit& hit, QueryTriggerInteraction triggers) {
    const float directionLength = glm::length(direction);
    // NaN needs its own test because it is not less than 0. An infinite distance is allowed
    // through and cut to LongestRay below.
    if (!IsFinite(origin) || !std::isfinite(directionLength) || directionLength < 1e-6F || std::isnan(maxDistance) ||
        maxDistance < 0.0F) {
        Log::Error("Raycast ignored: it needs a finite origin, a direction and a distance of at least 0");
        return false;
    }
    // A valid request that can reach nothing, so it is answered without logging and without
    // preparing the world.
    if (maxDistance == 0.0F) {
        return false;
    }
    PrepareQueries();
    // Dividing by the length makes the unit vector the query requires: (0, 3, 4) has length 5 and
    // becomes (0, 0.6, 0.8). Hit distances are then in world units, however long the caller's
    // vector was.
    return _bullet->queries.Raycast(origin, direction / directionLength, std::min(maxDistance, LongestRay), layerMask,
                                    triggers, hit);
}

std::size_t PhysicsWorld::OverlapSphere(const glm::vec3& center, float radius, std::uint32_t layerMask,
                                        std::span<Collider*> results, QueryTriggerInteraction triggers) {
    if (!IsFinite(center) || !std::isfinite(radius) || radius < 0.0F) {
        Log::Error("Sphere overlap ignored: it needs a finite centre and a radius of at least 0");
        return 0;
    }
    if (results.empty()) {
        return 0;
    }
    PrepareQueries();
    return _bullet->queries.OverlapSphere(center, radius, layerMask, triggers, results);
}

// Pending changes go first, since applying them can itself make the bounds stale. The flag lets
// several queries between two steps share one refresh of the bounds.
void PhysicsWorld::PrepareQueries() {
    ApplyPendingChanges();
    if (_areBoundsStale) {
        // The step leaves the broadphase with the bounds the bodies had before they moved.
        _bullet->world.updateAabbs();
        _areBoundsStale = false;
    }
}

// ---- registration -----------------------------------------------------------------------------

std::uint32_t PhysicsWorld::Register(Collider& collider) {
    _colliders.push_back(&collider);
    // Serials start at 1 and rise with each registration; overlap results use them to order
    // colliders on the same object.
    return _nextSerial++;
}

void PhysicsWorld::Unregister(Collider& collider) {
    if (collider._host == Collider::Host::BodyPart) {
        // The body's compound must not keep a shape that is about to go.
        TakeOut(*collider._body);
    }
    // For a body part this also drops the collider from the body's list and queues the body, so
    // that it is rebuilt without the shape.
    Leave(collider);
    _contacts.Forget(collider);
    // The world holds plain pointers, so the collider has to vanish from both lists before it is
    // destroyed.
    std::erase(_colliders, &collider);
    std::erase(_queuedColliders, &collider);
    collider._world = nullptr;
}

void PhysicsWorld::Queue(Collider& collider) {
    // The flag keeps a collider in the queue once, however many changes it has had.
    // ApplyPendingChanges clears it.
    if (!collider._isQueued) {
        collider._isQueued = true;
        _queuedColliders.push_back(&collider);
    }
}

void PhysicsWorld::Register(Rigidbody& body) { _bodies.push_back(&body); }

void PhysicsWorld::Unregister(Rigidbody& body) {
    TakeOut(body);
    // Its colliders go out with it; the objects around are being destroyed, so nothing is searched.
    for (Collider* part : body._colliders) {
        // Leave is not used here: it would erase from the list being walked and queue the body
        // that is going away. The parts are queued instead, so that PlacementOf finds them a new
        // place at the next step or query.
        part->_host = Collider::Host::None;
        part->_body = nullptr;
        _contacts.Forget(*part);
        Queue(*part);
    }
    body._colliders.clear();
    // Walks backwards because Leave erases the rider from this list; only entries already visited
    // move up.
    for (std::size_t i = _standalone.size(); i-- > 0;) {
        Collider& rider = *_standalone[i];
        if (rider._body == &body) {
            Leave(rider);
            _contacts.Forget(rider);
            Queue(rider);
        }
    }
    std::erase(_bodies, &body);
    std::erase(_queuedBodies, &body);
    body._world = nullptr;
}

void PhysicsWorld::Queue(Rigidbody& body) {
    if (!body._isQueued) {
        body._isQueued = true;
        _queuedBodies.push_back(&body);
    }
}

// The walk goes through the whole subtree, including colliders that belong to another body further
// down. Reconcile finds the placement of those unchanged and leaves them where they are.
void PhysicsWorld::QueueWithColliders(Rigidbody& body) {
    Queue(body);
    // A lambda cannot call itself by name, so it is passed to itself as the first argument.
    const auto queueTree = [this](const auto& self, const Transform& transform) -> void {
        for (const auto& component : transform.Owner().Components()) {
            if (auto* collider = dynamic_cast<Collider*>(component.get()); collider != nullptr && collider->_world == this) {
                Queue(*collider);
            }
        }
        for (const Transform* child : transform.Children()) {
            self(self, *child);
        }
    };
    queueTree(queueTree, body.GetTransform());
}

// ---- structure --------------------------------------------------------------------------------

void PhysicsWorld::ApplyPendingChanges() {
    if (_queuedColliders.empty() && _queuedBodies.empty()) {
        return;
    }
    // Colliders first: they decide which bodies change shape.
    for (std::size_t i = 0; i < _queuedColliders.size(); ++i) {
        // Entries are reached by index, so the loop survives the vector growing under it and also
        // handles whatever is added meanwhile.
        Collider& collider = *_queuedColliders[i];
        collider._isQueued = false;
        Reconcile(collider);
    }
    _queuedColliders.clear();
    for (std::size_t i = 0; i < _queuedBodies.size(); ++i) {
        Rigidbody& body = *_queuedBodies[i];
        // Cleared before the work, so that a change arriving during Reconcile can queue the body
        // again.
        body._isQueued = false;
        Reconcile(body);
    }
    _queuedBodies.clear();
    _areBoundsStale = true;
}

PhysicsWorld::Placement PhysicsWorld::PlacementOf(const Collider& collider) const {
    using Host = Collider::Host;
    // The order of these tests decides the case: being switched off beats everything, and an
    // always static collider never looks for a body.
    if (!collider._isSwitchedOn) {
        return {};
    }
    if (collider.IsAlwaysStatic()) {
        return {Host::Standalone, nullptr};
    }
    Rigidbody* body = nullptr;
    // Starts at the collider's own object and climbs, so the nearest body wins over one further
    // up.
    for (const Transform* transform = &collider.GetTransform(); transform != nullptr && body == nullptr;
         transform = transform->Parent()) {
        body = transform->Owner().GetComponent<Rigidbody>();
    }
    // The search has already stopped at the nearest body. If that one is not in this world the
    // collider stands alone, even when another body sits higher up.
    if (body == nullptr || body->_world != this) {
        return {Host::Standalone, nullptr};
    }
    // Colliders of a switched-off body leave the world with it rather than staying behind as
    // static ones.
    if (!body->_isSwitchedOn) {
        return {};
    }
    // A trigger stays out of the body's compound shape and rides along as an object of its own,
    // while a solid collider becomes part of the shape.
    return {collider._isTrigger ? Host::Standalone : Host::BodyPart, body};
}

void PhysicsWorld::Reconcile(Collider& collider) {
    const Placement wanted = PlacementOf(collider);
    // The trigger setting is compared with the one used on entry, because turning a standalone
    // static collider into a trigger changes neither host nor body, yet needs new collision flags.
    const bool staysPut = wanted.host == collider._host && wanted.body == collider._body &&
                          collider._isTrigger == collider._isTriggerInWorld;
    if (staysPut) {
        if (collider._isShapeStale && collider._host != Collider::Host::None) {
            Refit(collider);
        }
        return;
    }
    // Read before Leave, which resets the host to None.
    const bool wasInWorld = collider._host != Collider::Host::None;
    Leave(collider);
    if (wanted.host == Collider::Host::None) {
        // Switched off: its pairs end without an exit, as the game expects.
        _contacts.Forget(collider);
        return;
    }
    // Counts entries from outside only: a move from one body to another keeps the generation,
    // while switching off and on again, with the world brought in line in between, raises it.
    if (!wasInWorld) {
        ++collider._generation;
    }
    Enter(collider, wanted);
}

// Runs after the colliders are settled, so the body's list is complete. Three colliders entering
// one body each take it out and queue it, but it is queued once and rebuilt once.
void PhysicsWorld::Reconcile(Rigidbody& body) {
    if (!body._isSwitchedOn) {
        TakeOut(body);
        return;
    }
    if (body._isInWorld && !body._needsRebuild) {
        return;
    }
    // Needed even for a body that is not in the world, because it also releases the old shape
    // before the rebuild.
    TakeOut(body);
    body.Rebuild(_gravity);
    body.PlaceAtTransform();
    _bullet->world.addRigidBody(body._body.get());
    _bodiesInWorld.push_back(&body);
    body._isInWorld = true;
}

namespace {

// Where the collider's centre lies relative to its body's origin, from the transforms as they are.
void MeasureOffsetInBody(Collider& collider, const Rigidbody& body, const glm::vec3& scaledCenter,
                         glm::vec3& offset, glm::quat& rotation) {
    // On the same object the offset is just the scaled centre, with no rounding from turning it to
    // world space and back.
    if (&collider.Owner() == &body.Owner()) {
        offset = scaledCenter;
        rotation = glm::quat(1.0F, 0.0F, 0.0F, 0.0F);
        return;
    }
    const Transform& bodyTransform = body.GetTransform();
    const Transform& transform = collider.GetTransform();
    const glm::quat toBody = glm::conjugate(bodyTransform.Rotation());
    const glm::quat ownRotation = transform.Rotation();
    // The collider's centre in world space, less the body's position, turned back by the body's
    // rotation. With the body turned 90 degrees about y and the centre 2 along world z from it,
    // the offset is (-2, 0, 0). The offset is in world units, so the body's scale must not be
    // applied again.
    offset = toBody * (transform.Position() + ownRotation * scaledCenter - bodyTransform.Position());
    rotation = toBody * ownRotation;
}

}  // namespace

void PhysicsWorld::Enter(Collider& collider, const Placement& placement) {
    // The shape is fitted first because the offset below uses the same fitted scale.
    collider._fittedScale = collider.GetTransform().LossyScale();
    collider.FitShape(collider._fittedScale);
    collider._isShapeStale = false;
    collider._body = placement.body;
    collider._isTriggerInWorld = collider._isTrigger;
    if (placement.body != nullptr) {
        MeasureOffsetInBody(collider, *placement.body, collider._center * collider._fittedScale,
                            collider._offsetInBody, collider._rotationInBody);
    }
    if (placement.host == Collider::Host::BodyPart) {
        placement.body->_colliders.push_back(&collider);
        collider._host = Collider::Host::BodyPart;
        // Nothing is added to Bullet here. The body goes out and is queued, and the second loop of
        // ApplyPendingChanges adds it again with the new part.
        TakeOut(*placement.body);
        Queue(*placement.body);
        return;
    }
    btCollisionObject& object = *collider._object;
    object.setCollisionShape(&collider.Shape());
    // The object is reused from one entry to the next, so flags from an earlier placement are
    // cleared before the new ones are set.
    int flags = object.getCollisionFlags() & ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT |
                                               btCollisionObject::CF_NO_CONTACT_RESPONSE);
    if (collider._isTrigger) {
        // Bullet still detects contacts for such an object but pushes nothing apart.
        flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    }
    // A trigger riding a body moves every step; a static collider only when its object is moved.
    flags |= placement.body != nullptr ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
    object.setCollisionFlags(flags);
    // The force variant is needed because the plain setter does not leave DISABLE_DEACTIVATION,
    // which the object may still carry from riding a body.
    object.forceActivationState(placement.body != nullptr ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    collider._host = Collider::Host::Standalone;
    // The pose must be set before the object is added, since Bullet works out its first bounds at
    // that moment.
    PlaceStandalone(collider);
    _bullet->world.addCollisionObject(&object);
    _standalone.push_back(&collider);
}

void PhysicsWorld::Leave(Collider& collider) {
    switch (collider._host) {
    case Collider::Host::Standalone:
        _bullet->world.removeCollisionObject(collider._object.get());
        std::erase(_standalone, &collider);
        break;
    case Collider::Host::BodyPart: {
        // Taken before _body is cleared below. The body's shape still contains this collider, so
        // it has to go out and be rebuilt.
        Rigidbody& body = *collider._body;
        std::erase(body._colliders, &collider);
        TakeOut(body);
        Queue(body);
        break;
    }
    case Collider::Host::None:
        break;
    }
    collider._host = Collider::Host::None;
    collider._body = nullptr;
}

// Can be called again on a body already out: the Bullet removal is skipped and the rest repeats.
// The body leaves Bullet before its shape is released, so the world never holds a body without
// one. It also erases from _bodiesInWorld, so it must not be called from a loop over that list.
void PhysicsWorld::TakeOut(Rigidbody& body) {
    if (body._isInWorld) {
        _bullet->world.removeRigidBody(body._body.get());
        std::erase(_bodiesInWorld, &body);
        body._isInWorld = false;
    }
    body.ReleaseShape();
    body._needsRebuild = true;
}

// For a collider that keeps its host and body and only changes shape. The offset is measured again
// because it contains the centre times the scale.
void PhysicsWorld::Refit(Collider& collider) {
    collider._fittedScale = collider.GetTransform().LossyScale();
    collider.FitShape(collider._fittedScale);
    collider._isShapeStale = false;
    if (collider._body != nullptr) {
        MeasureOffsetInBody(collider, *collider._body, collider._center * collider._fittedScale,
                            collider._offsetInBody, collider._rotationInBody);
    }
    if (collider._host == Collider::Host::BodyPart) {
        // A body's compound is not edited in place; even one resized part means a rebuild, done by
        // the body loop that follows in ApplyPendingChanges.
        TakeOut(*collider._body);
        Queue(*collider._body);
        return;
    }
    PlaceStandalone(collider);
    // The object stays in the world throughout, so its bounds are refreshed here for the new size.
    _bullet->world.updateSingleAabb(collider._object.get());
}

}  // namespace gravetap::engine
