// Spawn points in the physics world: a zombie walking through a point's trigger occupies it until it
// has walked out; other bodies never do; a death or a reset frees the point without an exit event.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "game/world/ZombieSpawnController.h"

namespace gravetap::world {
namespace {

using engine::SceneObject;

class ZombieSpawnControllerTest : public ::testing::Test {
protected:
    ZombieSpawnControllerTest() {
        SceneObject& object = scene.CreateObject("ZombieSpawnPoint0");
        object.AddComponent<engine::BoxCollider>(world, glm::vec3{1.5F, 2.0F, 1.5F}).SetIsTrigger(true);
        point = &object.AddComponent<world::ZombieSpawnController>();
    }

    /// A floating upright body, tagged "Zombie" unless told otherwise, walking along x at 2 m/s.
    SceneObject& MakeWalker(const std::string& name, float x, std::string tag = std::string(engine::ZombieTag)) {
        SceneObject& walker = scene.CreateObject(name);
        walker.SetTag(std::move(tag));
        walker.SetLayer(engine::ZombieLayer);
        walker.GetTransform().SetPosition({x, 0.0F, 0.0F});
        walker.AddComponent<engine::CapsuleCollider>(world, 0.3F, 1.8F);
        auto& body = walker.AddComponent<engine::Rigidbody>(world);
        body.SetUseGravity(false);
        body.SetVelocity({2.0F, 0.0F, 0.0F});
        return walker;
    }

    void Steps(int count) {
        for (int step = 0; step < count; ++step) {
            world.Step();
        }
    }

    engine::PhysicsWorld world;
    engine::Scene scene;
    world::ZombieSpawnController* point = nullptr;
};

TEST_F(ZombieSpawnControllerTest, AZombieOccupiesThePointFromEnteringItsTriggerToLeavingIt) {
    const SceneObject& zombie = MakeWalker("Zombie", -2.0F);
    EXPECT_TRUE(point->IsFree());
    Steps(35);  // 0.7 s: the body is well inside
    ASSERT_FALSE(point->IsFree());
    ASSERT_EQ(point->Zombies().size(), 1U);
    EXPECT_EQ(point->Zombies()[0], &zombie);
    Steps(100);  // two seconds: long out of the far side
    EXPECT_TRUE(point->IsFree());
}

TEST_F(ZombieSpawnControllerTest, BodiesNotTaggedZombieNeverOccupyIt) {
    MakeWalker("Barrel", -2.0F, "Untagged");
    for (int step = 0; step < 60; ++step) {
        world.Step();
        EXPECT_TRUE(point->IsFree()) << "step " << step;
    }
}

TEST_F(ZombieSpawnControllerTest, AZombieWithBothBodyShapesInsideIsListedOnce) {
    SceneObject& zombie = MakeWalker("Zombie", 0.0F);
    zombie.AddComponent<engine::BoxCollider>(world, glm::vec3{0.6F, 1.8F, 0.6F});
    zombie.GetComponent<engine::Rigidbody>()->SetVelocity(glm::vec3{0.0F});
    Steps(2);
    EXPECT_EQ(point->Zombies().size(), 1U);
}

TEST_F(ZombieSpawnControllerTest, ADeathOrAResetFreesThePointThatHeardNoExit) {
    SceneObject& first = MakeWalker("First", 0.0F);
    SceneObject& second = MakeWalker("Second", 0.2F);
    for (SceneObject* zombie : {&first, &second}) {
        zombie->GetComponent<engine::Rigidbody>()->SetVelocity(glm::vec3{0.0F});
    }
    Steps(2);
    ASSERT_EQ(point->Zombies().size(), 2U);

    // Back to the pool: the object goes inactive inside the volume, and the world reports no exit.
    first.SetActive(false);
    Steps(10);
    EXPECT_EQ(point->Zombies().size(), 2U);
    point->OnZombieDied(first);
    ASSERT_EQ(point->Zombies().size(), 1U);
    EXPECT_EQ(point->Zombies()[0], &second);
    point->OnZombieDied(first);  // a second death report of the same object changes nothing
    EXPECT_EQ(point->Zombies().size(), 1U);

    point->Reset();
    EXPECT_TRUE(point->IsFree());
}

}  // namespace
}  // namespace gravetap::world
