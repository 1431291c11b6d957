// Work in steps: every step once and in order, a repeated one until it says it is done, each call a
// step of its own; a throwing step ends the work. BackgroundWork runs them on a thread, or one per
// drain of the real main-thread dispatcher.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <thread>

#include "engine/threading/BackgroundWork.h"
#include "engine/threading/MainThreadDispatcher.h"
#include "engine/threading/WorkSteps.h"

namespace gravetap::engine {
namespace {

// Steps a WorkSteps list by hand through RunNext, checking the trace, the finished flag and the
// share done as it goes, then gives counted slices to BackgroundWork in its two modes. The
// fixture's slices write to members that the tests read, so a test looks at them after joining the
// thread, or runs the slices on its own thread. In main-thread mode the work moves on only when
// the dispatcher is drained, so those tests count drains as well as slices.
TEST(WorkSteps, RunsEveryStepInOrderARepeatedOneUntilItIsDone) {
    std::string trace;
    int clips = 0;
    WorkSteps steps;
    steps.Then([&] { trace += "map "; })
        .ThenUntilDone([&] {
            trace += "clip" + std::to_string(clips) + " ";
            // The counter goes up before the comparison, so the calls return false at 1 and 2 and
            // true at 3. The trace uses the value before that, which gives clip0 to clip2.
            return ++clips == 3;
        })
        .Then([&] { trace += "compose"; });
    struct Expected {
        const char* trace;
        float shareDone;
    };
    // The share counts finished steps out of three. The repeated step adds nothing while it
    // returns false, so the share stays at 1/3 through clip0 and clip1 and reaches 2/3 with clip2.
    const Expected expected[] = {{"map ", 1.0F / 3.0F},
                                 {"map clip0 ", 1.0F / 3.0F},
                                 {"map clip0 clip1 ", 1.0F / 3.0F},
                                 {"map clip0 clip1 clip2 ", 2.0F / 3.0F},
                                 {"map clip0 clip1 clip2 compose", 1.0F}};
    EXPECT_FLOAT_EQ(steps.ShareDone(), 0.0F);
    for (const Expected& after : expected) {
        ASSERT_FALSE(steps.IsFinished());
        ASSERT_TRUE(steps.RunNext());
        EXPECT_EQ(trace, after.trace);
        EXPECT_FLOAT_EQ(steps.ShareDone(), after.shareDone) << after.trace;
    }
    EXPECT_TRUE(steps.IsFinished());
    EXPECT_FALSE(steps.RunNext());
    EXPECT_EQ(trace, "map clip0 clip1 clip2 compose");
}

TEST(WorkSteps, NoStepsIsFinishedWork) {
    WorkSteps steps;
    EXPECT_TRUE(steps.IsFinished());
    EXPECT_FALSE(steps.RunNext());
    EXPECT_FLOAT_EQ(steps.ShareDone(), 1.0F);
}

TEST(WorkSteps, AThrowingStepEndsTheWork) {
    int laterRuns = 0;
    WorkSteps steps;
    steps.ThenUntilDone([]() -> bool { throw std::runtime_error("broken clip"); }).Then([&] { ++laterRuns; });
    EXPECT_THROW(steps.RunNext(), std::runtime_error);
    EXPECT_TRUE(steps.IsFinished());
    EXPECT_FALSE(steps.RunNext()) << "neither the broken step again nor what builds on it";
    EXPECT_EQ(laterRuns, 0);
}

/// The real dispatcher, and work whose slices count themselves.
class BackgroundWorkTest : public ::testing::Test {
protected:
    // A slice returns true while more are to come, the reverse of ThenUntilDone, where true means
    // done. With a count of 4 the calls return true, true, true, false. The lambda holds the
    // fixture's pointer, so the fixture must outlive the work.
    BackgroundWork::Slice CountedSlices(int count) {
        return [this, count] {
            ranOn = std::this_thread::get_id();
            return ++ran < count;
        };
    }

    MainThreadDispatcher mainThread;
    int ran = 0;
    std::thread::id ranOn;
};

TEST_F(BackgroundWorkTest, OnItsThreadRunsEverySliceBackToBack) {
    BackgroundWork work(WorkMode::OwnThread);
    work.Start(CountedSlices(4), mainThread);
    // Joining comes before the checks because the thread writes ran and ranOn without a lock.
    work.Join();
    EXPECT_EQ(ran, 4);
    EXPECT_NE(ranOn, std::this_thread::get_id());
    EXPECT_EQ(mainThread.Drain(), 0U) << "the thread needs nothing of the main thread";
}

TEST_F(BackgroundWorkTest, OnTheMainThreadEachDrainRunsExactlyOneSlice) {
    BackgroundWork work(WorkMode::MainThreadSlices);
    work.Start(CountedSlices(3), mainThread);
    EXPECT_EQ(ran, 0) << "the first slice waits for a drain";
    for (int drain = 1; drain <= 3; ++drain) {
        EXPECT_EQ(mainThread.Drain(), 1U);
        EXPECT_EQ(ran, drain);
    }
    EXPECT_EQ(ranOn, std::this_thread::get_id());
    work.Join();  // nothing to wait for
    EXPECT_EQ(mainThread.Drain(), 0U) << "no slice after the last";
    EXPECT_EQ(ran, 3);
}

TEST_F(BackgroundWorkTest, OnTheMainThreadSlicesLeftWhenItGoesAwayNeverRun) {
    {
        // Held by pointer in an inner scope so that the work is destroyed after its first slice,
        // while the second still waits in the dispatcher.
        auto work = std::make_unique<BackgroundWork>(WorkMode::MainThreadSlices);
        work->Start(CountedSlices(3), mainThread);
        mainThread.Drain();
    }
    EXPECT_EQ(mainThread.Drain(), 1U) << "the waiting slice finds its work gone";
    EXPECT_EQ(mainThread.Drain(), 0U);
    EXPECT_EQ(ran, 1);
}

}  // namespace
}  // namespace gravetap::engine
