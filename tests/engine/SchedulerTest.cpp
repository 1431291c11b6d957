// The scheduler on a real loop: when delayed calls, repeating timers and routine waits come due,
// cancellation in every state a handle can be in, failures that end only their own schedule, and
// steady play that allocates nothing.
#include "engine/scheduling/Scheduler.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/loop/GameLoop.h"
#include "engine/scene/Scene.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/LogCapture.h"

namespace gravetap::engine {
namespace {

constexpr double FrameLength = 1.0 / 60.0;

// The loop is built on the scene and the scheduler on the loop's time, so the members must stay
// declared in this order.
class SchedulerTest : public testing::Test {
protected:
    Scene scene;
    GameLoop loop{scene};
    Scheduler scheduler{loop.Time()};

    // Registering the scheduler is what makes RunFrame drive it; without this no delay, timer or
    // wait would come due.
    void SetUp() override { loop.AddFrameSystem(scheduler); }
    void RunFrames(int count) {
        for (int i = 0; i < count; ++i) {
            loop.RunFrame(FrameLength);
        }
    }
    /// The number of the frame being run (the first is 1).
    [[nodiscard]] std::int64_t FrameNumber() const { return loop.Time().frameCount + 1; }
    [[nodiscard]] double Now() const { return loop.Time().time; }
};

/// The first frame at 60 per second whose game time reaches `seconds` after `startFrame`'s end.
std::int64_t FirstFrameAtOrAfter(std::int64_t startFrame, double seconds) {
    // The small subtraction absorbs rounding: a product that lands a hair above a whole number
    // must not be rounded up to one frame more. For 0.02 seconds 1.2 becomes 2 frames, for 0.333
    // seconds 19.98 becomes 20.
    const auto framesToWait = static_cast<std::int64_t>(std::ceil(seconds * 60.0 - 1e-6));
    // A delay of zero still takes one frame, because nothing comes due before the next frame runs.
    // Started after frame 7, it is expected in frame 8, and a delay of one second in frame 67.
    return startFrame + (framesToWait < 1 ? 1 : framesToWait);
}

// ---- timers -----------------------------------------------------------------------------------

TEST_F(SchedulerTest, DelayedCallsRunOnceAtTheFirstFrameAtOrAfterTheirDelay) {
    RunFrames(7);  // off the whole seconds, so that nothing lines up by luck
    const double start = Now();
    // Zero tests the minimum of one frame, 0.02 and 0.333 fall between frames, and 0.1, 0.5 and
    // 1.0 fall exactly on frames 6, 30 and 60, where rounding could shift them by one.
    const std::vector<double> delays{0.0, 0.02, 0.1, 0.333, 0.5, 1.0};
    std::vector<std::vector<std::int64_t>> calledInFrames(delays.size());
    for (std::size_t i = 0; i < delays.size(); ++i) {
        scheduler.Delay(delays[i], [this, &calledInFrames, i] { calledInFrames[i].push_back(FrameNumber()); });
    }
    // Two seconds is twice the longest delay, which leaves time for a wrong second call to show up
    // in the lists.
    RunFrames(120);
    for (std::size_t i = 0; i < delays.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "delay " << delays[i]);
        EXPECT_EQ(std::vector<std::int64_t>{FirstFrameAtOrAfter(7, delays[i])}, calledInFrames[i]);
    }
    EXPECT_GT(start, 0.0);
    EXPECT_EQ(0U, scheduler.ScheduledCount());
}

TEST_F(SchedulerTest, RepeatingTimersKeepTheirBeat) {
    std::vector<double> quarterBeats;
    std::vector<double> fastBeats;
    scheduler.Repeat(0.25, [this, &quarterBeats] { quarterBeats.push_back(Now()); });
    // Faster than the frames: once per frame, never a burst.
    scheduler.Repeat(0.01, [this, &fastBeats] { fastBeats.push_back(Now()); });
    RunFrames(60);
    ASSERT_EQ(4U, quarterBeats.size());
    for (std::size_t k = 0; k < quarterBeats.size(); ++k) {
        // Each beat is measured from the start of the timer and not from the call before it, so
        // lateness that added up from beat to beat would leave the window of one frame.
        const double due = 0.25 * static_cast<double>(k + 1);
        EXPECT_GE(quarterBeats[k], due - 1e-9);
        EXPECT_LT(quarterBeats[k], due + FrameLength);
    }
    // A hundred intervals of 0.01 seconds fit into this second, but there are only 60 frames to
    // call in; the missed beats are dropped.
    EXPECT_EQ(60U, fastBeats.size());
}

TEST_F(SchedulerTest, UnscaledTimersRunWhileTheGameIsPaused) {
    int gameTimeCalls = 0;
    int unscaledCalls = 0;
    scheduler.Repeat(0.1, [&gameTimeCalls] { ++gameTimeCalls; });
    scheduler.Repeat(0.1, [&unscaledCalls] { ++unscaledCalls; }, SchedulerClock::Unscaled);
    loop.SetTimeScale(0.0F);
    RunFrames(60);
    EXPECT_EQ(0, gameTimeCalls);
    // The frames keep their real length while game time stands still, so one second passes on the
    // unscaled clock and gives ten beats of 0.1 seconds.
    EXPECT_EQ(10, unscaledCalls);
    loop.SetTimeScale(1.0F);
    RunFrames(6);
    // Six frames are 0.1 seconds of game time, so exactly one beat is due. The paused second is
    // not made up for.
    EXPECT_EQ(1, gameTimeCalls);
}

TEST_F(SchedulerTest, RefusesARepeatWithoutAPositiveInterval) {
    const tests::LogCapture log(spdlog::level::err);
    int calls = 0;
    // NaN is in the list because each ordered comparison with it is false, so a check written as
    // "interval <= 0" would let it through.
    for (const double interval : {0.0, -1.0, std::nan("")}) {
        const ScheduleHandle handle = scheduler.Repeat(interval, [&calls] { ++calls; });
        EXPECT_EQ(ScheduleHandle{}, handle);
    }
    RunFrames(10);
    EXPECT_EQ(0, calls);
    EXPECT_EQ(3, log.LineCount());
    EXPECT_NE(std::string::npos, log.Text().find("a repeating timer needs a positive interval"));
}

// ---- routines ---------------------------------------------------------------------------------

struct Trace {
    std::vector<std::string> steps;
    bool frameDestroyed = false;
};

// Marks the trace when the routine's frame is destroyed, however it ends.
struct FrameGuard {
    explicit FrameGuard(Trace& traced) : trace(traced) {}
    // A copy would set the flag when it was destroyed, while the routine's frame was still alive.
    FrameGuard(const FrameGuard&) = delete;
    FrameGuard& operator=(const FrameGuard&) = delete;
    ~FrameGuard() { trace.frameDestroyed = true; }
    Trace& trace;
};

Routine WaitThenRecord(const GameTime& time, double seconds, double& resumedAt) {
    // The routine's frame keeps reference parameters as references, so the time and the result
    // must outlive the wait; the number of seconds is copied into the frame.
    co_await WaitSeconds{seconds};
    resumedAt = time.time;
}

TEST_F(SchedulerTest, WaitSecondsResumesAtTheFirstFrameAtOrAfterTheWait) {
    RunFrames(7);
    const std::vector<double> waits{0.0, 0.02, 0.05, 0.1, 0.333, 1.0};
    // The value -1 marks a routine that never resumed. The vector has its full size from the start
    // because the routines hold references to its elements, which growing would invalidate.
    std::vector<double> resumedAt(waits.size(), -1.0);
    for (std::size_t i = 0; i < waits.size(); ++i) {
        scheduler.StartRoutine(WaitThenRecord(loop.Time(), waits[i], resumedAt[i]));
    }
    const double start = Now();
    RunFrames(120);
    for (std::size_t i = 0; i < waits.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "wait " << waits[i]);
        const double expected = start + static_cast<double>(FirstFrameAtOrAfter(7, waits[i]) - 7) * FrameLength;
        EXPECT_NEAR(expected, resumedAt[i], 1e-9);
        EXPECT_GE(resumedAt[i], start + waits[i] - 1e-9);
    }
}

Routine CountFrames(const GameLoop& loop, std::vector<std::int64_t>& frames) {
    for (int i = 0; i < 3; ++i) {
        frames.push_back(loop.Time().frameCount);
        co_await NextFrame{};
    }
    frames.push_back(loop.Time().frameCount);
}

Routine WaitForFlag(const bool& flag, Trace& trace) {
    trace.steps.emplace_back("waiting");
    co_await WaitUntil{[&flag] { return flag; }};
    trace.steps.emplace_back("flag seen");
    co_await WaitUnscaledSeconds{0.5};
    trace.steps.emplace_back("half a real second later");
}

TEST_F(SchedulerTest, RoutinesGoOnAfterNextFrameAndConditions) {
    std::vector<std::int64_t> frames;
    RunFrames(2);
    scheduler.StartRoutine(CountFrames(loop, frames));
    RunFrames(5);
    // StartRoutine runs the first part at once, when two frames are complete. The first resume
    // happens inside the third frame, before the count is raised, so 2 appears twice. After the
    // fourth entry the routine is over, and the remaining frames add nothing.
    EXPECT_EQ((std::vector<std::int64_t>{2, 2, 3, 4}), frames);

    bool flag = false;
    Trace trace;
    const ScheduleHandle handle = scheduler.StartRoutine(WaitForFlag(flag, trace));
    RunFrames(3);
    EXPECT_EQ(std::vector<std::string>{"waiting"}, trace.steps);
    flag = true;
    loop.SetTimeScale(0.0F);  // the unscaled wait must not care
    RunFrames(1);
    EXPECT_EQ((std::vector<std::string>{"waiting", "flag seen"}), trace.steps);
    // Half a second is 30 frames on the unscaled clock. After 29 the routine still waits; the next
    // one runs its last part, and the handle ends in that same frame.
    RunFrames(29);
    EXPECT_TRUE(scheduler.IsScheduled(handle));
    RunFrames(1);
    EXPECT_EQ(3U, trace.steps.size());
    EXPECT_FALSE(scheduler.IsScheduled(handle));
}

Routine StartedFromACallback(Trace& trace) {
    trace.steps.emplace_back("first part");
    co_await NextFrame{};
    trace.steps.emplace_back("second part");
}

TEST_F(SchedulerTest, ARoutineStartedDuringAStepGoesOnInTheNextFrameOnly) {
    Trace trace;
    // The delayed call comes due within the scheduler's step and starts the routine there. Its
    // first part runs inside the callback, but the step must not also resume it, or both parts
    // would appear in frame 1.
    scheduler.Delay(0.0, [this, &trace] { scheduler.StartRoutine(StartedFromACallback(trace)); });
    RunFrames(1);
    EXPECT_EQ(std::vector<std::string>{"first part"}, trace.steps);
    RunFrames(1);
    EXPECT_EQ((std::vector<std::string>{"first part", "second part"}), trace.steps);
}

// ---- cancellation -----------------------------------------------------------------------------

Routine GuardedWait(Trace& trace, double seconds) {
    // The guard lives in the routine's frame, so it goes both when the body finishes and when a
    // cancel destroys the frame in the middle of the wait.
    const FrameGuard guard{trace};
    trace.steps.emplace_back("before the wait");
    co_await WaitSeconds{seconds};
    trace.steps.emplace_back("after the wait");
}

// The handle is taken by reference because it does not exist yet when the routine is made.
// StartRoutine returns it after the first part has run, so the body may read it only after its
// first wait.
Routine CancelsItself(Scheduler& scheduler, const ScheduleHandle& self, Trace& trace) {
    const FrameGuard guard{trace};
    co_await NextFrame{};
    // The frame cannot be destroyed while its own code is running. Cancel therefore succeeds and
    // the handle is over at once, but the body runs on to the next co_await and does not come back
    // from there.
    trace.steps.emplace_back(scheduler.Cancel(self) ? "cancelled itself" : "could not cancel itself");
    trace.steps.emplace_back(scheduler.IsScheduled(self) ? "still scheduled" : "no longer scheduled");
    co_await NextFrame{};
    trace.steps.emplace_back("ran on after cancelling itself");
}

TEST_F(SchedulerTest, CancelsInEveryStateAHandleCanBeIn) {
    // A delayed call cancelled before it is due.
    int delayedCalls = 0;
    const ScheduleHandle delayed = scheduler.Delay(0.1, [&delayedCalls] { ++delayedCalls; });
    EXPECT_TRUE(scheduler.IsScheduled(delayed));
    EXPECT_TRUE(scheduler.Cancel(delayed));
    EXPECT_FALSE(scheduler.Cancel(delayed));

    // A routine made but never started does not run at all.
    Trace unstarted;
    { const Routine dropped = GuardedWait(unstarted, 0.1); }
    EXPECT_TRUE(unstarted.steps.empty());

    // A routine cancelled in its wait: its frame goes at once, its locals with it.
    Trace waiting;
    const ScheduleHandle waitingHandle = scheduler.StartRoutine(GuardedWait(waiting, 0.5));
    RunFrames(3);
    EXPECT_TRUE(scheduler.Cancel(waitingHandle));
    EXPECT_TRUE(waiting.frameDestroyed);

    // A routine cancelling itself ends at its next wait and is freed after it yields.
    Trace selfCancelling;
    ScheduleHandle self;
    self = scheduler.StartRoutine(CancelsItself(scheduler, self, selfCancelling));

    // One second passes both the 0.1 second delay and the 0.5 second wait, so a cancel that had no
    // effect would show in the checks below.
    RunFrames(60);
    EXPECT_EQ(0, delayedCalls);
    EXPECT_EQ(std::vector<std::string>{"before the wait"}, waiting.steps);
    EXPECT_EQ((std::vector<std::string>{"cancelled itself", "no longer scheduled"}), selfCancelling.steps);
    EXPECT_TRUE(selfCancelling.frameDestroyed);
    EXPECT_EQ(0U, scheduler.ScheduledCount());
    EXPECT_FALSE(scheduler.Cancel(ScheduleHandle{}));
}

TEST_F(SchedulerTest, AStaleHandleMissesWhateverReusedItsSlot) {
    int firstCalls = 0;
    int secondCalls = 0;
    const ScheduleHandle first = scheduler.Delay(0.0, [&firstCalls] { ++firstCalls; });
    RunFrames(1);
    const ScheduleHandle second = scheduler.Delay(0.1, [&secondCalls] { ++secondCalls; });
    ASSERT_EQ(first.slot, second.slot);  // the slot is reused, so only the generation tells them apart
    EXPECT_FALSE(scheduler.IsScheduled(first));
    EXPECT_FALSE(scheduler.Cancel(first));
    RunFrames(10);
    EXPECT_EQ(1, firstCalls);
    EXPECT_EQ(1, secondCalls);

    // A routine that ended before its first wait hands out a handle that is already over.
    Trace trace;
    const ScheduleHandle finished = scheduler.StartRoutine(StartedFromACallback(trace));
    // This frame takes the routine past its only wait and to its end, which makes the handle
    // stale.
    RunFrames(1);
    EXPECT_FALSE(scheduler.IsScheduled(finished));
    EXPECT_FALSE(scheduler.Cancel(finished));
}

TEST_F(SchedulerTest, CallbacksMayCancelAndScheduleWhileTheyRun) {
    int selfCancellingCalls = 0;
    ScheduleHandle selfCancelling;
    // The handle is captured by reference since Repeat returns it only after the lambda is made.
    // The first call comes in a later frame, when the variable has been assigned.
    selfCancelling = scheduler.Repeat(0.05, [this, &selfCancelling, &selfCancellingCalls] {
        ++selfCancellingCalls;
        scheduler.Cancel(selfCancelling);
    });
    // One that schedules many more from its callback, growing the table under the running step.
    int spawned = 0;
    scheduler.Delay(0.05, [this, &spawned] {
        for (int i = 0; i < 100; ++i) {
            // The loop reads its captures again after each Delay, so the running callback has to
            // stay intact while the schedules around it grow in number.
            scheduler.Delay(0.0, [&spawned] { ++spawned; });
        }
    });
    Trace victim;
    const ScheduleHandle victimHandle = scheduler.StartRoutine(GuardedWait(victim, 10.0));
    scheduler.Delay(0.05, [this, victimHandle] { scheduler.Cancel(victimHandle); });
    // Three frames are 0.05 seconds, so the timer, the spawning call and the cancelling call all
    // fall due in the third frame.
    RunFrames(3);
    EXPECT_EQ(0, spawned);  // scheduled during the step: not before the next frame
    RunFrames(60);
    EXPECT_EQ(1, selfCancellingCalls);
    EXPECT_EQ(100, spawned);
    EXPECT_TRUE(victim.frameDestroyed);
    EXPECT_EQ(0U, scheduler.ScheduledCount());
}

// ---- failures ---------------------------------------------------------------------------------

Routine ThrowsAfterAFrame(Trace& trace) {
    const FrameGuard guard{trace};
    co_await NextFrame{};
    throw std::runtime_error("the routine broke");
}

Routine ConditionThrows(Trace& trace) {
    const FrameGuard guard{trace};
    // The return type is spelled out because a body that only throws would otherwise be deduced as
    // void, which is no condition.
    co_await WaitUntil{[]() -> bool { throw std::runtime_error("the condition broke"); }};
    trace.steps.emplace_back("went on past a broken condition");
}

TEST_F(SchedulerTest, AFailureIsLoggedAndEndsOnlyItsOwnSchedule) {
    const tests::LogCapture log(spdlog::level::err);
    int repeatingCalls = 0;
    int healthyCalls = 0;
    scheduler.Delay(0.0, [] { throw std::runtime_error("the delayed call broke"); });
    scheduler.Repeat(0.02, [&repeatingCalls] {
        ++repeatingCalls;
        throw std::runtime_error("the timer broke");
    });
    scheduler.Repeat(0.02, [&healthyCalls] { ++healthyCalls; });
    Trace broken;
    Trace brokenCondition;
    scheduler.StartRoutine(ThrowsAfterAFrame(broken));
    scheduler.StartRoutine(ConditionThrows(brokenCondition));

    RunFrames(10);
    // The broken timer has the same interval as the healthy one and starts before it, so one call
    // against eight shows that the failure ended the first and did not disturb the second.
    EXPECT_EQ(1, repeatingCalls);
    EXPECT_EQ(8, healthyCalls);  // due every 0.02 s up to 0.16; the frames end at 0.1667
    EXPECT_TRUE(broken.frameDestroyed);
    EXPECT_TRUE(brokenCondition.frameDestroyed);
    EXPECT_TRUE(brokenCondition.steps.empty());
    EXPECT_EQ(1U, scheduler.ScheduledCount());
    const std::string text = log.Text();
    for (const char* expected : {"a delayed call: the delayed call broke", "a repeating timer: the timer broke",
                                 "a routine: the routine broke", "a routine's wait condition: the condition broke"}) {
        EXPECT_NE(std::string::npos, text.find(expected)) << expected;
    }
    EXPECT_EQ(4, log.LineCount());
}

// ---- allocation -------------------------------------------------------------------------------

Routine ShortLife(const bool& ready) {
    // Passes through three kinds of wait. The condition at the end is already true in the test, so
    // a routine lives for a handful of frames and several overlap at any time once play is under
    // way.
    co_await WaitSeconds{0.1};
    co_await NextFrame{};
    co_await WaitUntil{[&ready] { return ready; }};
}

TEST_F(SchedulerTest, SteadyPlayAllocatesNothing) {
    int calls = 0;
    const bool ready = true;
    scheduler.Repeat(0.05, [&calls] { ++calls; });
    // Every frame a delayed call and a routine start, and older ones end.
    const auto play = [&] {
        for (int frame = 0; frame < 60; ++frame) {
            scheduler.Delay(0.1, [&calls] { ++calls; });
            scheduler.StartRoutine(ShortLife(ready));
            loop.RunFrame(FrameLength);
        }
    };
    // The warm-up run brings the storage to the size that the overlapping calls and routines need.
    // Its last ones are still pending when the counted run starts, so that run begins in a steady
    // state.
    play();
    const tests::AllocationCounter allocations;
    play();
    if (tests::AllocationCounter::CountsOperatorNew()) {
        EXPECT_EQ(0U, allocations.Count());
    }
    // Proves that the schedules really ran: two seconds bring about 40 timer beats and more than
    // 100 delayed calls.
    EXPECT_GT(calls, 100);
}

}  // namespace
}  // namespace gravetap::engine
