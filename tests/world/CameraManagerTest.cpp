/*
 * Checks that the camera manager steps through its list in order and wraps round, keeps the active
 * camera's object switched on, and survives having its list replaced.
 */
#include "game/world/CameraManager.h"

#include <gtest/gtest.h>

#include "engine/scene/Scene.h"

namespace gravetap::world {
namespace {

class CameraManagerTest : public ::testing::Test {
protected:
    engine::Camera& AddCamera(const char* name) {
        return scene.CreateObject(name).AddComponent<engine::Camera>();
    }

    // Must stay above the camera references, whose initialisers create objects in it.
    engine::Scene scene;
    engine::Camera& main = AddCamera("Main");
    engine::Camera& top = AddCamera("Top");
    engine::Camera& side = AddCamera("Side");
};

TEST_F(CameraManagerTest, ChangingThroughThreeCamerasComesBackToTheMainOne) {
    world::CameraManager cameras({&main, &top, &side});
    EXPECT_TRUE(cameras.IsMainCameraActive());

    // The third change wraps round to the first camera.
    const engine::Camera* expected[] = {&top, &side, &main};
    for (const engine::Camera* camera : expected) {
        cameras.ChangeCamera();
        EXPECT_EQ(&cameras.Active(), camera);
        EXPECT_TRUE(camera->Owner().ActiveSelf());
    }
    EXPECT_TRUE(cameras.IsMainCameraActive());
    EXPECT_FALSE(top.Owner().ActiveSelf());
    EXPECT_FALSE(side.Owner().ActiveSelf());
}

TEST_F(CameraManagerTest, ACameraDroppedFromTheListHandsOverToTheFirst) {
    world::CameraManager cameras({&main, &top, &side});
    cameras.ChangeCamera();
    cameras.ChangeCamera();  // side is active
    cameras.UpdateCameraList({&main, &top});
    // With side gone from the list, the next change lands on main, not top.
    cameras.ChangeCamera();
    EXPECT_TRUE(cameras.IsMainCameraActive());
    EXPECT_FALSE(side.Owner().ActiveSelf());
}

TEST_F(CameraManagerTest, AnEmptyListIsIgnored) {
    world::CameraManager cameras({&main, &top});
    cameras.UpdateCameraList({});
    cameras.ChangeCamera();
    // Top is reached from main, so the old two-camera list is still in use.
    EXPECT_EQ(&cameras.Active(), &top);
}

}  // namespace
}  // namespace gravetap::world
