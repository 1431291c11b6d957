// A zombie's queue on a real scene, loop and tween engine: steps play in order, one replacing the
// other with or without cutting its sequence off, Clear and Reset, animation ends reported back
// (also from a real clip player), the log banners, and a steady state that allocates nothing.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/AnimationClipSet.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/config/ConfigReader.h"
#include "engine/enums/EnumNames.h"
#include "engine/signals/Connection.h"
#include "game/zombies/ZombieAnimationQueue.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/LogCapture.h"
#include "tests/zombies/AnimationTestRig.h"

namespace gravetap::zombies {
namespace {

using shared::DamageType;
using Kind = AnimationObjectType;

// Puts steps from the real pool through a zombie's queue and watches the view, the body's height
// and the pool's counters. Add only makes a step wait; PlayNext starts the first waiting step with
// its sequence and returns the one it replaces. Whether the replaced sequence is cut, and whether
// that completes it, is decided by flags on the new step. Animation ends come in through
// OnAnimationCallback and can move the queue on without a further PlayNext. Because the queue
// gives back what it drops, an active count of 1 means that only the current step is still held.
class ZombieAnimationQueueTest : public rig::AnimationRig {
protected:
    // The view and the instance id must be set before a step is played or an error is logged, as
    // the id is what names this queue in the log.
    ZombieAnimationQueueTest() { queue.UpdateInfo(view, body.GetInstanceID()); }

    /// Appends a step of `kind` and returns it.
    AnimationObject& Add(Kind kind, const AnimationParameters& parameters = {},
                         engine::TweenCallback callback = {}) {
        // The callback goes to the pool, which runs it when the sequence that the step builds
        // completes. It is not the step's AnimationCallback.
        AnimationObject& step = pool.GetZombieAnimation(kind, parameters, callback);
        queue.Add(step);
        return step;
    }
    /// Appends a jump that lifts the body to height 2 over a second, and plays it.
    void PlayJump(bool* completed) {
        // The flag is written when the jump ends, so it has to live at least as long as the frames
        // that are run.
        Add(Kind::ZombieJump, {.sequence = MoveUp(body.GetTransform(), 2.0F, 1.0F, completed)});
        // Starts the first waiting step, which is the jump only if nothing was waiting before it.
        queue.PlayNext();
    }
    [[nodiscard]] float Height() const { return body.GetTransform().Position().y; }

    rig::RecordingZombieView view;
    ZombieAnimationQueue queue{pool};
};

TEST_F(ZombieAnimationQueueTest, StepsPlayOneAfterAnotherInTheOrderAdded) {
    // The walk's draw: 1 counted from Walk1 is Walk2.
    random.draws = {1};
    Add(Kind::ZombieWalk);
    Add(Kind::ZombieHit, {.damageType = DamageType::Basic});
    Add(Kind::ZombieFly);
    EXPECT_EQ(3, queue.GetCount());
    EXPECT_EQ(nullptr, queue.CurrentStep());
    EXPECT_TRUE(view.played.empty()) << "adding plays nothing";

    // The first call starts the walk and the second replaces it with the hit, which leaves the fly
    // waiting.
    queue.PlayNext();
    queue.PlayNext();
    EXPECT_EQ(1, queue.GetCount());
    ASSERT_NE(nullptr, queue.CurrentStep());
    EXPECT_EQ(ZombieAnimation::Hit, queue.CurrentStep()->ZombieAnim);
    queue.PlayNext();

    EXPECT_EQ(
        (std::vector<ZombieAnimation>{ZombieAnimation::Walk2, ZombieAnimation::Hit, ZombieAnimation::Fly}),
        view.played);
    EXPECT_EQ(0, queue.GetCount());
    EXPECT_EQ(1U, stepPool.ActiveCount()) << "each replaced step went back to the pool";
}

TEST_F(ZombieAnimationQueueTest, AStepsSequenceStartsWhenTheStepDoes) {
    engine::Transform& transform = body.GetTransform();
    transform.SetEulerAngles({75.0F, 30.0F, 0.0F});
    Add(Kind::ZombieFly);
    queue.PlayNext();
    Add(Kind::ZombieAfterJump, {.transform = &transform});

    // Longer than standing up takes, so a sequence that had started on being added would already
    // have brought the pitch to 0.
    RunSeconds(0.5);
    EXPECT_NEAR(75.0F, transform.EulerAngles().x, 0.01F) << "waiting steps do not move the body";

    queue.PlayNext();
    EXPECT_EQ(ZombieAnimation::AfterHandExplosion, view.played.back());
    RunSeconds(0.4);
    EXPECT_NEAR(0.0F, transform.EulerAngles().x, 0.05F);
}

// ---- replacing the current step -----------------------------------------------------------------

TEST_F(ZombieAnimationQueueTest, TheReplacedStepsSequenceIsCutOnlyWhenTheNewStepSaysSo) {
    struct Case {
        const char* name;
        // A function and not a ready step, because the step must be made after the Reset and while
        // the jump is in the air.
        std::function<AnimationObject&()> next;
        float heightAtOnce;  // when the new step starts, half-way through the jump
        bool completedAtOnce;
        float heightLater;  // a second later
        bool completedLater;
    };
    const std::vector<Case> cases{
        {"a death in flight stops the jump where it is",
         [this]() -> AnimationObject& {
             // Its own sequence moves the target, so the body's height tells only what became of
             // the jump.
             return Add(Kind::ZombieFlyDeath, {.damageType = DamageType::Basic,
                                               .sequence = MoveUp(target.GetTransform(), 1.0F, 1.0F)});
         },
         1.0F, false, 1.0F, false},
        {"a fly leaves the jump running to its end",
         [this]() -> AnimationObject& { return Add(Kind::ZombieFly); }, 1.0F, false, 2.0F, true},
        {"a cut that completes jumps to the end at once",
         [this]() -> AnimationObject& {
             // A fly cuts nothing by itself. The flags are set while it waits, because the queue
             // reads them when it switches.
             AnimationObject& step = Add(Kind::ZombieFly);
             step.KillPrevSequence = true;
             step.KillCompleteFlag = true;
             return step;
         },
         2.0F, true, 2.0F, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        queue.Reset();
        // The earlier cases leave the body at height 1 or 2, and the jump has to start from 0 each
        // time.
        body.GetTransform().SetPosition({0.0F, 0.0F, 0.0F});
        bool jumpCompleted = false;
        PlayJump(&jumpCompleted);
        // Half of a linear one-second rise to 2 puts the body at 1.
        RunSeconds(0.5);
        ASSERT_NEAR(1.0F, Height(), 1e-3F);

        const AnimationObject& next = c.next();
        // The switch: depending on the new step's flags the jump stays at 1, runs on, or is put at
        // 2 with its completion called before PlayNext returns.
        queue.PlayNext();
        EXPECT_EQ(&next, queue.CurrentStep());
        EXPECT_NEAR(c.heightAtOnce, Height(), 1e-3F);
        EXPECT_EQ(c.completedAtOnce, jumpCompleted);

        // Enough for the remaining half second, so a jump left running has reached 2 and a stopped
        // one is still at 1.
        RunSeconds(1.0);
        EXPECT_NEAR(c.heightLater, Height(), 1e-3F);
        EXPECT_EQ(c.completedLater, jumpCompleted);
        EXPECT_EQ(1U, stepPool.ActiveCount()) << "the jump step went back to the pool either way";
    }
}

TEST_F(ZombieAnimationQueueTest, ACompletionThatResetsTheQueueDuringACutStartsNothing) {
    // The completing jump hands the zombie back, which resets its queue, while the queue is
    // switching to the next step: that step must not start nor be given back twice.
    engine::Sequence& jump = tweens.CreateSequence();
    // Built by hand and not with MoveUp, since its completion has to reset the queue and not just
    // set a flag.
    jump.Append(engine::Tween::MoveY(body.GetTransform(), 2.0F, 1.0F));
    jump.OnComplete([q = &queue] { q->Reset(); });
    Add(Kind::ZombieJump, {.sequence = jump.Handle()});
    queue.PlayNext();
    // The jump must still be running, or there would be nothing left to complete when the next
    // step cuts it.
    RunSeconds(0.2);

    AnimationObject& fly = Add(Kind::ZombieFly);
    // Both flags are needed: the first makes the queue cut the jump, the second makes that cut
    // call the jump's completion.
    fly.KillPrevSequence = true;
    fly.KillCompleteFlag = true;
    // A further waiting step, which the Reset has to drop as well.
    Add(Kind::ZombieWalk);
    // Re-enters the queue: PlayNext completes the jump, the completion calls Reset, and PlayNext
    // then goes on with the queue already emptied.
    queue.PlayNext();

    EXPECT_EQ(nullptr, queue.CurrentStep());
    EXPECT_EQ(0, queue.GetCount());
    EXPECT_TRUE(view.played.empty()) << "the fly never started";
    EXPECT_EQ(0U, stepPool.ActiveCount());
    // With a step given back twice the two counters would no longer agree.
    EXPECT_EQ(stepPool.TotalCount(), stepPool.InactiveCount());
}

// ---- emptying the queue -------------------------------------------------------------------------

TEST_F(ZombieAnimationQueueTest, ClearDropsTheWaitingStepsAndLetsTheCurrentOnePlayOn) {
    bool jumpCompleted = false;
    PlayJump(&jumpCompleted);
    // Sinks the target and not the body, which keeps it apart from the jump that goes on.
    AnimationObject& sink = Add(Kind::ZombieDeathFinish, {.transform = &target.GetTransform()});
    // Copied first, because Clear returns the step and the step's own handle is emptied.
    const engine::SequenceHandle sinkSequence = sink.TweenSequence;
    Add(Kind::ZombieFly);

    queue.Clear();
    EXPECT_EQ(0, queue.GetCount());
    EXPECT_FALSE(sinkSequence.IsAlive()) << "the dropped step's sequence never plays";
    EXPECT_EQ(1U, stepPool.ActiveCount());

    // The full length of the jump, which Clear must not have shortened.
    RunSeconds(1.0);
    EXPECT_NEAR(2.0F, Height(), 1e-3F);
    EXPECT_TRUE(jumpCompleted);
    EXPECT_FLOAT_EQ(0.0F, target.GetTransform().Position().y);
}

TEST_F(ZombieAnimationQueueTest, ResetStopsTheCurrentStepWithoutCompletingItAndDropsEverything) {
    bool jumpCompleted = false;
    PlayJump(&jumpCompleted);
    Add(Kind::ZombieFly);
    RunSeconds(0.5);

    // Unlike Clear this also ends the current step. The jump is stopped half-way at height 1 and
    // its completion is not called.
    queue.Reset();
    EXPECT_EQ(nullptr, queue.CurrentStep());
    EXPECT_EQ(0, queue.GetCount());
    EXPECT_EQ(0U, stepPool.ActiveCount());

    RunSeconds(1.0);
    EXPECT_NEAR(1.0F, Height(), 1e-3F) << "left where it was";
    EXPECT_FALSE(jumpCompleted);

    queue.Reset();  // with nothing in it, nothing happens
    EXPECT_EQ(0U, stepPool.ActiveCount());
}

TEST_F(ZombieAnimationQueueTest, RemoveFirstDropsOnlyTheFirstWaitingStep) {
    Add(Kind::ZombieFly);
    Add(Kind::ZombieHit);
    // Gives the fly back to the pool unplayed and leaves the hit first in line.
    queue.RemoveFirst();
    EXPECT_EQ(1, queue.GetCount());
    queue.PlayNext();
    EXPECT_EQ((std::vector<ZombieAnimation>{ZombieAnimation::Hit}), view.played);
    EXPECT_EQ(1U, stepPool.ActiveCount());
}

TEST_F(ZombieAnimationQueueTest, PlayingOrRemovingWithNothingWaitingLogsAndKeepsTheCurrentStep) {
    Add(Kind::ZombieFly);
    queue.PlayNext();
    // Kept to show that a PlayNext with nothing to play does not give the current step away.
    const AnimationObject* current = queue.CurrentStep();
    const tests::LogCapture log;

    // Neither call throws. Each logs one error with the queue's id and changes nothing.
    queue.PlayNext();
    queue.RemoveFirst();

    EXPECT_EQ(current, queue.CurrentStep());
    EXPECT_EQ(1U, stepPool.ActiveCount());
    const std::string id = std::to_string(body.GetInstanceID());
    EXPECT_NE(std::string::npos,
              log.Text().find("error: AnimationQueue " + id + ": PlayNext with no waiting step"))
        << log.Text();
    EXPECT_NE(std::string::npos,
              log.Text().find("error: AnimationQueue " + id + ": RemoveFirst with no waiting step"))
        << log.Text();
}

// ---- animation ends reported back ---------------------------------------------------------------

TEST_F(ZombieAnimationQueueTest, OnlyTheCurrentStepsOwnAnimationFinishingCompletesIt) {
    struct Case {
        const char* name;
        AnimationCallbackValue reported;
        bool callsBack;
        bool playsNext;
    };
    const std::vector<Case> cases{
        {"its own animation", ZombieAnimation::AshDie, true, true},
        {"another zombie animation", ZombieAnimation::Hit, false, false},
        {"no value", std::monostate{}, false, false},
        {"a defender animation", CharacterAnimation::KittyUziShot, false, false},
    };
    // The insta kill has AutoPlayNext and a fly waits behind it, so an accepted report shows
    // twice: the callback runs and the fly starts. The other reports must do neither.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        queue.Reset();
        view.played.clear();
        int callbacks = 0;
        AnimationObject& kill = Add(Kind::ZombieInstaKill, {.animation = ZombieAnimation::AshDie});
        // Set on the step itself, because the pool leaves AnimationCallback empty.
        kill.AnimationCallback = [count = &callbacks] { ++*count; };
        queue.PlayNext();
        Add(Kind::ZombieFly);

        queue.OnAnimationCallback(c.reported);

        EXPECT_EQ(c.callsBack ? 1 : 0, callbacks);
        EXPECT_EQ(c.playsNext ? ZombieAnimation::Fly : ZombieAnimation::AshDie, view.played.back());
        EXPECT_EQ(c.playsNext ? 0 : 1, queue.GetCount());
    }
}

TEST_F(ZombieAnimationQueueTest, AStepThatMovesOnByItselfWaitsQuietlyWhenNothingIsQueued) {
    Add(Kind::ZombieInstaKill, {.animation = ZombieAnimation::FountainDie});
    queue.PlayNext();
    const tests::LogCapture log;

    // The report matches and the step would move on, but nothing waits. The step stays current and
    // no error is logged, in contrast to a direct PlayNext on an empty queue.
    queue.OnAnimationCallback(ZombieAnimation::FountainDie);

    EXPECT_EQ(ZombieAnimation::FountainDie, queue.CurrentStep()->ZombieAnim);
    EXPECT_EQ(0, log.LineCount()) << log.Text();
}

// The view the zombie view will be: it plays the baked clip named after the animation, and the
// clip's end is reported back to the queue by name.
class ClipPlayerView final : public IZombieAnimationView {
public:
    // The signal is bound to this very object, so the view has to stay where it is while it is
    // connected.
    ClipPlayerView(engine::ClipPlayer& player, AnimationQueue& queue)
        : _player(player),
          _queue(queue),
          _ended(player.ClipEnded().Connect<&ClipPlayerView::OnClipEnded>(*this)) {}

    // The enum's name is the clip's name: AshDie plays the clip called "AshDie".
    void PlayAnimation(ZombieAnimation animation) override { _player.Play(engine::EnumName(animation)); }

private:
    void OnClipEnded(const engine::AnimationClip& clip) {
        // Turns the name back into the animation. A clip whose name is no zombie animation is
        // ignored.
        if (const std::optional<ZombieAnimation> animation =
                engine::ParseEnumName<ZombieAnimation>(clip.name, true)) {
            _queue.OnAnimationCallback(*animation);
        }
    }

    engine::ClipPlayer& _player;
    AnimationQueue& _queue;
    engine::Connection _ended;
};

TEST_F(ZombieAnimationQueueTest, ARealClipsEndMovesTheQueueOn) {
    // Lengths chosen to be told apart from the sequences: AshDie ends after 2 seconds, and neither
    // clip loops, so each one has an end to report.
    const engine::AnimationClipSet clips = engine::AnimationClipSet::Read(engine::ConfigReader::FromText(
        R"({"clips": [{"name": "AshDie", "length": 2.0, "looping": false},
                      {"name": "DeathFinish", "length": 1.0, "looping": false}], "states": []})",
        "zombie-clips.json"));
    engine::ClipPlayer& player = body.AddComponent<engine::ClipPlayer>(clips, loop.Time());
    ClipPlayerView clipView(player, queue);
    // Takes the place of the recording view, so what the queue plays from here on goes to the clip
    // player.
    queue.UpdateInfo(clipView, body.GetInstanceID());
    bool died = false;
    bool sunk = false;

    AnimationObject& kill = Add(Kind::ZombieInstaKill, {.animation = ZombieAnimation::AshDie});
    kill.AnimationCallback = [flag = &died] { *flag = true; };
    queue.PlayNext();
    Add(Kind::ZombieDeathFinish, {.transform = &body.GetTransform()}, [flag = &sunk] { *flag = true; });

    // A tenth of a second short of AshDie's end; the 0.2 seconds further down go past it.
    RunSeconds(1.9);
    EXPECT_FALSE(died);
    EXPECT_EQ("AshDie", player.CurrentClip()->name);
    RunSeconds(0.2);
    EXPECT_TRUE(died);
    EXPECT_EQ("DeathFinish", player.CurrentClip()->name) << "the waiting step started by itself";
    // The sinking step started at about 2 seconds and needs 4, so it ends near 6.0, and the frames
    // run to 6.1. Its own clip ends earlier, but that does not cut the sinking short.
    RunSeconds(4.0);
    EXPECT_TRUE(sunk);
    EXPECT_FLOAT_EQ(-1.0F, Height());
}

// ---- log and steady state -----------------------------------------------------------------------

TEST_F(ZombieAnimationQueueTest, DebugLogFramesTheStepsWithTheInstanceId) {
    Add(Kind::ZombieFly);
    queue.PlayNext();
    Add(Kind::ZombieHit, {.damageType = DamageType::Fire});
    // Started after the steps are added and played, so it holds only what DebugLog writes.
    const tests::LogCapture log;

    queue.DebugLog();

    const std::string id = std::to_string(body.GetInstanceID());
    const std::string text = log.Text();
    // Only the two banners are asserted on their own. A line that was not found gives npos, the
    // largest value, and then fails one of the comparisons below.
    const auto start = text.find("===== " + id + " DebugLog START =====");
    const auto current = text.find("current: zombie Fly");
    const auto waiting = text.find("waiting: zombie Hit, character Unknown, fx Fire");
    const auto end = text.find("===== " + id + " DebugLog END =====");
    ASSERT_NE(std::string::npos, start) << text;
    ASSERT_NE(std::string::npos, end) << text;
    EXPECT_LT(start, current);
    EXPECT_LT(current, waiting);
    EXPECT_LT(waiting, end);
}

// Counts instead of recording, so that the view itself allocates nothing.
class CountingZombieView final : public IZombieAnimationView {
public:
    int played = 0;
    void PlayAnimation(ZombieAnimation /*animation*/) override { ++played; }
};

TEST_F(ZombieAnimationQueueTest, ALifeOfWalksHitsAndDeathsAllocatesNothingOnceWarm) {
    CountingZombieView countingView;
    queue.UpdateInfo(countingView, body.GetInstanceID());
    random.asked.reserve(64);  // the test's record of the draws, not the game's
    engine::Transform& transform = body.GetTransform();
    int returned = 0;
    // One zombie from spawn to burial. It plays five animations: walk, hit, the walk of the turn,
    // death and death finish. With no draws scripted, both walks get 0.
    const auto life = [&] {
        // Returns the previous life's death finish, which is still the current step.
        queue.Reset();
        transform.SetPosition({0.0F, 0.0F, 0.0F});
        Add(Kind::ZombieWalk);
        queue.PlayNext();
        RunSeconds(0.1);
        queue.Clear();
        Add(Kind::ZombieHit, {.damageType = DamageType::Armor});
        queue.PlayNext();
        // A hit does not move on by itself, so this report starts nothing; it is here to have that
        // path counted too.
        queue.OnAnimationCallback(ZombieAnimation::Hit);
        Add(Kind::ZombieRotateToTarget, {.transform = &transform, .target = &target.GetTransform()});
        queue.PlayNext();
        // Long enough for the turn, which is finished by 0.95 seconds.
        RunSeconds(1.0);
        Add(Kind::ZombieDeath, {.damageType = DamageType::Basic});
        queue.PlayNext();
        Add(Kind::ZombieDeathFinish, {.transform = &transform}, [count = &returned] { ++*count; });
        queue.PlayNext();
        // Covers the wait and the sinking, so the callback comes once in each life.
        RunSeconds(4.1);
    };
    // Two lives let the pools and containers reach their working size before anything is counted.
    life();
    life();

    const int playedBefore = countingView.played;
    const tests::AllocationCounter allocations;
    for (int zombie = 0; zombie < 5; ++zombie) {
        life();
    }
    EXPECT_EQ(0U, allocations.Count());
    // Five lives of five animations make 25, which shows that the measured lives really did play.
    EXPECT_EQ(playedBefore + 5 * 5, countingView.played);
    // Two warm-up lives and five measured ones.
    EXPECT_EQ(7, returned) << "every body reached the bottom";
}

}  // namespace
}  // namespace gravetap::zombies
