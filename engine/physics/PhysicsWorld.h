// One Bullet world for the scene: the loop calls it once per physics step, after the scene's own
// physics-step hooks. Each call moves kinematic and teleported bodies to their transforms, runs
// exactly one step of 0.02 s, writes the bodies back to their transforms, then tells the objects
// about contacts and triggers that began or ended, on the calling thread, in instance-id order.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/loop/ILoopSystem.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/LayerCollisionMatrix.h"
#include "engine/physics/QueryTriggerInteraction.h"
#include "engine/physics/RaycastHit.h"

namespace gravetap::engine {

class Collider;
class Rigidbody;

class PhysicsWorld final : public IFixedStepSystem {
public:
    static constexpr float StepSeconds = 0.02F;
    /// Length of a ray asked for with an endless distance.
    static constexpr float LongestRay = 10000.0F;

    /// Components made with the world may outlive it: its destruction takes them out of it, and
    /// afterwards they do nothing.
    PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;
    ~PhysicsWorld() override;

    /// One step, whatever the game time says: the loop calls it once per physics step.
    void FixedStep(const GameTime& time) override;
    void Step();

    [[nodiscard]] const glm::vec3& Gravity() const noexcept { return _gravity; }
    void SetGravity(const glm::vec3& gravity);

    /// Pairs already touching keep doing so; the change applies to pairs that meet afterwards,
    /// so the table is best set before the bodies come near each other.
    void SetLayersCollide(int layerA, int layerB, bool collide) { _layers.SetCollides(layerA, layerB, collide); }
    [[nodiscard]] bool LayersCollide(int layerA, int layerB) const noexcept { return _layers.Collides(layerA, layerB); }

    /// The nearest collider on a layer of `layerMask` along the ray, within `maxDistance` metres
    /// (an infinite distance reaches LongestRay). A ray that starts inside a collider does not see
    /// it. A direction of zero length or a negative distance is logged and finds nothing.
    /// Queries see colliders switched on or off at once, and bodies where the last step (or
    /// Rigidbody::SetPosition) left them; a moved transform counts from the next step.
    bool Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, std::uint32_t layerMask,
                 RaycastHit& hit, QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore);
    /// Colliders on a layer of `layerMask` touching the sphere, into the caller's buffer: it stores
    /// at most `results.size()`, lowest instance ids first, and returns how many it stored (not
    /// how many there were). It never writes beyond the buffer.
    std::size_t OverlapSphere(const glm::vec3& center, float radius, std::uint32_t layerMask,
                              std::span<Collider*> results,
                              QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore);

    /// Rigid bodies in the world.
    [[nodiscard]] std::size_t BodyCount() const noexcept { return _bodiesInWorld.size(); }
    /// Pairs of colliders currently touching, triggers included.
    [[nodiscard]] std::size_t TouchingPairCount() const noexcept { return _contacts.TouchingPairCount(); }

private:
    friend class Collider;
    friend class Rigidbody;

    struct Bullet;
    struct Placement;

    [[nodiscard]] std::uint32_t Register(Collider& collider);
    void Unregister(Collider& collider);
    void Queue(Collider& collider);
    void Register(Rigidbody& body);
    void Unregister(Rigidbody& body);
    void Queue(Rigidbody& body);
    /// Also the colliders on the body's object and below it, whose place depends on the body.
    void QueueWithColliders(Rigidbody& body);
    void MarkBoundsStale() noexcept { _areBoundsStale = true; }

    /// Brings the Bullet world in line with what was switched, sized or moved between bodies.
    void ApplyPendingChanges();
    [[nodiscard]] Placement PlacementOf(const Collider& collider) const;
    void Reconcile(Collider& collider);
    void Reconcile(Rigidbody& body);
    void Enter(Collider& collider, const Placement& placement);
    void Leave(Collider& collider);
    void TakeOut(Rigidbody& body);
    void Refit(Collider& collider);
    void PlaceStandalone(Collider& collider);
    /// Standalone colliders follow their objects, or the bodies they ride.
    void PlaceStandaloneColliders();
    void CollectContacts();
    void PrepareQueries();

    glm::vec3 _gravity{0.0F, -9.81F, 0.0F};
    LayerCollisionMatrix _layers;
    ContactTracker _contacts;
    std::unique_ptr<Bullet> _bullet;
    std::vector<Collider*> _colliders;
    std::vector<Rigidbody*> _bodies;
    std::vector<Collider*> _queuedColliders;
    std::vector<Rigidbody*> _queuedBodies;
    std::vector<Collider*> _standalone;
    std::vector<Rigidbody*> _bodiesInWorld;
    std::uint32_t _nextSerial = 1;
    bool _areBoundsStale = false;
};

}  // namespace gravetap::engine
