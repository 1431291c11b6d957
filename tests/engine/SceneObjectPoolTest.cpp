// Pools of scene objects: made inactive under the container, activated when taken, deactivated back
// under it when returned, counters, and wrong returns that leave pool and object alone.
#include "engine/pool/SceneObjectPool.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Scene.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/LogCapture.h"

namespace gravetap::engine {
namespace {

// A pooled effect that records its enable and disable calls and may act during them.
class Spark : public Component {
public:
    // Only a reference to the list is kept, so the list has to outlive the spark.
    explicit Spark(std::vector<std::string>& calls) : _calls(calls) {}

    void OnEnable() override { _calls.push_back("enable " + Owner().Name()); }
    void OnDisable() override {
        _calls.push_back("disable " + Owner().Name());
        // Most sparks have no hook, and calling an empty std::function would throw.
        if (onDisable) {
            onDisable(*this);
        }
    }

    std::function<void(Spark&)> onDisable;

private:
    std::vector<std::string>& _calls;
};

// A pooled object that does nothing, for counting allocations.
class Ember : public Component {};

// Each test gets a fresh scene with two possible parents, and builds its pools as locals from the
// factory here. The pools are therefore gone before the scene and the container they refer to.
class SceneObjectPoolTest : public testing::Test {
protected:
    // Before the scene: tearing the scene down still disables the sparks that are out.
    std::vector<std::string> calls;
    Scene scene;
    SceneObject& container = scene.CreateObject("RicochetsContainer");
    SceneObject& elsewhere = scene.CreateObject("Elsewhere");
    // Counts the factory's runs. It numbers the names from Spark1 and lets a test prove that a
    // pool made no further object.
    int made = 0;

    // The lambda captures the fixture, so a pool must not outlive the test that made it. The pool
    // supplies the parent under which each object is created.
    SceneObjectPool<Spark>::Factory Factory() {
        return [this](Transform* parent) -> Spark& {
            SceneObject& object = scene.CreateObject("Spark" + std::to_string(++made), parent);
            return object.AddComponent<Spark>(calls);
        };
    }
    SceneObjectPool<Spark> MakePool(std::size_t initialSize, PoolGrowth growth) {
        return SceneObjectPool<Spark>("OneRicochetPool", Factory(), &container.GetTransform(), initialSize, growth);
    }
};

// Gathers the three counters so that one comparison checks them together and a failure shows them
// all.
struct Counts {
    std::size_t total;
    std::size_t active;
    std::size_t inactive;
    bool operator==(const Counts&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// Counts.
void PrintTo(const Counts& counts, std::ostream* out) {
    *out << "{total " << counts.total << ", active " << counts.active << ", inactive " << counts.inactive << "}";
}

Counts CountsOf(const SceneObjectPool<Spark>& pool) {
    return {pool.TotalCount(), pool.ActiveCount(), pool.InactiveCount()};
}

TEST_F(SceneObjectPoolTest, PrewarmedObjectsWaitInactiveUnderTheContainer) {
    const SceneObjectPool<Spark> pool = MakePool(3, PoolGrowth::GrowByOne);
    EXPECT_EQ(CountsOf(pool), (Counts{3, 0, 3}));
    // Checked first with an ASSERT, because the loop below would pass without testing anything if
    // there were no children.
    ASSERT_EQ(container.GetTransform().ChildCount(), 3U);
    for (Transform* child : container.GetTransform().Children()) {
        EXPECT_FALSE(child->Owner().ActiveSelf());
    }
    EXPECT_EQ(pool.Container(), &container.GetTransform());
}

TEST_F(SceneObjectPoolTest, GetActivatesAndReturnDeactivates) {
    SceneObjectPool<Spark> pool = MakePool(1, PoolGrowth::GrowByOne);
    // Drops whatever was recorded while the pool was being filled, so that the final list holds
    // just one trip out and back.
    calls.clear();

    Spark* spark = pool.Get();
    ASSERT_NE(spark, nullptr);
    EXPECT_TRUE(spark->Owner().ActiveInHierarchy());
    EXPECT_EQ(CountsOf(pool), (Counts{1, 1, 0}));

    pool.Return(*spark);
    EXPECT_FALSE(spark->Owner().ActiveSelf());
    EXPECT_EQ(CountsOf(pool), (Counts{1, 0, 1}));
    EXPECT_EQ(calls, (std::vector<std::string>{"enable Spark1", "disable Spark1"}));
}

TEST_F(SceneObjectPoolTest, AReturnedObjectGoesBackUnderTheContainerKeepingItsLocalPose) {
    SceneObjectPool<Spark> pool = MakePool(1, PoolGrowth::GrowByOne);
    Spark* spark = pool.Get();
    Transform& transform = spark->GetTransform();
    // Makes local and world positions differ: a local x of 1 is 11 in the world here. A return
    // that preserved the world position would fail the check on the local one.
    elsewhere.GetTransform().SetPosition({10.0F, 0.0F, 0.0F});
    transform.SetParent(&elsewhere.GetTransform(), false);
    transform.SetLocalPosition({1.0F, 2.0F, 3.0F});
    transform.SetLocalScale(glm::vec3(0.5F));

    pool.Return(*spark);
    EXPECT_EQ(transform.Parent(), &container.GetTransform());
    EXPECT_EQ(transform.LocalPosition(), glm::vec3(1.0F, 2.0F, 3.0F));
    EXPECT_EQ(transform.LocalScale(), glm::vec3(0.5F));

    // Taken again, it stays where it was returned: the caller places it.
    EXPECT_EQ(pool.Get(), spark);
    EXPECT_EQ(transform.Parent(), &container.GetTransform());
}

TEST_F(SceneObjectPoolTest, AGrowingPoolMakesNewObjectsUnderTheContainer) {
    SceneObjectPool<Spark> pool = MakePool(1, PoolGrowth::GrowByOne);
    Spark* first = pool.Get();
    // The only prewarmed spark is already out, so this call has to go through the factory.
    Spark* second = pool.Get();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(second->GetTransform().Parent(), &container.GetTransform());
    EXPECT_TRUE(second->Owner().ActiveSelf());
    EXPECT_EQ(CountsOf(pool), (Counts{2, 2, 0}));
}

TEST_F(SceneObjectPoolTest, AnExhaustedFixedPoolGivesNullSoTheCallerWaits) {
    SceneObjectPool<Spark> pool = MakePool(2, PoolGrowth::Fixed);
    Spark* first = pool.Get();
    ASSERT_NE(pool.Get(), nullptr);
    // Both sparks are out and a fixed pool may not make a third, which the count in made confirms.
    EXPECT_EQ(pool.Get(), nullptr);
    EXPECT_EQ(CountsOf(pool), (Counts{2, 2, 0}));
    EXPECT_EQ(made, 2);

    pool.Return(*first);
    // The returned spark is the only inactive one, so it has to be the one that comes back.
    EXPECT_EQ(pool.Get(), first);
    EXPECT_TRUE(first->Owner().ActiveSelf());
}

TEST_F(SceneObjectPoolTest, AFixedPoolOfSizeZeroNeverGivesOne) {
    SceneObjectPool<Spark> pool = MakePool(0, PoolGrowth::Fixed);
    EXPECT_EQ(pool.Get(), nullptr);
    EXPECT_EQ(CountsOf(pool), (Counts{0, 0, 0}));
    EXPECT_EQ(made, 0);
}

// Deactivation runs component code in the middle of Return, and that code may call the pool again.
// The spark being returned must not be available yet, so the nested Get makes Spark2 instead.
TEST_F(SceneObjectPoolTest, AnObjectTakenDuringItsOwnReturnIsNotHandedOutAgain) {
    SceneObjectPool<Spark> pool = MakePool(1, PoolGrowth::GrowByOne);
    Spark* spark = pool.Get();
    Spark* takenWhileReturning = nullptr;
    // The hook refers to locals of this test, so the spark must end up inactive: disabling it
    // again when the scene is torn down would run the hook after they are gone.
    spark->onDisable = [&](Spark&) { takenWhileReturning = pool.Get(); };

    pool.Return(*spark);
    ASSERT_NE(takenWhileReturning, nullptr);
    EXPECT_NE(takenWhileReturning, spark);
    EXPECT_TRUE(takenWhileReturning->Owner().ActiveSelf());
    // Spark2 is the active one; the first spark finishes its return and is the inactive one.
    EXPECT_EQ(CountsOf(pool), (Counts{2, 1, 1}));
}

class SceneObjectPoolWrongReturn : public SceneObjectPoolTest {
protected:
    // The threadsafe style runs the death test in a newly started copy of the test program instead
    // of continuing from a plain fork.
    void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

// Debug builds stop at the assertion; release builds log and leave pool and object as they were.
TEST_F(SceneObjectPoolWrongReturn, ReturningTwiceIsRefused) {
    SceneObjectPool<Spark> pool = MakePool(1, PoolGrowth::GrowByOne);
    Spark* spark = pool.Get();
    pool.Return(*spark);
    // Emptied so that the check below shows that the second return ran no enable or disable call.
    calls.clear();
    const tests::LogCapture log;
    // In a debug build the statement runs and dies in a child process, so this process keeps its
    // state. With NDEBUG it runs right here. The checks that follow hold either way.
    EXPECT_DEBUG_DEATH(pool.Return(*spark), "returned to its pool twice");
    EXPECT_EQ(CountsOf(pool), (Counts{1, 0, 1}));
    EXPECT_TRUE(calls.empty());
#ifdef NDEBUG
    EXPECT_THAT(log.Text(), testing::HasSubstr("Pool OneRicochetPool: an object was returned twice; ignored"));
#endif
}

TEST_F(SceneObjectPoolWrongReturn, ReturningAnObjectOfAnotherPoolTouchesNeither) {
    SceneObjectPool<Spark> pool = MakePool(1, PoolGrowth::GrowByOne);
    // Both pools hold Sparks from the same factory, so the type cannot tell them apart; the pool
    // has to know which objects are its own.
    SceneObjectPool<Spark> groupPool("GroupRicochetPool", Factory(), &elsewhere.GetTransform(), 1, PoolGrowth::GrowByOne);
    Spark* stranger = groupPool.Get();
    const tests::LogCapture log;
    EXPECT_DEBUG_DEATH(pool.Return(*stranger), "returned to a pool that does not own it");
    EXPECT_TRUE(stranger->Owner().ActiveSelf());
    EXPECT_EQ(stranger->GetTransform().Parent(), &elsewhere.GetTransform());
    EXPECT_EQ(CountsOf(pool), (Counts{1, 0, 1}));
    EXPECT_EQ(CountsOf(groupPool), (Counts{1, 1, 0}));
#ifdef NDEBUG
    EXPECT_THAT(log.Text(),
                testing::HasSubstr("Pool OneRicochetPool: an object it does not own was returned; ignored"));
#endif
}

TEST_F(SceneObjectPoolTest, GetAndReturnAllocateNothingOnceWarm) {
    // Uses Ember because a Spark would allocate by recording its calls. Four are made in advance
    // and a round takes four, so the pool has no need to grow.
    SceneObjectPool<Ember> pool(
        "Embers", [this](Transform* parent) -> Ember& { return scene.CreateObject("Ember", parent).AddComponent<Ember>(); },
        &container.GetTransform(), 4, PoolGrowth::GrowByOne);
    std::vector<Ember*> got;
    // Reserved up front, and clear() keeps the capacity, so the test's own list adds nothing to
    // the count.
    got.reserve(4);
    const auto round = [&] {
        for (int i = 0; i < 4; ++i) {
            got.push_back(pool.Get());
        }
        for (Ember* ember : got) {
            pool.Return(*ember);
        }
        got.clear();
    };
    // One round first, so that the scene's own lists reach their size.
    round();

    const tests::AllocationCounter allocations;
    for (int i = 0; i < 50; ++i) {
        round();
    }
    EXPECT_EQ(allocations.Count(), 0U);
}

}  // namespace
}  // namespace gravetap::engine
