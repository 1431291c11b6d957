// A steady physics step allocates nothing: a crowd walking into a wall through a trigger volume,
// with ray casts and sphere overlaps every step, counted through operator new and Bullet's own
// allocation functions once the crowd has settled.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <glm/geometric.hpp>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/BulletAllocations.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PlaneCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Scene.h"
#include "tests/support/AllocationCounter.h"

namespace {

using namespace gravetap::engine;

// Two tests run a PhysicsWorld through warm-up steps and then measured steps, reading Bullet's
// running allocation count on both sides of the second phase. EventCounter adds collision and
// trigger callbacks into one number, which shows whether contact took place: the crowd test needs
// it above zero before measuring, the turning test needs it to stay at one. Each test keeps its
// per-step work in a lambda, so that warm-up and measurement exercise the same code.
class EventCounter final : public Component {
public:
    void OnCollisionEnter(const Collision& /*collision*/) override { ++events; }
    void OnCollisionExit(const Collision& /*collision*/) override { ++events; }
    void OnTriggerEnter(Collider& /*other*/) override { ++events; }
    void OnTriggerExit(Collider& /*other*/) override { ++events; }

    int events = 0;
};

/// A world with the ground in it.
class PhysicsSteadyState : public ::testing::Test {
protected:
    PhysicsWorld world;
    Scene scene;
    SceneObject& ground = [this]() -> SceneObject& {
        SceneObject& object = scene.CreateObject("Ground");
        object.SetLayer(GroundLayer);
        object.AddComponent<PlaneCollider>(world);
        return object;
    }();
};

TEST_F(PhysicsSteadyState, StepsAndQueriesAllocateNothingOnceTheCrowdHasSettled) {
    auto& events = ground.AddComponent<EventCounter>();
    SceneObject& wall = scene.CreateObject("Wall");
    wall.GetTransform().SetPosition({6.0F, 1.0F, 0.0F});
    wall.AddComponent<BoxCollider>(world, glm::vec3(1.0F, 2.0F, 20.0F));
    SceneObject& area = scene.CreateObject("Area");
    area.GetTransform().SetPosition({3.0F, 1.0F, 0.0F});
    area.AddComponent<BoxCollider>(world, glm::vec3(4.0F, 2.0F, 20.0F)).SetIsTrigger(true);
    area.AddComponent<EventCounter>();
    std::vector<Rigidbody*> zombies;
    for (int i = 0; i < 40; ++i) {
        SceneObject& zombie = scene.CreateObject("Zombie");
        zombie.SetLayer(ZombieLayer);
        zombie.GetTransform().SetPosition(
            {-6.0F + 0.8F * static_cast<float>(i % 5), 0.9F, -4.0F + static_cast<float>(i / 5)});
        zombie.AddComponent<CapsuleCollider>(world, 0.3F, 1.8F);
        auto& body = zombie.AddComponent<Rigidbody>(world);
        body.SetConstraints(RigidbodyConstraints::FreezeRotationX | RigidbodyConstraints::FreezeRotationZ);
        zombies.push_back(&body);
    }
    std::array<Collider*, 10> found{};
    const auto step = [&] {
        for (Rigidbody* body : zombies) {
            const glm::vec3 target(10.0F, 0.0F, body->Position().z);
            body->SetVelocity(glm::normalize(target - body->Position()) * 2.0F);
        }
        for (int i = 0; i < 10; ++i) {
            const float x = -6.0F + 1.2F * static_cast<float>(i);
            RaycastHit hit;
            static_cast<void>(
                world.Raycast({x, 10.0F, -6.0F}, {0.0F, -1.0F, 0.6F}, 100.0F, DefaultRaycastLayers, hit));
            static_cast<void>(world.OverlapSphere({x, 0.5F, 0.0F}, 1.5F, LayerBit(ZombieLayer), found));
        }
        world.Step();
    };
    for (int i = 0; i < 500; ++i) {
        step();
    }
    ASSERT_GT(events.events, 0);

    const std::uint64_t bulletBefore = BulletAllocationCount();
    const gravetap::tests::AllocationCounter counter;
    for (int i = 0; i < 200; ++i) {
        step();
    }
    EXPECT_EQ(BulletAllocationCount() - bulletBefore, 0U);
    if (gravetap::tests::AllocationCounter::CountsOperatorNew()) {
        EXPECT_EQ(counter.Count(), 0U);
    }
}

TEST_F(PhysicsSteadyState, TurningABodyEveryStepKeepsItsShapeAndItsContacts) {
    // A rotated transform reports its unit scale only to within rounding; taking that for a change
    // of scale took the body out of the world and back every step, dropping its ground contact.
    SceneObject& zombie = scene.CreateObject("Zombie");
    zombie.GetTransform().SetPosition({0.0F, 0.9F, 0.0F});
    zombie.AddComponent<CapsuleCollider>(world, 0.3F, 1.8F);
    auto& contacts = zombie.AddComponent<EventCounter>();
    zombie.AddComponent<Rigidbody>(world);
    float yaw = 0.0F;
    const auto step = [&] {
        yaw += 7.3F;
        zombie.GetTransform().SetEulerAngles({0.0F, yaw, 0.0F});
        world.Step();
    };
    for (int i = 0; i < 100; ++i) {
        step();
    }
    ASSERT_EQ(contacts.events, 1) << "the landing on the ground";

    const std::uint64_t bulletBefore = BulletAllocationCount();
    for (int i = 0; i < 200; ++i) {
        step();
    }
    EXPECT_EQ(BulletAllocationCount() - bulletBefore, 0U);
    EXPECT_EQ(contacts.events, 1) << "no exit and enter again while it turns";
}

TEST_F(PhysicsSteadyState, BodiesLeavingAndRejoiningTheWorldTakeNothingFromTheHeapOnceWarm) {
    // A pooled zombie: a capsule standing on the object's origin (so the body's shape is a
    // compound) and a switched-off box. Switching objects off and on is death and spawn; pairs of
    // them meet and part as they walk through each other's way.
    SceneObject& area = scene.CreateObject("Area");
    area.GetTransform().SetPosition({0.0F, 1.0F, 0.0F});
    area.AddComponent<BoxCollider>(world, glm::vec3(4.0F, 2.0F, 20.0F)).SetIsTrigger(true);
    constexpr int Count = 12;
    std::vector<SceneObject*> zombies;
    for (int i = 0; i < Count; ++i) {
        SceneObject& zombie = scene.CreateObject("Zombie");
        zombie.SetLayer(ZombieLayer);
        zombie.AddComponent<CapsuleCollider>(world, 0.3F, 1.8F).SetCenter({0.0F, 0.9F, 0.0F});
        auto& box = zombie.AddComponent<BoxCollider>(world, glm::vec3(0.6F, 1.8F, 0.6F));
        box.SetCenter({0.0F, 0.9F, 0.0F});
        box.SetEnabled(false);
        zombie.AddComponent<Rigidbody>(world).SetConstraints(RigidbodyConstraints::FreezeRotationX |
                                                             RigidbodyConstraints::FreezeRotationZ);
        zombies.push_back(&zombie);
    }
    // Each round every zombie dies in turn and comes back at its start, two rows walking at each
    // other, so that the same pairs begin and end every round.
    const auto round = [&] {
        for (int i = 0; i < Count; ++i) {
            SceneObject& zombie = *zombies[static_cast<std::size_t>(i)];
            zombie.SetActive(false);
            world.Step();
            const float side = i % 2 == 0 ? -1.0F : 1.0F;
            zombie.GetTransform().SetPosition({3.0F * side, 0.0F, 0.5F * static_cast<float>(i / 2)});
            zombie.SetActive(true);
            zombie.GetComponent<Rigidbody>()->SetVelocity({-2.0F * side, 0.0F, 0.0F});
            for (int step = 0; step < 8; ++step) {
                world.Step();
            }
        }
    };
    round();
    round();

    const std::uint64_t bulletBefore = BulletAllocationCount();
    for (int i = 0; i < 3; ++i) {
        round();
    }
    EXPECT_EQ(BulletAllocationCount() - bulletBefore, 0U);
    EXPECT_GT(world.TouchingPairCount(), 0U) << "the zombies touch the ground and each other";
}

}  // namespace
