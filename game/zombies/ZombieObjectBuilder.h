// Makes the pooled zombie scene object: a body on the zombie layer with a capsule for ordinary
// zombies and a box for bosses, the view in a child, and the controller. The controller pool's factory.
#pragma once

#include <glm/vec3.hpp>

#include "engine/pool/SceneObjectPool.h"
#include "game/zombies/ZombieController.h"

namespace gravetap::engine {
class PhysicsWorld;
class Scene;
class Transform;
}  // namespace gravetap::engine

namespace gravetap::zombies {

struct ZombieViewServices;

class ZombieObjectBuilder {
public:
    /// Kilograms: the authored pushes are sized for a body of a few kilograms.
    static constexpr float BodyMass = 2.0F;
    /// Slows a thrown body a little in the air; walking sets its velocity every step anyway.
    static constexpr float BodyDrag = 0.5F;
    static constexpr const char* ObjectName = "Zombie";

    /// The sizes of the two colliders, in metres, from the authored looks.
    struct ColliderSizes {
        float capsuleRadius = 0.0F;
        float capsuleHeight = 0.0F;
        glm::vec3 bossBox{0.0F};
    };

    /// What every zombie object is made with; all of it must outlive the objects.
    struct Services {
        engine::Scene& scene;
        engine::PhysicsWorld& physics;
        ZombieViewServices& view;
        ZombieController::Services controller;  ///< what each object's controller is made with
    };

    explicit ZombieObjectBuilder(const Services& services);

    /// A new zombie object under `container` (null: at the root), its controller awake.
    [[nodiscard]] ZombieController& Build(engine::Transform* container);
    /// Build, as the controller pool calls it; the builder must outlive the pool.
    [[nodiscard]] engine::SceneObjectPool<ZombieController>::Factory PoolFactory();

    /// The capsule holds the largest ordinary body, the box the largest boss body, each scaled as
    /// its view is; a kind without an entry falls back to the default body.
    [[nodiscard]] static ColliderSizes MeasureColliders(const config::ZombieConfig& config) noexcept;
    [[nodiscard]] const ColliderSizes& Sizes() const noexcept { return _sizes; }

private:
    Services _services;
    ColliderSizes _sizes;
};

}  // namespace gravetap::zombies
