// Pools of plain objects: prewarming, growing by one or staying fixed, the three counters, reuse
// without new objects, and wrong returns that are refused without touching the counts.
#include "engine/pool/ObjectPool.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <new>
#include <stdexcept>
#include <vector>

#include "tests/support/AllocationCounter.h"
#include "tests/support/LogCapture.h"

namespace gravetap::engine {
namespace {

struct Step {
    int serial = 0;
};

class ObjectPoolTest : public testing::Test {
protected:
    // Counts the calls of the factory, and so shows whether a pool made a new object or reused
    // one.
    int made = 0;

    // The factory keeps a pointer to the fixture, so a pool must not outlive its test. Serials
    // start at 1, as the counter is raised before use.
    ObjectPool<Step> MakePool(std::size_t initialSize, PoolGrowth growth) {
        return ObjectPool<Step>("Steps", [this] { return std::make_unique<Step>(Step{++made}); }, initialSize, growth);
    }
};

// Puts the three counters in one value, so that a single comparison checks them together.
struct Counts {
    std::size_t total;
    std::size_t active;
    std::size_t inactive;
    bool operator==(const Counts&) const = default;
};

template <typename Pool>
Counts CountsOf(const Pool& pool) {
    return {pool.TotalCount(), pool.ActiveCount(), pool.InactiveCount()};
}

// The test framework finds this by its name and prints the counters with it, where it would
// otherwise show raw bytes.
void PrintTo(const Counts& counts, std::ostream* out) {
    *out << "{total " << counts.total << ", active " << counts.active << ", inactive " << counts.inactive << "}";
}

TEST_F(ObjectPoolTest, PrewarmsItsInitialSize) {
    const ObjectPool<Step> pool = MakePool(3, PoolGrowth::GrowByOne);
    EXPECT_EQ(made, 3);
    EXPECT_EQ(CountsOf(pool), (Counts{3, 0, 3}));
    EXPECT_EQ(pool.Name(), "Steps");
}

TEST_F(ObjectPoolTest, CountsFollowGetsAndReturns) {
    struct Case {
        const char* name;
        std::size_t initialSize;
        PoolGrowth growth;
        int gets;
        int returns;  // of the objects got, the first ones
        Counts counts;
        int made;
    };
    // In "returns make room" two objects are prewarmed and four gets add two more; three returns
    // then leave 1 active and 3 inactive. The total stays at 4, as a return never shrinks the
    // pool.
    const std::vector<Case> cases{
        {"within the prewarmed", 3, PoolGrowth::GrowByOne, 2, 0, {3, 2, 1}, 3},
        {"grows by one per get beyond", 2, PoolGrowth::GrowByOne, 5, 0, {5, 5, 0}, 5},
        {"grows from empty", 0, PoolGrowth::GrowByOne, 2, 1, {2, 1, 1}, 2},
        {"returns make room", 2, PoolGrowth::GrowByOne, 4, 3, {4, 1, 3}, 4},
        {"fixed stops at its size", 2, PoolGrowth::Fixed, 4, 0, {2, 2, 0}, 2},
        {"fixed of size 0 gives nothing", 0, PoolGrowth::Fixed, 1, 0, {0, 0, 0}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share the fixture's counter, so it starts again for each.
        made = 0;
        ObjectPool<Step> pool = MakePool(c.initialSize, c.growth);
        std::vector<Step*> got;
        for (int i = 0; i < c.gets; ++i) {
            // A fixed pool that has run out gives null, which is not kept: four gets from a pool
            // of two leave two objects. A case must therefore not return more than it really got.
            if (Step* step = pool.Get()) {
                got.push_back(step);
            }
        }
        for (int i = 0; i < c.returns; ++i) {
            pool.Return(*got[static_cast<std::size_t>(i)]);
        }
        EXPECT_EQ(CountsOf(pool), c.counts);
        EXPECT_EQ(made, c.made);
    }
}

TEST_F(ObjectPoolTest, AnExhaustedFixedPoolGivesNullUntilOneComesBack) {
    ObjectPool<Step> pool = MakePool(2, PoolGrowth::Fixed);
    Step* first = pool.Get();
    Step* second = pool.Get();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(pool.Get(), nullptr);
    // Asked twice, as a refused get must not change what the next one finds.
    EXPECT_EQ(pool.Get(), nullptr);

    pool.Return(*first);
    EXPECT_EQ(pool.Get(), first);
    EXPECT_EQ(made, 2);
}

TEST_F(ObjectPoolTest, ReturnedObjectsAreReusedAsTheyWereLeft) {
    ObjectPool<Step> pool = MakePool(1, PoolGrowth::GrowByOne);
    Step* step = pool.Get();
    step->serial = 42;
    pool.Return(*step);
    Step* again = pool.Get();
    EXPECT_EQ(again, step);
    // The pool does not reset an object on its way in or out, so whoever gets one must set every
    // field it relies on.
    EXPECT_EQ(again->serial, 42);
    EXPECT_EQ(made, 1);
}

TEST_F(ObjectPoolTest, AFactoryThatMakesNothingLeavesThePoolAsItWas) {
    int calls = 0;
    ObjectPool<Step> pool("Broken", [&calls] { ++calls; return std::unique_ptr<Step>(); }, 3, PoolGrowth::GrowByOne);
    // Starts after the pool is built, so the message checked below comes from Get and not from the
    // prewarming.
    const tests::LogCapture log;
    EXPECT_EQ(pool.Get(), nullptr);
    EXPECT_THAT(log.Text(), testing::HasSubstr("Pool Broken: its factory made no object"));
    // The failed object is not counted, neither as active nor as part of the total.
    EXPECT_EQ(CountsOf(pool), (Counts{0, 0, 0}));
    EXPECT_EQ(calls, 2);  // prewarming gave up at the first failure
}

TEST_F(ObjectPoolTest, RunningOutOfMemoryWhileBuildingNamesThePool) {
    // Two objects exist when the third one fails, so this also builds a pool that is abandoned
    // half-way.
    const auto failOnTheThird = [this]() -> std::unique_ptr<Step> {
        if (++made == 3) {
            throw std::bad_alloc();
        }
        return std::make_unique<Step>();
    };
    try {
        ObjectPool<Step> pool("ZombiePool.ZombieModelPool", failOnTheThird, 50, PoolGrowth::GrowByOne);
        FAIL() << "the pool was built";
    } catch (const std::runtime_error& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr("pool ZombiePool.ZombieModelPool of 50 objects"));
    }
}

class ObjectPoolWrongReturn : public ObjectPoolTest {
protected:
    // In this style the child process runs the test again from its start instead of going on from
    // a fork, which is reliable even when other threads exist.
    void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

// Debug builds stop at the assertion; release builds log, ignore the return and keep true counts.
TEST_F(ObjectPoolWrongReturn, ReturningTwiceIsRefused) {
    ObjectPool<Step> pool = MakePool(2, PoolGrowth::GrowByOne);
    Step* step = pool.Get();
    pool.Return(*step);
    const tests::LogCapture log;
    // In a debug build the return runs in a child process, so this process's pool is not touched.
    // In a release build it runs right here and has to be ignored. The counts below are the same
    // either way.
    EXPECT_DEBUG_DEATH(pool.Return(*step), "returned to its pool twice");
    EXPECT_EQ(CountsOf(pool), (Counts{2, 0, 2}));
#ifdef NDEBUG
    // Only a release build logs in this process, so only there can the text be found.
    EXPECT_THAT(log.Text(), testing::HasSubstr("Pool Steps: an object was returned twice; ignored"));
#endif
    // The slot was not freed twice: two gets give two different objects.
    Step* first = pool.Get();
    // Had the slot been put back twice, both gets would hand out the same object.
    Step* second = pool.Get();
    EXPECT_NE(first, second);
    EXPECT_EQ(made, 2);
}

TEST_F(ObjectPoolWrongReturn, ReturningAnotherPoolsObjectIsRefused) {
    ObjectPool<Step> pool = MakePool(1, PoolGrowth::GrowByOne);
    ObjectPool<Step> other = MakePool(1, PoolGrowth::GrowByOne);
    // Lives on the stack and never belonged to any pool, unlike the other pool's object, which is
    // a valid one in the wrong place.
    Step stranger;
    Step* step = pool.Get();
    Step* others = other.Get();
    const tests::LogCapture log;
    EXPECT_DEBUG_DEATH(pool.Return(*others), "returned to a pool that does not own it");
    EXPECT_DEBUG_DEATH(pool.Return(stranger), "returned to a pool that does not own it");
    EXPECT_EQ(CountsOf(pool), (Counts{1, 1, 0}));
    EXPECT_EQ(CountsOf(other), (Counts{1, 1, 0}));
#ifdef NDEBUG
    EXPECT_THAT(log.Text(), testing::HasSubstr("Pool Steps: an object it does not own was returned; ignored"));
#endif
    // A proper return still works after the refused ones.
    pool.Return(*step);
    EXPECT_EQ(CountsOf(pool), (Counts{1, 0, 1}));
}

TEST_F(ObjectPoolTest, GetAndReturnAllocateNothingOnceWarm) {
    ObjectPool<Step> pool = MakePool(4, PoolGrowth::GrowByOne);
    std::vector<Step*> got;
    // Room is taken before counting starts, and clear keeps it, so the vector adds no allocations
    // of its own. With four gets per round the pool of four never has to grow.
    got.reserve(8);
    const tests::AllocationCounter allocations;
    for (int round = 0; round < 100; ++round) {
        for (int i = 0; i < 4; ++i) {
            got.push_back(pool.Get());
        }
        for (Step* step : got) {
            pool.Return(*step);
        }
        got.clear();
    }
    EXPECT_EQ(allocations.Count(), 0U);
}

}  // namespace
}  // namespace gravetap::engine
