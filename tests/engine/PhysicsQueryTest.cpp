// Ray casts and sphere overlaps: layer masks, triggers, the nearest hit, exact shapes rather than
// bounding boxes, a buffer smaller than what is found, and bad input.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <span>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PlaneCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Scene.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace gravetap::engine;

// Checks ray casts and sphere overlaps against small scenes whose answers follow from plain
// geometry. Each test gets its own world and scene; helpers fill them with a ground plane at y = 0
// and capsule zombies, and the queries then run, in most tests without a single step before them.
// Colliders are handed the world as they are added, which is how a query comes to see them, and a
// result leads back to its object through the collider's owner. Where a test uses a table, the
// shapes stay put while the mask, trigger choice or query position changes.
constexpr float Endless = std::numeric_limits<float>::infinity();

class PhysicsQueries : public ::testing::Test {
protected:
    // Position and layer are set before the object is returned, so a collider added by the caller
    // joins an object that is already in place and on its layer.
    SceneObject& Make(const std::string& name, const glm::vec3& position, int layer) {
        SceneObject& object = scene.CreateObject(name);
        object.GetTransform().SetPosition(position);
        object.SetLayer(layer);
        return object;
    }

    // A height of 1.8 reaches 0.9 up and down from the centre, so a zombie placed at y = 0.9
    // covers 0 to 1.8 and stands on the ground. With gravity off, stepping moves it by the
    // velocity a test sets and not by a fall.
    SceneObject& MakeZombie(const std::string& name, const glm::vec3& position) {
        SceneObject& zombie = Make(name, position, ZombieLayer);
        zombie.SetTag(std::string(ZombieTag));
        zombie.AddComponent<CapsuleCollider>(world, 0.3F, 1.8F);
        zombie.AddComponent<Rigidbody>(world).SetUseGravity(false);
        return zombie;
    }

    SceneObject& MakeGround() {
        SceneObject& ground = Make("Ground", glm::vec3(0.0F), GroundLayer);
        ground.AddComponent<PlaneCollider>(world);
        return ground;
    }

    /// The name of what a ray straight down from (x, 10, z) meets, or "nothing".
    std::string CastDown(float x, float z, std::uint32_t mask,
                         QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore) {
        RaycastHit hit;
        // The start at y = 10 is above the shapes placed here, so the ray meets the highest one
        // that passes both the mask and the trigger choice. The hit is read after a true result
        // because a miss fills in no collider.
        if (!world.Raycast({x, 10.0F, z}, {0.0F, -1.0F, 0.0F}, Endless, mask, hit, triggers)) {
            return "nothing";
        }
        return hit.collider->Owner().Name();
    }

    // Members are destroyed in reverse order, so the scene goes first and the world given to its
    // components is still there while they are torn down. Keep the world declared above the scene.
    PhysicsWorld world;
    Scene scene;
};

TEST_F(PhysicsQueries, RayMasksDecideWhatIsSeen) {
    // Stacked under the ray: a trigger, a blocker on "Ignore Raycast", a zombie, the ground.
    MakeGround();
    // Seen from above, the tops lie at 7 for the area, 5 for the blocker, 1.8 for the zombie and 0
    // for the ground, so each filter that removes a shape uncovers the next.
    MakeZombie("Zombie", {0.0F, 0.9F, 0.0F});
    Make("Blocker", {0.0F, 4.5F, 0.0F}, IgnoreRaycastLayer).AddComponent<BoxCollider>(world, glm::vec3(1.0F));
    Make("Area", {0.0F, 6.5F, 0.0F}, DefaultLayer).AddComponent<BoxCollider>(world, glm::vec3(1.0F)).SetIsTrigger(true);

    struct Case {
        const char* name;
        std::uint32_t mask;
        QueryTriggerInteraction triggers;
        const char* expected;
    };
    // The usual mask leaves out the blocker's layer, and ignoring triggers drops the area, so the
    // zombie is met first. With all layers the blocker at 5 hides the zombie; with triggers on,
    // the area at 7 comes before both. Removing a bit with & ~ uncovers the ground.
    const Case cases[] = {
        {"usual mask", DefaultRaycastLayers, QueryTriggerInteraction::Ignore, "Zombie"},
        {"zombies only", LayerBit(ZombieLayer), QueryTriggerInteraction::Ignore, "Zombie"},
        {"ground only", LayerBit(GroundLayer), QueryTriggerInteraction::Ignore, "Ground"},
        {"aimed at the land", DefaultRaycastLayers & ~LayerBit(ZombieLayer), QueryTriggerInteraction::Ignore, "Ground"},
        {"every layer", AllLayers, QueryTriggerInteraction::Ignore, "Blocker"},
        {"triggers asked for", DefaultRaycastLayers, QueryTriggerInteraction::Collide, "Area"},
        {"a layer with nothing on it", LayerBit(5), QueryTriggerInteraction::Collide, "nothing"},
        {"no layer", 0U, QueryTriggerInteraction::Collide, "nothing"},
    };
    for (const Case& testCase : cases) {
        EXPECT_EQ(CastDown(0.0F, 0.0F, testCase.mask, testCase.triggers), testCase.expected) << testCase.name;
    }
}

TEST_F(PhysicsQueries, RayReportsTheNearestHitWithPointNormalAndDistance) {
    MakeGround();
    // The farther zombie is created first, so returning the first collider made would give the
    // wrong answer.
    MakeZombie("Far", {0.0F, 0.9F, 4.0F});
    MakeZombie("Near", {0.0F, 0.9F, 2.0F});
    RaycastHit hit;
    // The direction has length 2 on purpose: distance must come back in world units, not in
    // multiples of the direction. The near capsule's front is at z = 2 - 0.3 = 1.7, which is 2.7
    // from the start at z = -1.
    ASSERT_TRUE(world.Raycast({0.0F, 1.0F, -1.0F}, {0.0F, 0.0F, 2.0F}, Endless, DefaultRaycastLayers, hit));
    EXPECT_EQ(hit.collider->Owner().Name(), "Near");
    EXPECT_NEAR(hit.distance, 2.7F, 1e-3F);
    EXPECT_NEAR(hit.point.z, 1.7F, 1e-3F);
    EXPECT_NEAR(hit.normal.z, -1.0F, 1e-3F) << "the normal faces the ray";

    // The same line as before, but 2.5 stops short of the surface 2.7 away.
    EXPECT_FALSE(world.Raycast({0.0F, 1.0F, -1.0F}, {0.0F, 0.0F, 1.0F}, 2.5F, DefaultRaycastLayers, hit))
        << "out of reach";

    // A slanted ray drops 2 while moving 2 along x, from (3, 2) to (1, 0), so its length is 2
    // times the root of 2. The ground's normal points up rather than back along the ray.
    ASSERT_TRUE(world.Raycast({3.0F, 2.0F, 0.0F}, {-1.0F, -1.0F, 0.0F}, Endless, LayerBit(GroundLayer), hit));
    EXPECT_NEAR(hit.point.x, 1.0F, 1e-3F);
    EXPECT_NEAR(hit.normal.y, 1.0F, 1e-3F);
    EXPECT_NEAR(hit.distance, 2.0F * std::sqrt(2.0F), 1e-3F);
}

TEST_F(PhysicsQueries, RayFindsTheColliderOfABodyItHits) {
    // One body of two colliders, the second offset to the side.
    SceneObject& boss = MakeZombie("Boss", {0.0F, 0.9F, 0.0F});
    auto& shield = boss.AddComponent<BoxCollider>(world, glm::vec3(0.5F));
    // The offset puts the box's centre at (2, 0.9, 0), well clear of the capsule, which ends at x
    // = 0.3. With an edge of 0.5 its top is 0.25 higher, at 1.15.
    shield.SetCenter({2.0F, 0.0F, 0.0F});
    RaycastHit hit;
    ASSERT_TRUE(world.Raycast({2.0F, 5.0F, 0.0F}, {0.0F, -1.0F, 0.0F}, Endless, AllLayers, hit));
    // Pointers are compared because both colliders have the same owner, so a name could not tell
    // them apart.
    EXPECT_EQ(hit.collider, &shield);
    EXPECT_NEAR(hit.point.y, 0.9F + 0.25F, 1e-3F);
    ASSERT_TRUE(world.Raycast({0.0F, 5.0F, 0.0F}, {0.0F, -1.0F, 0.0F}, Endless, AllLayers, hit));
    EXPECT_EQ(hit.collider, boss.GetComponent<CapsuleCollider>());
    EXPECT_EQ(boss.GetComponent<Rigidbody>()->Colliders().size(), 2U);
}

TEST_F(PhysicsQueries, QueriesSeeSwitchesAtOnce) {
    MakeGround();
    SceneObject& zombie = MakeZombie("Zombie", {0.0F, 0.9F, 0.0F});
    EXPECT_EQ(CastDown(0.0F, 0.0F, DefaultRaycastLayers), "Zombie") << "before any step";
    zombie.GetComponent<Collider>()->SetEnabled(false);
    EXPECT_EQ(CastDown(0.0F, 0.0F, DefaultRaycastLayers), "Ground");
    // The collider is switched back on before the object is switched off, so the next miss can
    // come from the inactive object alone. No step runs anywhere in this test.
    zombie.GetComponent<Collider>()->SetEnabled(true);
    zombie.SetActive(false);
    EXPECT_EQ(CastDown(0.0F, 0.0F, DefaultRaycastLayers), "Ground");
    zombie.SetActive(true);
    EXPECT_EQ(CastDown(0.0F, 0.0F, DefaultRaycastLayers), "Zombie");
}

TEST_F(PhysicsQueries, QueriesSeeBodiesWhereTheStepLeftThem) {
    MakeGround();
    SceneObject& zombie = MakeZombie("Zombie", {0.0F, 0.9F, 0.0F});
    // Ten steps of 0.02 seconds at 10 units per second carry the zombie 2 units, from x = 0 to x =
    // 2.
    zombie.GetComponent<Rigidbody>()->SetVelocity({10.0F, 0.0F, 0.0F});
    for (int step = 0; step < 10; ++step) {
        world.Step();
    }
    // Two metres on: the broadphase must not still hold the bounds from before the last step.
    EXPECT_EQ(CastDown(2.0F, 0.0F, LayerBit(ZombieLayer)), "Zombie");
    EXPECT_EQ(CastDown(0.0F, 0.0F, LayerBit(ZombieLayer)), "nothing");
    std::array<Collider*, 4> found{};
    EXPECT_EQ(world.OverlapSphere({2.0F, 0.9F, 0.0F}, 0.1F, LayerBit(ZombieLayer), found), 1U);
}

TEST_F(PhysicsQueries, OverlapStoresNoMoreThanTheBufferHolds) {
    MakeGround();
    for (int i = 0; i < 12; ++i) {
        // Twelve angles from 0 to 5.5 radians stay below a full turn of about 6.28, so no two
        // zombies share a place. At 2 from the middle, all of them are within the query's radius
        // of 3.
        const float angle = 0.5F * static_cast<float>(i);
        MakeZombie(fmt::format("Z{}", i), {2.0F * std::cos(angle), 0.9F, 2.0F * std::sin(angle)});
    }
    std::array<Collider*, 6> buffer{};
    // The ground serves as the marker because the zombie mask can't return it; finding it still in
    // the sixth slot proves that slot was not written.
    Collider* const marker = scene.FindByName("Ground")->GetComponent<Collider>();
    buffer.back() = marker;

    const std::size_t stored = world.OverlapSphere({0.0F, 0.9F, 0.0F}, 3.0F, LayerBit(ZombieLayer), std::span(buffer).first(5));
    // The return value counts what was stored, 5, not the 12 that match. It is asserted because
    // the loop below dereferences that many entries.
    ASSERT_EQ(stored, 5U);
    EXPECT_EQ(buffer.back(), marker) << "nothing written beyond the span";
    for (std::size_t i = 0; i < stored; ++i) {
        EXPECT_EQ(buffer[i]->Owner().Name(), fmt::format("Z{}", i)) << "the lowest instance ids are kept";
    }

    std::array<Collider*, 32> large{};
    EXPECT_EQ(world.OverlapSphere({0.0F, 0.9F, 0.0F}, 3.0F, LayerBit(ZombieLayer), large), 12U);
    // The plane is 0.9 below the query's centre, inside the radius of 3, so opening the mask adds
    // one to the twelve.
    EXPECT_EQ(world.OverlapSphere({0.0F, 0.9F, 0.0F}, 3.0F, AllLayers, large), 13U) << "and the ground";
    EXPECT_EQ(world.OverlapSphere({0.0F, 0.9F, 0.0F}, 3.0F, AllLayers, std::span<Collider*>()), 0U);
}

TEST_F(PhysicsQueries, OverlapTestsTheShapesNotTheirBounds) {
    MakeGround();
    MakeZombie("Capsule", {0.0F, 0.9F, 0.0F});
    Make("Box", {5.0F, 0.5F, 0.0F}, DefaultLayer).AddComponent<BoxCollider>(world, glm::vec3(1.0F));
    Make("Sphere", {10.0F, 0.5F, 0.0F}, DefaultLayer).AddComponent<SphereCollider>(world, 0.5F);
    Make("Area", {15.0F, 0.5F, 0.0F}, DefaultLayer).AddComponent<SphereCollider>(world, 0.5F).SetIsTrigger(true);

    struct Case {
        const char* name;
        glm::vec3 center;
        const char* expected;
        QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore;
    };
    const float reach = 0.2F;  // the query's radius
    // Most cases sit 0.01 inside or outside the reach of 0.2. At the box's corner the gap is
    // diagonal: 0.11 on each axis is 0.191 away and touches, 0.13 is 0.225 and misses. The point
    // (0.3, 1.8, 0.3) is a corner of the capsule's bounds, yet it is 0.52 from the cap's centre at
    // y = 1.5, or 0.22 from the surface.
    const Case cases[] = {
        {"at a capsule's side", {0.3F + reach - 0.01F, 0.9F, 0.0F}, "Capsule"},
        {"off a capsule's side", {0.3F + reach + 0.01F, 0.9F, 0.0F}, "nothing"},
        {"on a capsule's cap", {0.0F, 1.8F + reach - 0.01F, 0.0F}, "Capsule"},
        {"in a capsule's bounds, off its cap", {0.3F, 1.8F, 0.3F}, "nothing"},
        {"at a box's face", {5.5F + reach - 0.01F, 0.5F, 0.0F}, "Box"},
        {"off a box's face", {5.5F + reach + 0.01F, 0.5F, 0.0F}, "nothing"},
        {"at a box's corner", glm::vec3(5.5F, 1.0F, 0.5F) + glm::vec3(0.11F), "Box"},
        {"off a box's corner", glm::vec3(5.5F, 1.0F, 0.5F) + glm::vec3(0.13F), "nothing"},
        {"at a sphere", {10.5F + reach - 0.01F, 0.5F, 0.0F}, "Sphere"},
        {"off a sphere", {10.5F + reach + 0.01F, 0.5F, 0.0F}, "nothing"},
        {"just above the ground", {20.0F, reach - 0.01F, 0.0F}, "Ground"},
        {"higher above the ground", {20.0F, reach + 0.01F, 0.0F}, "nothing"},
        {"in a trigger, triggers ignored", {15.0F, 0.5F, 0.0F}, "nothing"},
        {"in a trigger, triggers seen", {15.0F, 0.5F, 0.0F}, "Area", QueryTriggerInteraction::Collide},
    };
    for (const Case& testCase : cases) {
        std::array<Collider*, 8> found{};
        const std::size_t count = world.OverlapSphere(testCase.center, reach, AllLayers, found, testCase.triggers);
        const std::string name = count == 0 ? "nothing" : found[0]->Owner().Name();
        EXPECT_EQ(name, testCase.expected) << testCase.name;
        // The shapes stand far enough apart that no query reaches two; a second result would mean
        // that a shape was tested too generously.
        EXPECT_LE(count, 1U) << testCase.name;
    }
}

TEST_F(PhysicsQueries, BadQueriesAreLoggedAndFindNothing) {
    MakeGround();
    gravetap::tests::LogCapture capture;
    RaycastHit hit;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // A direction of zero length, a start that is not a number, a negative length and a negative
    // radius are each refused with one log line, which gives the four counted below.
    EXPECT_FALSE(world.Raycast({0.0F, 1.0F, 0.0F}, glm::vec3(0.0F), 10.0F, AllLayers, hit));
    EXPECT_FALSE(world.Raycast({nan, 1.0F, 0.0F}, {0.0F, -1.0F, 0.0F}, 10.0F, AllLayers, hit));
    EXPECT_FALSE(world.Raycast({0.0F, 1.0F, 0.0F}, {0.0F, -1.0F, 0.0F}, -1.0F, AllLayers, hit));
    std::array<Collider*, 4> found{};
    EXPECT_EQ(world.OverlapSphere({0.0F, 0.0F, 0.0F}, -1.0F, AllLayers, found), 0U);
    EXPECT_EQ(capture.LineCount(), 4);
    EXPECT_EQ(hit.collider, nullptr) << "a failed cast leaves the hit alone";

    // Clearing restarts the count, so the zero at the end covers just the valid queries. A length
    // of 0 is allowed: it finds nothing and logs nothing.
    capture.Clear();
    EXPECT_FALSE(world.Raycast({0.0F, 1.0F, 0.0F}, {0.0F, -1.0F, 0.0F}, 0.0F, AllLayers, hit)) << "no length, no hit";
    EXPECT_TRUE(world.Raycast({0.0F, 1.0F, 0.0F}, {0.0F, -3.0F, 0.0F}, 10.0F, AllLayers, hit)) << "any length of direction";
    EXPECT_NEAR(hit.distance, 1.0F, 1e-4F);
    EXPECT_EQ(capture.LineCount(), 0);
}

}  // namespace
