// Sequences on plain values stepped frame by frame: where appended, joined and inserted tweens,
// intervals and delays fall on the timeline, when start values are read, the order of callbacks, and
// what stopping with and without completion leaves behind, also from inside a callback.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/loop/GameTime.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenEngine.h"
#include "tests/support/LogCapture.h"

namespace gravetap::engine {
namespace {

// Runs sequences over plain floats and checks values, callbacks and handles at chosen moments.
// FloatTo builds a linear tween that reads and writes the caller's float by reference, so the
// float has to live as long as the sequence may run. Stepper turns seconds into engine frames and
// keeps its own clock. The timeline cases are a table run through one test body, while the
// callback tests share a fixture that logs names in the order they were called. Playing a sequence
// runs nothing by itself; values move on a frame step or on a completing kill.
Tween FloatTo(float& value, float to, float seconds) {
    return Tween::Float([&value] { return value; }, [&value](float next) { value = next; }, to, seconds,
                        Ease::Linear);
}

// Frames of 1/16 s add up exactly, so the samples below fall on frame boundaries.
constexpr double Frame = 1.0 / 16.0;

// Borrows the engine, which has to outlive it. The clock starts at 0 with the stepper, so its
// times match the sequence's only when the sequence is played before the first step.
class Stepper {
public:
    explicit Stepper(TweenEngine& engine) : _engine(engine) {}

    // Only deltaTime is scaled: Step(0.25, 2.0) gives 0.5 s of game time and 0.25 s unscaled. The
    // clock follows the unscaled seconds, so it moves even at a scale of 0.
    void Step(double seconds, double timeScale = 1.0) {
        GameTime time;
        time.unscaledDeltaTime = static_cast<float>(seconds);
        time.deltaTime = static_cast<float>(seconds * timeScale);
        _engine.FrameStep(time);
        _clock += seconds;
    }
    /// Frame after frame until the clock reaches `seconds`.
    void RunUntil(double seconds) {
        // The small margin keeps a rounding error in the clock from adding one more frame. A time
        // already reached runs nothing, and a time between two frames is run past to the next
        // boundary. RunUntil(0.4375) from 0 takes seven frames.
        while (_clock + 1e-9 < seconds) {
            Step(Frame);
        }
    }
    [[nodiscard]] double Clock() const { return _clock; }

private:
    TweenEngine& _engine;
    double _clock = 0.0;
};

// ---- timeline -----------------------------------------------------------------------------------

struct Sample {
    // Seconds on the stepper's clock, so a sequence's delay is included.
    double time;
    float a;
    float b;
};

// One row of the table: build adds the steps to an empty sequence that drives a and b, both 0 at
// the start. The name also becomes part of the test's name, so it has to be unique and made of
// letters, digits or underscores.
struct TimelineCase {
    const char* name;
    std::function<void(Sequence&, float& a, float& b)> build;
    double duration;
    // In rising order of time, since one run of the clock passes through them all.
    std::vector<Sample> samples;
};

// GoogleTest finds this by argument lookup and prints the case's name in a failure instead of the
// raw bytes of the struct.
void PrintTo(const TimelineCase& timeline, std::ostream* out) {
    *out << timeline.name;
}

class SequenceTimeline : public testing::TestWithParam<TimelineCase> {};

TEST_P(SequenceTimeline, PlacesEachTweenAndEndsAfterTheLast) {
    const TimelineCase& timeline = GetParam();
    TweenEngine engine;
    Stepper stepper(engine);
    float a = 0.0F;
    float b = 0.0F;
    Sequence& sequence = engine.CreateSequence();
    timeline.build(sequence, a, b);
    // The handle is taken before the first frame and is what tells, after the last sample, that
    // the sequence has not ended early.
    const SequenceHandle handle = sequence.Play();
    EXPECT_DOUBLE_EQ(sequence.Duration(), timeline.duration) << "one pass, without its delay";

    for (const Sample& sample : timeline.samples) {
        stepper.RunUntil(sample.time);
        EXPECT_NEAR(a, sample.a, 1e-5F) << "a at " << sample.time;
        EXPECT_NEAR(b, sample.b, 1e-5F) << "b at " << sample.time;
    }
    EXPECT_TRUE(handle.IsPlaying()) << "still playing at the last sample";
}

// Each case's last sample is just before its end; the sequences are linear, from 0.
INSTANTIATE_TEST_SUITE_P(
    Tween, SequenceTimeline,
    testing::Values(
        TimelineCase{
            "AppendFollowsTheEndOfThePrevious",
            [](Sequence& s, float& a, float& b) { s.Append(FloatTo(a, 1, 1)).Append(FloatTo(b, 1, 1)); },
            2.0,
            {{0.5, 0.5F, 0.0F}, {1.0, 1.0F, 0.0F}, {1.5, 1.0F, 0.5F}, {1.9375, 1.0F, 0.9375F}}},
        TimelineCase{"JoinStartsWithTheLastAppended",
                     [](Sequence& s, float& a, float& b) {
                         // a runs to 1 over [0, 0.5] and on to 2 over [0.5, 1.5]; b shares that
                         // second start and ends at 1.0. At 0.75 a is 1.25 and b is halfway at 1.
                         // The longer of the joined pair sets the duration of 1.5.
                         s.Append(FloatTo(a, 1, 0.5F)).Append(FloatTo(a, 2, 1)).Join(FloatTo(b, 2, 0.5F));
                     },
                     1.5,
                     {{0.5, 1.0F, 0.0F}, {0.75, 1.25F, 1.0F}, {1.0, 1.5F, 2.0F}, {1.4375, 1.9375F, 2.0F}}},
        TimelineCase{"JoinOnAnEmptySequenceStartsAtZero",
                     [](Sequence& s, float& a, float& b) { s.Join(FloatTo(a, 1, 1)).Join(FloatTo(b, 2, 1)); },
                     1.0,
                     {{0.5, 0.5F, 1.0F}, {0.9375, 0.9375F, 1.875F}}},
        TimelineCase{"InsertCountsFromTheSequenceStart",
                     [](Sequence& s, float& a, float& b) {
                         // b runs over [0.5, 1.5], overlapping the appended tween, and its end
                         // moves the duration from 1 to 1.5.
                         s.Append(FloatTo(a, 1, 1)).Insert(0.5F, FloatTo(b, 1, 1));
                     },
                     1.5,
                     {{0.5, 0.5F, 0.0F}, {0.75, 0.75F, 0.25F}, {1.25, 1.0F, 0.75F}, {1.4375, 1.0F, 0.9375F}}},
        TimelineCase{
            "AppendAfterInsertsWaitsForTheLongestOfThem",
            [](Sequence& s, float& a, float& b) {
                // The inserts end at 1 and 0.5, so the append starts at 1, though the insert added
                // last ended sooner. b then falls from 1 to 0 over [1, 1.5].
                s.Insert(0, FloatTo(a, 1, 1)).Insert(0, FloatTo(b, 1, 0.5F)).Append(FloatTo(b, 0, 0.5F));
            },
            1.5,
            {{0.5, 0.5F, 1.0F}, {1.0, 1.0F, 1.0F}, {1.25, 1.0F, 0.5F}, {1.4375, 1.0F, 0.125F}}},
        TimelineCase{
            "JoinAfterInsertStartsWithTheInsert",
            [](Sequence& s, float& a, float& b) {
                // The join takes the insert's start of 1, not the append's 0. a has rested at 1
                // since 0.5, so at 1.25 it is halfway to 2.
                s.Append(FloatTo(a, 1, 0.5F)).Insert(1, FloatTo(b, 1, 0.5F)).Join(FloatTo(a, 2, 0.5F));
            },
            1.5,
            {{0.75, 1.0F, 0.0F}, {1.25, 1.5F, 0.5F}, {1.4375, 1.875F, 0.875F}}},
        TimelineCase{"IntervalHoldsTheNextAppend",
                     [](Sequence& s, float& a, float& b) {
                         // The gap lasts from 0.5 to 1.0, with both values at rest, and b starts
                         // only after it.
                         s.Append(FloatTo(a, 1, 0.5F)).AppendInterval(0.5F).Append(FloatTo(b, 1, 0.5F));
                     },
                     1.5,
                     {{0.5, 1.0F, 0.0F}, {1.0, 1.0F, 0.0F}, {1.25, 1.0F, 0.5F}, {1.4375, 1.0F, 0.875F}}},
        TimelineCase{"DelayHoldsTheWholeSequence",
                     [](Sequence& s, float& a, float& b) {
                         // The insert time counts from the end of the delay: b starts at 0.5 + 0.5
                         // = 1.0 on the clock and is halfway at 1.25. The duration stays 1.0
                         // although the last step ends at 1.5 on the clock.
                         s.SetDelay(0.5F).Append(FloatTo(a, 1, 1)).Insert(0.5F, FloatTo(b, 1, 0.5F));
                     },
                     1.0,
                     {{0.5, 0.0F, 0.0F}, {1.0, 0.5F, 0.0F}, {1.25, 0.75F, 0.5F}, {1.4375, 0.9375F, 0.875F}}},
        TimelineCase{"ZeroLengthTweenAppliesAtOnceWhenReached",
                     [](Sequence& s, float& a, float& b) {
                         // The middle tween takes no time: at 0.5 a jumps to 5 and b starts on its
                         // way back in the same moment.
                         s.Append(FloatTo(b, 1, 0.5F)).Append(FloatTo(a, 5, 0)).Append(FloatTo(b, 0, 0.5F));
                     },
                     1.0,
                     {{0.4375, 0.0F, 0.875F}, {0.5, 5.0F, 1.0F}, {0.75, 5.0F, 0.5F}}},
        TimelineCase{"LoopsReplayFromTheFirstPassStartValues",
                     [](Sequence& s, float& a, float& b) {
                         // The second pass starts a from 0 again, so at 1.25 it is 0.5, while b
                         // keeps its 1 from the first pass until its own step is reached at 1.5.
                         // Three passes take 3 s, but the duration is that of one.
                         s.SetLoops(3).Append(FloatTo(a, 1, 0.5F)).Append(FloatTo(b, 1, 0.5F));
                     },
                     1.0,
                     {{0.25, 0.5F, 0.0F}, {1.25, 0.5F, 1.0F}, {1.75, 1.0F, 0.5F}, {2.9375, 1.0F, 0.875F}}}),
    [](const testing::TestParamInfo<TimelineCase>& test) { return std::string(test.param.name); });

TEST(TweenSequence, EndsOnTheFrameThatReachesItsEndAndAppliesTheEndValues) {
    TweenEngine engine;
    Stepper stepper(engine);
    float a = 0.0F;
    const SequenceHandle handle = engine.CreateSequence().SetDelay(0.25F).Append(FloatTo(a, 1, 0.5F)).Play();
    // Delay and tween end at 0.75. This is the eleventh frame, one short of it; the twelfth has to
    // finish the sequence and end the handle.
    stepper.RunUntil(0.6875);
    EXPECT_TRUE(handle.IsPlaying());
    stepper.Step(Frame);
    EXPECT_FALSE(handle.IsPlaying());
    EXPECT_FALSE(handle.IsAlive());
    EXPECT_FLOAT_EQ(a, 1.0F);
}

TEST(TweenSequence, FrameLengthsThatDoNotAddUpExactlyStillEndOnTime) {
    TweenEngine engine;
    Stepper stepper(engine);
    float a = 0.0F;
    // Three frames of 0.1 s add up to a little less than 0.3 s in single precision.
    const SequenceHandle handle = engine.CreateSequence().Append(FloatTo(a, 1, 0.3F)).Play();
    // Checked before each step, so ending after two frames would fail as well. After the third,
    // the sequence has to count as finished although its summed time may fall just short of the
    // end.
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_TRUE(handle.IsPlaying()) << "frame " << frame;
        stepper.Step(0.1);
    }
    EXPECT_FALSE(handle.IsPlaying());
    EXPECT_FLOAT_EQ(a, 1.0F);
}

TEST(TweenSequence, AFrameLongerThanTheSequenceRunsEveryStepToItsEnd) {
    TweenEngine engine;
    Stepper stepper(engine);
    float a = 0.0F;
    float b = 0.0F;
    const SequenceHandle handle = engine.CreateSequence()
                                      .Append(FloatTo(a, 1, 1))
                                      .Append(FloatTo(a, 0.5F, 1))
                                      .Join(FloatTo(b, 3, 0.5F))
                                      .Play();
    // The frame is longer than the 2 s timeline, so both tweens of a have to run in turn: the last
    // word is 0.5, not the 1 of the first. The joined b ends at 1.5 and keeps its 3.
    stepper.Step(5.0);
    EXPECT_FLOAT_EQ(a, 0.5F);
    EXPECT_FLOAT_EQ(b, 3.0F);
    EXPECT_FALSE(handle.IsPlaying());
}

TEST(TweenSequence, PlayRunsNothingUntilTheNextFrameStep) {
    TweenEngine engine;
    float a = 0.0F;
    int starts = 0;
    // With a zero-length tween and a start callback both due at time 0, anything Play ran by
    // itself would show at once.
    const SequenceHandle handle =
        engine.CreateSequence().Append(FloatTo(a, 1, 0)).OnStart([&starts] { ++starts; }).Play();
    EXPECT_TRUE(handle.IsPlaying());
    EXPECT_EQ(starts, 0);
    EXPECT_FLOAT_EQ(a, 0.0F);
    Stepper(engine).Step(Frame);
    EXPECT_EQ(starts, 1);
    EXPECT_FLOAT_EQ(a, 1.0F);
}

TEST(TweenSequence, IgnoringTimeScaleKeepsItGoingWhileGameTimeStands) {
    TweenEngine engine;
    Stepper stepper(engine);
    float scaled = 0.0F;
    float unscaled = 0.0F;
    engine.CreateSequence().Append(FloatTo(scaled, 1, 1)).Play();
    engine.CreateSequence().SetIgnoreTimeScale(true).Append(FloatTo(unscaled, 1, 1)).Play();
    // Game time stands still while half a second passes, so only the unscaled sequence moves.
    stepper.Step(0.5, 0.0);
    EXPECT_FLOAT_EQ(scaled, 0.0F);
    EXPECT_FLOAT_EQ(unscaled, 0.5F);
    // Doubled, the quarter second is 0.5 for the scaled sequence; the other goes from 0.5 to 0.75.
    stepper.Step(0.25, 2.0);
    EXPECT_FLOAT_EQ(scaled, 0.5F);
    EXPECT_FLOAT_EQ(unscaled, 0.75F);
}

// ---- start values -------------------------------------------------------------------------------

TEST(TweenSequence, TweenTakesItsStartValueWhenReachedNotWhenBuilt) {
    TweenEngine engine;
    Stepper stepper(engine);
    float a = 0.0F;
    engine.CreateSequence().AppendInterval(0.5F).Append(FloatTo(a, 1, 0.5F)).Play();
    stepper.RunUntil(0.25);
    a = 0.6F;  // moved by something else while the sequence waits
    // The tween is reached at 0.5 and reads 0.6 there; halfway to 1 is 0.8. A start value read at
    // build time would give 0.5.
    stepper.RunUntil(0.75);
    EXPECT_NEAR(a, 0.8F, 1e-5F);
}

TEST(TweenSequence, SameFrameChainTakesStartFromThePreviousTweensEnd) {
    TweenEngine engine;
    Stepper stepper(engine);
    float a = 0.0F;
    engine.CreateSequence().Append(FloatTo(a, 1, 1)).Append(FloatTo(a, 0.5F, 1)).Play();
    // One frame crosses the first tween's end and a quarter of the second.
    stepper.Step(1.25);
    // The second tween has to start from the 1 that the first one just wrote: a quarter of the way
    // to 0.5 is 0.875. The 0 from before the frame would give 0.125.
    EXPECT_NEAR(a, 0.875F, 1e-5F);
}

TEST(TweenSequence, LoopedTweenDoesNotRereadItsStartOnLaterPasses) {
    TweenEngine engine;
    Stepper stepper(engine);
    float a = 2.0F;
    engine.CreateSequence().SetLoops(-1).Append(FloatTo(a, 4, 1)).Play();
    // Halfway through the fourth pass, still from 2 to 4, so 3. If a later pass read its start
    // again, it would find 4 and stay there.
    stepper.RunUntil(3.5);
    EXPECT_NEAR(a, 3.0F, 1e-5F);
}

// ---- callbacks ----------------------------------------------------------------------------------

class TweenSequenceCallbacks : public testing::Test {
protected:
    TweenEngine engine;
    // Built from engine, so it has to stay declared below it.
    Stepper stepper{engine};
    float a = 0.0F;
    float b = 0.0F;
    std::vector<std::string> calls;

    // Keeps the bare pointer, not a copy of the text, so the name must outlive the sequence;
    // string literals do. The callback also writes into the fixture.
    TweenCallback Record(const char* name) {
        return [this, name] { calls.emplace_back(name); };
    }
    /// start; a over [0, 1] with "half" at 0.5 and "first done" at 1; b over [1, 2]; "last" at 2.
    Sequence& BuildStory() {
        // Returned unplayed, so a test can still set a delay or keep the handle. The callback
        // inserted at 0.5 does not pull later appends forward: they follow the end of a's tween at
        // 1.
        return engine.CreateSequence()
            .OnStart(Record("start"))
            .Append(FloatTo(a, 1, 1))
            .InsertCallback(0.5F, Record("half"))
            .AppendCallback(Record("first done"))
            .Append(FloatTo(b, 1, 1))
            .AppendCallback(Record("last"))
            .OnComplete(Record("complete"));
    }
    using Calls = std::vector<std::string>;
};

TEST_F(TweenSequenceCallbacks, RunInTimelineOrderAsTheFramesReachThem) {
    BuildStory().Play();
    // One frame before the inserted callback is due; the next frame reaches 0.5 exactly and has to
    // run it.
    stepper.RunUntil(0.4375);
    EXPECT_EQ(calls, (Calls{"start"}));
    stepper.RunUntil(0.5);
    EXPECT_EQ(calls, (Calls{"start", "half"}));
    stepper.RunUntil(1.9375);
    EXPECT_EQ(calls, (Calls{"start", "half", "first done"}));
    stepper.RunUntil(2.0);
    EXPECT_EQ(calls, (Calls{"start", "half", "first done", "last", "complete"}));
}

TEST_F(TweenSequenceCallbacks, OneLongFrameRunsThemAllOnceInOrder) {
    BuildStory().Play();
    stepper.Step(10.0);
    // The second long frame comes after the end and must add nothing.
    stepper.Step(10.0);
    EXPECT_EQ(calls, (Calls{"start", "half", "first done", "last", "complete"}));
}

TEST_F(TweenSequenceCallbacks, StepsAtTheSameTimeRunInTheOrderTheyWereAdded) {
    // Time decides first, so the callback at 0.25 runs before the others though it was added last.
    // Among the steps at 0.5 the order of adding decides, and the second tween overwrites the
    // first one's 1 with 2.
    engine.CreateSequence()
        .InsertCallback(0.5F, Record("first"))
        .Insert(0.5F, FloatTo(a, 1, 0))
        .InsertCallback(0.5F, Record("second"))
        .Insert(0.5F, FloatTo(a, 2, 0))
        .InsertCallback(0.25F, Record("earlier"))
        .Play();
    stepper.Step(1.0);
    EXPECT_EQ(calls, (Calls{"earlier", "first", "second"}));
    EXPECT_FLOAT_EQ(a, 2.0F) << "the tween added last has the last word";
}

TEST_F(TweenSequenceCallbacks, CallbackSeesTheValuesOfItsMomentOnTheTimeline) {
    float seen = -1.0F;
    engine.CreateSequence()
        .Append(FloatTo(a, 1, 1))
        .AppendCallback([this, &seen] { seen = a; })
        .Append(FloatTo(a, 3, 1))
        .Play();
    // The frame ends at 1.5, where a is already 2. The callback has to run between the two tweens,
    // not after the whole frame has been applied.
    stepper.Step(1.5);
    EXPECT_FLOAT_EQ(seen, 1.0F) << "the first tween ends before the callback that follows it";
}

TEST_F(TweenSequenceCallbacks, OnStartWaitsForTheDelay) {
    // The delay belongs to the time before the start: nothing is logged until the frame that
    // reaches 0.5.
    engine.CreateSequence().SetDelay(0.5F).OnStart(Record("start")).Append(FloatTo(a, 1, 1)).Play();
    stepper.RunUntil(0.4375);
    EXPECT_TRUE(calls.empty());
    stepper.RunUntil(0.5);
    EXPECT_EQ(calls, (Calls{"start"}));
}

TEST_F(TweenSequenceCallbacks, EmptySequenceStartsAndCompletesOnItsFirstFrame) {
    const SequenceHandle handle =
        engine.CreateSequence().OnStart(Record("start")).OnComplete(Record("complete")).Play();
    // With no steps the end is reached at once, but still on a frame and not inside Play, and
    // start comes before complete.
    stepper.Step(Frame);
    EXPECT_EQ(calls, (Calls{"start", "complete"}));
    EXPECT_FALSE(handle.IsAlive());
}

TEST_F(TweenSequenceCallbacks, CallbacksRunOnEveryLoopAndCompleteOnlyAtTheEnd) {
    engine.CreateSequence()
        .SetLoops(2)
        .OnStart(Record("start"))
        .Append(FloatTo(a, 1, 0.5F))
        .AppendCallback(Record("pass"))
        .OnComplete(Record("complete"))
        .Play();
    // Two passes of half a second: the appended callback runs at the end of each, the start
    // callback only in the first.
    stepper.RunUntil(1.0);
    EXPECT_EQ(calls, (Calls{"start", "pass", "pass", "complete"}));
}

TEST_F(TweenSequenceCallbacks, ThrowingCallbackIsLoggedAndTheSequenceGoesOn) {
    // Made before the frame that throws, so that the logged message is caught.
    tests::LogCapture log;
    engine.CreateSequence()
        .AppendCallback([] { throw std::runtime_error("broken handler"); })
        .Append(FloatTo(a, 1, 0.5F))
        .OnComplete(Record("complete"))
        .Play();
    // The throwing callback sits at time 0, ahead of the tween, so reaching 1 and completing shows
    // that the steps after it still ran.
    stepper.RunUntil(0.5);
    EXPECT_NE(log.Text().find("broken handler"), std::string::npos);
    EXPECT_FLOAT_EQ(a, 1.0F);
    EXPECT_EQ(calls, (Calls{"complete"}));
}

// ---- stopping -----------------------------------------------------------------------------------

TEST_F(TweenSequenceCallbacks, KillWithoutCompletingLeavesValuesAndRunsNothing) {
    const SequenceHandle handle = BuildStory().Play();
    stepper.RunUntil(0.75);
    handle.Kill(false);
    EXPECT_FALSE(handle.IsPlaying());
    EXPECT_FALSE(handle.IsAlive());
    // Runs past the sequence's old end to show that no later frame touches a or b and that neither
    // the pending callbacks nor the completion arrive.
    stepper.RunUntil(3.0);
    EXPECT_NEAR(a, 0.75F, 1e-5F);
    EXPECT_FLOAT_EQ(b, 0.0F);
    EXPECT_EQ(calls, (Calls{"start", "half"}));
}

TEST_F(TweenSequenceCallbacks, KillWithCompletionJumpsToTheEndAndRunsWhatIsLeftInOrder) {
    const SequenceHandle handle = BuildStory().Play();
    stepper.RunUntil(0.75);
    // The rest runs inside this call, with no frame step: both end values are set and the
    // remaining callbacks are logged before it returns. What already ran, start and half, is not
    // repeated.
    handle.Kill(true);
    EXPECT_FLOAT_EQ(a, 1.0F);
    EXPECT_FLOAT_EQ(b, 1.0F);
    EXPECT_EQ(calls, (Calls{"start", "half", "first done", "last", "complete"}));
    stepper.RunUntil(3.0);
    EXPECT_EQ(calls.size(), 5U) << "nothing runs twice";
}

TEST_F(TweenSequenceCallbacks, KillWithCompletionBeforeTheFirstFrameStartsItFirst) {
    const SequenceHandle handle = BuildStory().SetDelay(1.0F).Play();
    // Nothing has run yet and the delay of 1 s is still ahead. Completion skips the wait but not
    // the start callback, which has to come before the rest.
    handle.Kill(true);
    EXPECT_EQ(calls, (Calls{"start", "half", "first done", "last", "complete"}));
    EXPECT_FLOAT_EQ(b, 1.0F);
}

TEST_F(TweenSequenceCallbacks, CompletingANeverPlayedSequenceAppliesItAtOnce) {
    // Play is never called, so the handle comes from Handle. It is the handle that gets asked
    // after the kill, not the sequence reference, since the sequence is over by then.
    Sequence& sequence = engine.CreateSequence().Append(FloatTo(a, 0.25F, 0)).Join(FloatTo(b, 0.5F, 0));
    const SequenceHandle handle = sequence.Handle();
    EXPECT_FALSE(handle.IsPlaying());
    sequence.Kill(true);
    EXPECT_FLOAT_EQ(a, 0.25F);
    EXPECT_FLOAT_EQ(b, 0.5F);
    EXPECT_FALSE(handle.IsAlive());
}

TEST_F(TweenSequenceCallbacks, CompletionLeavesTheLastTweenOfAValueInCharge) {
    // A pop: up to 1.1, then back to 1; completing it must settle on 1, not on the overshoot.
    a = 0.0F;
    const SequenceHandle handle =
        engine.CreateSequence().Append(FloatTo(a, 1.1F, 0.2F)).Append(FloatTo(a, 1.0F, 0.05F)).Play();
    // One frame of 1/16 s is inside the first tween, so the second is still unread. Completion has
    // to go through both in timeline order; applying them the other way round would leave 1.1.
    stepper.Step(Frame);
    handle.Kill(true);
    EXPECT_FLOAT_EQ(a, 1.0F);
}

TEST_F(TweenSequenceCallbacks, KillFromItsOwnCallbackStopsTheStepsAfterIt) {
    // Declared on its own because the callback captures it by reference. The assignment from Play
    // is done before the callback can run, as that waits for the next frame.
    SequenceHandle handle;
    handle = engine.CreateSequence()
                 .Append(FloatTo(a, 1, 0.5F))
                 .AppendCallback([this, &handle] {
                     calls.emplace_back("stopper");
                     handle.Kill(false);
                 })
                 .Insert(0.5F, FloatTo(b, 1, 0.5F))
                 .AppendCallback(Record("after"))
                 .OnComplete(Record("complete"))
                 .Play();
    // The frame passes the whole timeline. The callback at 0.5 stops it, so the tween of b, due at
    // the same time but added later, never starts. The second frame shows that nothing resumes.
    stepper.Step(2.0);
    stepper.Step(2.0);
    EXPECT_EQ(calls, (Calls{"stopper"}));
    EXPECT_FLOAT_EQ(a, 1.0F);
    EXPECT_FLOAT_EQ(b, 0.0F) << "the tween after the callback is not reached";
    EXPECT_FALSE(handle.IsAlive());
}

TEST_F(TweenSequenceCallbacks, CompletingKillFromItsOwnCallbackRunsTheRestOnce) {
    SequenceHandle handle;
    handle = engine.CreateSequence()
                 .AppendCallback([this, &handle] {
                     calls.emplace_back("finisher");
                     handle.Kill(true);
                     // Comes when the first call has already dealt with the rest; it must not run
                     // the later steps or the completion again.
                     handle.Kill(true);
                 })
                 .Append(FloatTo(a, 1, 1))
                 .AppendCallback(Record("after"))
                 .OnComplete(Record("complete"))
                 .Play();
    // The callback sits at time 0, so this short frame already carries the sequence to its end.
    // The long frame after it shows that nothing repeats.
    stepper.Step(Frame);
    stepper.Step(2.0);
    EXPECT_EQ(calls, (Calls{"finisher", "after", "complete"}));
    EXPECT_FLOAT_EQ(a, 1.0F);
}

TEST_F(TweenSequenceCallbacks, KillFromOnStartOrOnCompleteIsSafe) {
    // Killed without completion before its first tween, so a stays 0 and the completion callback
    // never runs.
    SequenceHandle fromStart;
    fromStart = engine.CreateSequence()
                    .OnStart([&fromStart] { fromStart.Kill(false); })
                    .Append(FloatTo(a, 1, 1))
                    .OnComplete(Record("complete after killed on start"))
                    .Play();
    SequenceHandle fromComplete;
    fromComplete = engine.CreateSequence()
                       .Append(FloatTo(b, 1, 0.5F))
                       .OnComplete([this, &fromComplete] {
                           calls.emplace_back("complete");
                           // Asks for completion while completing; running the callback again here
                           // would recurse without end.
                           fromComplete.Kill(true);
                       })
                       .Play();
    stepper.RunUntil(2.0);
    EXPECT_FLOAT_EQ(a, 0.0F);
    EXPECT_EQ(calls, (Calls{"complete"}));
}

TEST_F(TweenSequenceCallbacks, CallbackMayKillAnotherAndPlayANewSequence) {
    // Played before the sequence that kills it, so it has already moved in the frame that reaches
    // 0.25 and stops at b = 0.25.
    SequenceHandle other = engine.CreateSequence().Append(FloatTo(b, 1, 1)).Play();
    SequenceHandle spawned;
    engine.CreateSequence()
        .AppendInterval(0.25F)
        .AppendCallback([this, &other, &spawned] {
            other.Kill(false);
            // Adds a sequence while the engine is in the middle of its frame step, so the engine's
            // walk over its sequences has to stand a new one appearing.
            spawned = engine.CreateSequence().Append(FloatTo(a, 1, 0.5F)).Play();
        })
        .Play();
    stepper.RunUntil(0.25);
    EXPECT_FLOAT_EQ(b, 0.25F);
    EXPECT_FLOAT_EQ(a, 0.0F) << "a sequence played during a frame step starts with the next";
    EXPECT_TRUE(spawned.IsPlaying());
    stepper.RunUntil(0.5);
    EXPECT_FLOAT_EQ(b, 0.25F);
    // The new sequence began at clock 0.25, so a quarter second later it is halfway through its
    // 0.5 s.
    EXPECT_FLOAT_EQ(a, 0.5F);
}

}  // namespace
}  // namespace gravetap::engine
