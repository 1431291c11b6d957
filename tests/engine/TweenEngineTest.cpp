// The sequence pool: handles that go stale when a sequence ends and stay stale after its slot is
// reused, growth past the prewarmed size, and frames of window-like animations that allocate nothing
// once the pool is warm.
#include <gtest/gtest.h>

#include <array>
#include <cstddef>

#include "engine/loop/GameTime.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/IAlphaTarget.h"
#include "engine/tween/TweenEngine.h"
#include "tests/support/AllocationCounter.h"

namespace gravetap::engine {
namespace {

// Sequences are created, played, killed and stepped by hand, and the effects are read from fake
// alpha targets, handles and the engine's counts. Time passes only through explicit frame steps,
// so the outcomes are exact and no clock is involved. Many tests use a pool of one slot, where
// creating a second sequence must either reuse that slot or raise the capacity, which makes the
// slot's fate visible from outside. The allocation tests start counting after their first
// sequences have been set up.
class FakeAlphaTarget final : public IAlphaTarget {
public:
    [[nodiscard]] float Alpha() const override { return alpha; }
    void SetAlpha(float value) override { alpha = value; }
    float alpha = 0.0F;
};

// The scaled and unscaled deltas are set alike, so a sequence advances by the same amount
// whichever of them it follows.
void Step(TweenEngine& engine, double seconds) {
    GameTime time;
    time.deltaTime = static_cast<float>(seconds);
    time.unscaledDeltaTime = time.deltaTime;
    engine.FrameStep(time);
}

TEST(TweenEngine, HandleOfAnEndedSequenceStaysStaleAfterItsSlotIsReused) {
    TweenEngine engine(1);
    FakeAlphaTarget first;
    FakeAlphaTarget second;
    Sequence& firstSequence = engine.CreateSequence().Append(Tween::Fade(first, 1.0F, 0.5F));
    const SequenceHandle stale = firstSequence.Play();
    // The step is twice the sequence's length, so it ends within this one frame.
    Step(engine, 1.0);
    EXPECT_FALSE(stale.IsAlive());

    Sequence& secondSequence = engine.CreateSequence().Append(Tween::Fade(second, 1.0F, 1.0F, Ease::Linear));
    ASSERT_EQ(&secondSequence, &firstSequence) << "the single slot is reused";
    const SequenceHandle fresh = secondSequence.Play();
    // Both handles refer to the same address, so comparing pointers alone would call them equal.
    EXPECT_NE(stale, fresh);

    // Kill(true) completes a live sequence. If the stale handle reached the slot's new owner,
    // second.alpha would jump to 1, which the check below rules out.
    stale.Kill(true);
    stale.Play();
    EXPECT_FALSE(stale.IsPlaying());
    EXPECT_EQ(stale.Get(), nullptr);
    EXPECT_TRUE(fresh.IsPlaying());
    EXPECT_FLOAT_EQ(second.alpha, 0.0F) << "the stale handle's completion reached nothing";
    // Half of a linear one-second fade from 0 to 1 gives 0.5, so the new sequence was left running
    // undisturbed.
    Step(engine, 0.5);
    EXPECT_FLOAT_EQ(second.alpha, 0.5F);
}

TEST(TweenEngine, KilledSequenceHandsItsSlotBackAfterTheFrameStep) {
    TweenEngine engine(1);
    FakeAlphaTarget target;
    Sequence& first = engine.CreateSequence().Append(Tween::Fade(target, 1.0F, 1.0F));
    const SequenceHandle killed = first.Play();
    // Killing a running sequence takes it out of the playing count immediately, while its slot is
    // asked for only after the next step.
    killed.Kill();
    EXPECT_EQ(engine.PlayingCount(), 0U);
    Step(engine, 0.1);
    // The same address and an unchanged capacity together show that the slot was recycled and no
    // new one was added.
    EXPECT_EQ(&engine.CreateSequence(), &first);
    EXPECT_EQ(engine.Capacity(), 1U);
    EXPECT_FALSE(killed.IsAlive());
}

TEST(TweenEngine, SequencePlayedFromOnCompleteReusesTheEndedOnesSlot) {
    TweenEngine engine(1);
    FakeAlphaTarget target;
    SequenceHandle next;
    const SequenceHandle first =
        engine.CreateSequence()
            .Append(Tween::Fade(target, 1.0F, 0.5F))
            .OnComplete([&engine, &target, &next] {
                // This runs inside the frame step, while the pool's one slot belongs to the
                // sequence that is just ending. The slot has to be free before the callback is
                // called, or the pool would grow to 2. The captured locals outlive the callback
                // because the steps are made in this test.
                next = engine.CreateSequence().Append(Tween::Fade(target, 0.0F, 1.0F, Ease::Linear)).Play();
            })
            .Play();
    Step(engine, 0.5);
    EXPECT_EQ(engine.Capacity(), 1U);
    EXPECT_FALSE(first.IsAlive());
    EXPECT_TRUE(next.IsPlaying());
    EXPECT_FLOAT_EQ(target.alpha, 1.0F) << "the next one starts with the next frame";
    // A quarter of the linear fade from 1 to 0 leaves 0.75. Had the successor also used the
    // previous frame's 0.5 s, the value would be lower.
    Step(engine, 0.25);
    EXPECT_FLOAT_EQ(target.alpha, 0.75F);
}

// Every sequence of a full pool ends in the same frame and plays its successor from OnComplete.
class TweenRelay : public testing::Test {
protected:
    static constexpr std::size_t Count = 8;

    TweenEngine engine{Count};
    std::array<FakeAlphaTarget, Count> targets;
    int handOvers = 0;

    // Fading to the opposite end gives every round a real change to make. The call from OnComplete
    // does not recurse without end: Play returns at once, and the next completion needs another
    // step of 0.5 s.
    void Run(std::size_t i) {
        engine.CreateSequence()
            .Append(Tween::Fade(targets[i], targets[i].alpha > 0.5F ? 0.0F : 1.0F, 0.5F))
            .OnComplete([this, i] {
                ++handOvers;
                Run(i);
            })
            .Play();
    }
};

TEST_F(TweenRelay, FullPoolReplacingItselfInOneFrameNeitherGrowsNorAllocates) {
    if (!tests::AllocationCounter::CountsOperatorNew()) {
        GTEST_SKIP() << "this build keeps the sanitizer's operator new, which cannot be counted";
    }
    // The first round is played before counting starts, so only the hand-overs are measured.
    for (std::size_t i = 0; i < Count; ++i) {
        Run(i);
    }
    const tests::AllocationCounter allocations;
    for (int frame = 0; frame < 4; ++frame) {
        // The step equals the fade's length, so all eight sequences end and are replaced in each
        // frame, giving 4 × 8 = 32 hand-overs.
        Step(engine, 0.5);
    }
    EXPECT_EQ(allocations.Count(), 0U);
    EXPECT_EQ(engine.Capacity(), Count);
    EXPECT_EQ(handOvers, 4 * static_cast<int>(Count));
    EXPECT_EQ(engine.PlayingCount(), Count);
}

TEST(TweenEngine, DefaultHandleRefersToNothing) {
    const SequenceHandle none;
    EXPECT_FALSE(none.IsAlive());
    EXPECT_FALSE(none.IsPlaying());
    EXPECT_EQ(none.Get(), nullptr);
    // These calls have no expectation of their own; returning without a crash is the check.
    none.Play();
    none.Kill(true);
}

TEST(TweenEngine, BuiltSequenceIsAliveButNotPlayingUntilPlayed) {
    TweenEngine engine;
    FakeAlphaTarget target;
    // Handle() gives a handle without starting the sequence, unlike Play().
    const SequenceHandle handle = engine.CreateSequence().Append(Tween::Fade(target, 1.0F, 0.5F)).Handle();
    Step(engine, 1.0);
    EXPECT_TRUE(handle.IsAlive());
    EXPECT_FALSE(handle.IsPlaying());
    EXPECT_FLOAT_EQ(target.alpha, 0.0F) << "an unplayed sequence is not stepped";
    handle.Play();
    // The second call must not enter the sequence twice, which would count it as two and advance
    // it at double speed.
    handle.Play();
    EXPECT_EQ(engine.PlayingCount(), 1U);
    Step(engine, 1.0);
    EXPECT_FLOAT_EQ(target.alpha, 1.0F);
}

TEST(TweenEngine, KillingANeverPlayedSequenceFreesItsSlotAtOnce) {
    TweenEngine engine(1);
    Sequence& unplayed = engine.CreateSequence().AppendInterval(1.0F);
    // No step follows, in contrast to a killed running sequence: one that was never played is not
    // in the engine's running set, so its slot can be taken back directly.
    unplayed.Handle().Kill();
    EXPECT_EQ(&engine.CreateSequence(), &unplayed);
    EXPECT_EQ(engine.Capacity(), 1U);
}

TEST(TweenEngine, PoolGrowsWhenEverySequenceIsInUse) {
    TweenEngine engine(2);
    FakeAlphaTarget target;
    std::array<SequenceHandle, 3> handles;
    // The handles are filled by reference and all three sequences stay in use, so the third
    // request finds both prewarmed slots taken.
    for (SequenceHandle& handle : handles) {
        handle = engine.CreateSequence().Append(Tween::Fade(target, 1.0F, 1.0F)).Play();
    }
    EXPECT_EQ(engine.Capacity(), 3U);
    EXPECT_EQ(engine.PlayingCount(), 3U);
    EXPECT_NE(handles[0], handles[2]);
}

// A window's pop-in and pop-out, as the interface plays them, many times over.
class TweenWindowAnimations : public testing::Test {
protected:
    static constexpr std::size_t WindowCount = 4;

    Scene scene;
    TweenEngine engine{32};
    std::array<Transform*, WindowCount> panels{};
    std::array<FakeAlphaTarget, WindowCount> panelGroups;
    std::array<FakeAlphaTarget, WindowCount> blockers;
    // These start as default handles, so the first Kill for a window does nothing.
    std::array<SequenceHandle, WindowCount> lastSequences;
    // PlaySecond sets the flag when a show begins, and the callback at the end of a hide clears
    // it.
    std::array<bool, WindowCount> shown{};
    int showEnds = 0;

    void SetUp() override {
        for (Transform*& panel : panels) {
            panel = &scene.CreateObject("Panel").GetTransform();
        }
    }

    // The two fades and the growth to 1.1 run together for 0.2 s, then the panel settles to 1.0 in
    // another 0.05 s. The previous sequence is killed first, so two animations never write to the
    // same panel and targets.
    void Show(std::size_t window) {
        lastSequences[window].Kill(false);
        lastSequences[window] = engine.CreateSequence()
                                    .Insert(0.0F, Tween::Fade(blockers[window], 1.0F, 0.2F))
                                    .Insert(0.0F, Tween::Fade(panelGroups[window], 1.0F, 0.2F))
                                    .Insert(0.0F, Tween::Scale(*panels[window], 1.1F, 0.2F))
                                    .Append(Tween::Scale(*panels[window], 1.0F, 0.05F))
                                    .OnComplete([this] { ++showEnds; })
                                    .Play();
    }
    // The flag decides whether a running animation is finished at once or left where it stands, so
    // both ways of cutting one short are exercised.
    void Hide(std::size_t window, bool completeRunning) {
        lastSequences[window].Kill(completeRunning);
        lastSequences[window] = engine.CreateSequence()
                                    .Append(Tween::Scale(*panels[window], 1.1F, 0.05F))
                                    .Insert(0.05F, Tween::Scale(*panels[window], 0.0F, 0.2F))
                                    .Join(Tween::Fade(panelGroups[window], 0.0F, 0.2F))
                                    .Join(Tween::Fade(blockers[window], 0.0F, 0.2F))
                                    .AppendCallback([this, window] { shown[window] = false; })
                                    .Play();
    }
    /// A second of play: every 0.05 s a window opens or closes, each cutting its last animation short.
    void PlaySecond() {
        for (int frame = 0; frame < 60; ++frame) {
            // The window changes every 3 frames and comes round again after 12, which is 0.2 s.
            // That is shorter than the 0.25 s of a show, so it is still running when its hide
            // arrives.
            const auto window = static_cast<std::size_t>(frame / 3) % WindowCount;
            if (frame % 3 == 0) {
                if (shown[window]) {
                    // Among multiples of 3 the even frames fall on windows 0 and 2, so those
                    // complete the running animation, while windows 1 and 3 drop it.
                    Hide(window, frame % 2 == 0);
                } else {
                    shown[window] = true;
                    Show(window);
                }
            }
            Step(engine, 1.0 / 60.0);
        }
    }
};

TEST_F(TweenWindowAnimations, SteadyPlayAllocatesNothingOnceThePoolIsWarm) {
    if (!tests::AllocationCounter::CountsOperatorNew()) {
        GTEST_SKIP() << "this build keeps the sanitizer's operator new, which cannot be counted";
    }
    // Two unmeasured seconds let the pool and its storage reach the size this pattern needs.
    PlaySecond();
    PlaySecond();
    const std::size_t warmCapacity = engine.Capacity();
    const int warmShowEnds = showEnds;

    const tests::AllocationCounter allocations;
    for (int second = 0; second < 5; ++second) {
        PlaySecond();
    }
    EXPECT_EQ(allocations.Count(), 0U);
    EXPECT_EQ(engine.Capacity(), warmCapacity);
    // Without this check, a run in which nothing was animated would also report zero allocations
    // and pass.
    EXPECT_GT(showEnds, warmShowEnds) << "the animations did run";
}

}  // namespace
}  // namespace gravetap::engine
