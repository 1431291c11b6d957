// The pooled zombie object as the pool makes it: tag, layer, body, colliders sized from the authored
// looks with their feet at the object's origin, the view in a child and the controller.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "tests/zombies/ZombieFieldRig.h"

namespace gravetap::zombies {
namespace {

// Compares a freshly pooled zombie with figures worked out separately from the same config. One
// test takes an object from the pool and looks at its components and links, the next repeats the
// collider arithmetic over the authored settings and compares it with the built colliders, and the
// last calls the measuring step directly on a config without any settings. The pool and the config
// come from the shared fixture base, and no test here spawns a zombie or lets time pass.
class ZombieObjectBuilderTest : public rig::ZombieField {};

TEST_F(ZombieObjectBuilderTest, MakesATaggedBodyOnTheZombieLayerWithBothCollidersViewAndController) {
    // Asserted before anything is taken, so the full fixed set is known to exist before the first
    // request.
    ASSERT_EQ(static_cast<std::size_t>(ControllerCount), controllers.TotalCount()) << "made by the pool's factory";
    ZombieController& zombie = *zombiePool.GetZombieController();
    engine::SceneObject& object = zombie.Owner();

    EXPECT_TRUE(object.CompareTag(engine::ZombieTag));
    EXPECT_EQ(engine::ZombieLayer, object.Layer());
    EXPECT_EQ(&container.GetTransform(), object.GetTransform().Parent());
    const auto* body = object.GetComponent<engine::Rigidbody>();
    ASSERT_NE(nullptr, body);
    EXPECT_FLOAT_EQ(ZombieObjectBuilder::BodyMass, body->Mass());
    EXPECT_EQ(ZombieController::DefaultConstraints, body->Constraints());
    const auto* capsule = object.GetComponent<engine::CapsuleCollider>();
    const auto* box = object.GetComponent<engine::BoxCollider>();
    ASSERT_NE(nullptr, capsule);
    ASSERT_NE(nullptr, box);
    EXPECT_TRUE(capsule->IsEnabled());
    EXPECT_FALSE(box->IsEnabled()) << "the box is for bosses only";
    // Compared by address: the controller must work with the very capsule on its own object.
    EXPECT_EQ(capsule, &zombie.ActiveCollider());

    ASSERT_EQ(1U, object.GetTransform().ChildCount());
    const engine::SceneObject& viewObject = object.GetTransform().GetChild(0).Owner();
    EXPECT_EQ(&zombie.View(), viewObject.GetComponent<ZombieView>());
    EXPECT_EQ(object.GetInstanceID(), zombie.GetInstanceID());
    EXPECT_FALSE(zombie.HasAnimationQueue()) << "the spawner gives the first one";
}

TEST_F(ZombieObjectBuilderTest, CollidersHoldTheLargestScaledBodyWithTheirFeetAtTheOrigin) {
    float radius = 0.0F;
    float height = 0.0F;
    glm::vec3 bossBox{0.0F};
    for (const config::ZombieSettings& settings : config.AllZombieSettings()) {
        // A capsule has one radius, so the wider of the two ground scales counts. A mesh radius of
        // 0.4 scaled by 1.0 in x and 1.5 in z gives 0.6.
        const float scaledRadius = settings.mesh.radius * std::max(settings.scale.x, settings.scale.z);
        const float scaledHeight = settings.mesh.height * settings.scale.y;
        if (settings.isBoss) {
            // The maximum is taken per axis, so the box may join the width of one boss to the
            // height of another. A scaled radius of 0.6 makes it 1.2 wide and deep.
            bossBox = glm::max(bossBox, glm::vec3(2.0F * scaledRadius, scaledHeight, 2.0F * scaledRadius));
        } else {
            radius = std::max(radius, scaledRadius);
            height = std::max(height, scaledHeight);
        }
    }
    ASSERT_GT(bossBox.y, height) << "the shipped bosses are larger";

    const ZombieController& zombie = *zombiePool.GetZombieController();
    const auto& capsule = *zombie.Owner().GetComponent<engine::CapsuleCollider>();
    const auto& box = *zombie.Owner().GetComponent<engine::BoxCollider>();
    EXPECT_FLOAT_EQ(radius, capsule.Radius());
    EXPECT_FLOAT_EQ(height, capsule.Height());
    // A centre at half the height puts the lower end at y = 0: a height of 1.8 is centred at 0.9.
    EXPECT_FLOAT_EQ(height / 2.0F, capsule.Center().y);
    EXPECT_EQ(bossBox, box.Size());
    EXPECT_FLOAT_EQ(bossBox.y / 2.0F, box.Center().y);
}

TEST_F(ZombieObjectBuilderTest, WithoutAuthoredLooksTheDefaultBodyIsUsed) {
    // The settings list is empty, so there is no look to take a maximum from.
    config::ZombieConfig empty = config::ZombieConfig::Read(engine::ConfigReader::FromText(
        R"({"zombieResistDamagePercent": 10,
            "miscSettings": {"spawnOverlapSphereRadius": 0.5, "zombieFxScale": 1, "zombieFxBossScale": 1},
            "_zombieSettings": [],
            "physics": {"timeToForcePhysics": 5, "handExplosionFlyForce": 1, "afterFlyJumpForce": 1,
                        "afterFlyJumpRotationLength": 1, "bossSpeedMultiplier": 1, "knockbackImpulse": 1,
                        "jumpImpulse": 1, "saltoJumpHeight": 1, "saltoRotation": 1, "saltoJumpImpulse": 1},
            "_customWaveSettings": []})",
        "zombies.json"));
    const ZombieObjectBuilder::ColliderSizes sizes = ZombieObjectBuilder::MeasureColliders(empty);
    // Default-constructed settings supply the expected numbers, so the test follows a change of
    // those defaults.
    const config::ZombieMeshSettings fallback;
    EXPECT_FLOAT_EQ(fallback.radius, sizes.capsuleRadius);
    EXPECT_FLOAT_EQ(fallback.height, sizes.capsuleHeight);
    EXPECT_EQ(glm::vec3(2.0F * fallback.radius, fallback.height, 2.0F * fallback.radius), sizes.bossBox);
}

}  // namespace
}  // namespace gravetap::zombies
