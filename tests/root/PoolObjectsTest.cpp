// Binding the game's pools from the authored configuration: the animation steps' pool with its
// size, ready for the step service, and a second binding refused.
#include <gtest/gtest.h>

#include <stdexcept>

#include "app/ShippedData.h"
#include "engine/random/Random.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenEngine.h"
#include "game/root/PoolObjects.h"
#include "game/zombies/AnimationObjectPool.h"

namespace gravetap::root {
namespace {

// Runs BindAll over a container, a configuration and the scene's ObjectPoolContainers component,
// then looks up the resulting pool by its element type. GoogleTest builds a new fixture for each
// test, so a size overwritten or a pool bound in one test does not reach the other. The first test
// goes on to draw steps from the bound pool through the service.
class PoolObjectsTest : public testing::Test {
protected:
    engine::Scene scene;
    // A reference into an object that scene owns, so scene has to stay declared above it.
    shared::ObjectPoolContainers& containers =
        scene.CreateObject("ObjectPoolContainers").AddComponent<shared::ObjectPoolContainers>();
    config::ObjectPoolConfig config = config::ObjectPoolConfig::Load(app::ShippedDataDir() / "config");
    shared::PoolContainer container;
};

TEST_F(PoolObjectsTest, BindsTheAnimationStepsPoolWithItsConfiguredSize) {
    config.animationObjectPoolInitialSize = 12;
    root::PoolObjects::BindAll(container, config, containers);

    zombies::AnimationObjectPool::AOPool& steps = container.GetObjectPool<zombies::AnimationObject>();
    EXPECT_EQ("AnimationObjectPool.AOPool", steps.Name());
    EXPECT_EQ(12U, steps.TotalCount());
    EXPECT_EQ(12U, steps.InactiveCount());
    EXPECT_EQ(1U, container.Count()) << "the other pools join with their element types";

    engine::TweenEngine tweens;
    engine::Random random(3);
    zombies::AnimationObjectPool service(steps, tweens, random);
    // Twelve requests use up the ready steps and the thirteenth makes the pool grow. Nothing is
    // handed back, so all 13 count as active.
    for (int step = 0; step < 13; ++step) {
        static_cast<void>(service.GetZombieAnimation(zombies::AnimationObjectType::ZombieFly));
    }
    EXPECT_EQ(13U, steps.TotalCount()) << "an initial size, not a limit";
    EXPECT_EQ(13U, steps.ActiveCount());
}

TEST_F(PoolObjectsTest, BindingTwiceIsRefused) {
    root::PoolObjects::BindAll(container, config, containers);
    EXPECT_THROW(root::PoolObjects::BindAll(container, config, containers), std::logic_error);
}

}  // namespace
}  // namespace gravetap::root
