// A defender's queue on a real scene, loop and tween engine: the attack's turn then shot, shot ends
// handing over to what waits, and the log banners naming the defender.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <string>
#include <vector>

#include "game/zombies/CharacterAnimationQueue.h"
#include "tests/support/LogCapture.h"
#include "tests/zombies/AnimationTestRig.h"

namespace gravetap::zombies {
namespace {

using shared::Character;

// Drives a defender's queue with steps from the real pool and records in a view which animations
// it plays. A step is added first and waits; PlayNext makes it current and gives the replaced one
// back to the pool. The queue then moves on through a turn's completion callback or through an
// animation end reported to OnAnimationCallback.
class CharacterAnimationQueueTest : public rig::AnimationRig {
protected:
    // The queue needs a view to play on before PlayNext, and the character for its log banners.
    CharacterAnimationQueueTest() { queue.UpdateInfo(view, Character::Kitty); }

    // The returned step is only lent: once the queue replaces or drops it, the pool may hand it
    // out again.
    AnimationObject& Add(CharacterAnimation animation) {
        AnimationObject& step = pool.GetCharacterAnimation(animation);
        queue.Add(step);
        return step;
    }

    rig::RecordingCharacterView view;
    CharacterAnimationQueue queue{pool};
};

TEST_F(CharacterAnimationQueueTest, AnAttackTurnsToTheTargetThenPlaysTheShot) {
    Add(CharacterAnimation::KittyUziIdle);
    // Makes the idle current, so the Clear below leaves it playing and only the turn replaces it.
    queue.PlayNext();

    // What a defender does when its cooldown has run out.
    queue.Clear();
    // The callback links the two steps: when the turn completes, it calls PlayNext and the shot
    // starts.
    queue.Add(
        pool.GetCharacterAnimation(CharacterAnimation::RotateToTarget,
                                   {.transform = &body.GetTransform(), .targetPoint = {-4.0F, 0.0F, 0.0F}},
                                   [q = &queue] { q->PlayNext(); }));
    Add(CharacterAnimation::KittyUziShot);
    queue.PlayNext();

    EXPECT_EQ((std::vector<CharacterAnimation>{CharacterAnimation::KittyUziIdle}), view.played)
        << "the turn plays no animation";
    RunSeconds(0.05);
    EXPECT_EQ(1U, view.played.size()) << "the shot waits for the turn";
    // Seven frames have now run, one more than the turn needs.
    RunSeconds(0.07);
    EXPECT_EQ(CharacterAnimation::KittyUziShot, view.played.back());
    EXPECT_NEAR(-1.0F, body.GetTransform().Forward().x, 1e-3F);
    ASSERT_NE(nullptr, queue.CurrentStep());
    EXPECT_EQ(CharacterAnimation::KittyUziShot, queue.CurrentStep()->CharacterAnim);
    EXPECT_EQ(0, queue.GetCount());
    EXPECT_EQ(1U, stepPool.ActiveCount()) << "the idle and the turn went back to the pool";
}

TEST_F(CharacterAnimationQueueTest, AFinishedShotHandsOverToTheWaitingStepAndOtherAnimationsDoNot) {
    struct Case {
        const char* name;
        CharacterAnimation playing;
        AnimationCallbackValue reported;
        bool playsNext;
    };
    const std::vector<Case> cases{
        {"a defender's shot", CharacterAnimation::PigBatShot, CharacterAnimation::PigBatShot, true},
        {"the tank's shot stays", CharacterAnimation::TankShot, CharacterAnimation::TankShot, false},
        {"an idle stays", CharacterAnimation::PigBatIdle, CharacterAnimation::PigBatIdle, false},
        {"another animation's end", CharacterAnimation::PigBatShot, CharacterAnimation::PigBatIdle, false},
        {"a zombie animation's end", CharacterAnimation::PigBatShot, ZombieAnimation::Hit, false},
    };
    // The next step plays only if the reported animation is the current one and its step has
    // AutoPlayNext. TankShot meets the first condition but not the second.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Gives back the steps of the case before, so counts start from zero.
        queue.Reset();
        view.played.clear();
        Add(c.playing);
        queue.PlayNext();
        Add(CharacterAnimation::PigBatIdle);

        queue.OnAnimationCallback(c.reported);

        EXPECT_EQ(c.playsNext ? 2U : 1U, view.played.size());
        EXPECT_EQ(c.playsNext ? 0 : 1, queue.GetCount());
    }
}

TEST_F(CharacterAnimationQueueTest, DebugLogNamesTheDefender) {
    // Replaces the fixture's Kitty, so the banner must follow the latest UpdateInfo.
    queue.UpdateInfo(view, Character::Panda);
    // Added but not played, which is why the log lists it as waiting.
    Add(CharacterAnimation::PandaMinigunShot);
    const tests::LogCapture log;

    queue.DebugLog();

    EXPECT_NE(std::string::npos, log.Text().find("===== Panda DebugLog START ====="));
    EXPECT_NE(std::string::npos, log.Text().find("waiting: zombie Unknown, character PandaMinigunShot"));
    EXPECT_NE(std::string::npos, log.Text().find("===== Panda DebugLog END ====="));
}

}  // namespace
}  // namespace gravetap::zombies
