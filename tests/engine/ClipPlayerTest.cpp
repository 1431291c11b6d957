// The zombies' clip player: clips by name, ends reported once for clips that do not loop and never
// for looping ones, speed, crossfade bookkeeping, and stepping by the frame's game time.
#include "engine/animation/ClipPlayer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/loop/GameTime.h"
#include "engine/scene/Scene.h"
#include "tests/support/LogCapture.h"

namespace gravetap::engine {
namespace {

// The states are empty because the player works on clips alone. Lengths matter to the sums below:
// 1 s for the loop, 0.5 and 2 s for the other two.
constexpr const char* ZombieClips = R"({
  "clips": [
    {"name": "Walk1", "length": 1.0, "looping": true},
    {"name": "Hit", "length": 0.5, "looping": false},
    {"name": "Death", "length": 2.0, "looping": false}
  ],
  "states": []
})";

// The clip set and the clock are declared before the player that is built from them, and the list
// of ends before the connection whose handler fills it.
class ClipPlayerTest : public testing::Test {
protected:
    AnimationClipSet clips = AnimationClipSet::Read(ConfigReader::FromText(ZombieClips, "zombie.json"));
    GameTime time;
    Scene scene;
    SceneObject& zombie = scene.CreateObject("Zombie");
    ClipPlayer& player = zombie.AddComponent<ClipPlayer>(clips, time);
    std::vector<std::string> ended;
    Connection endedConnection = player.ClipEnded().Connect<&ClipPlayerTest::OnClipEnded>(*this);

    void OnClipEnded(const AnimationClip& clip) { ended.push_back(clip.name); }

    // Takes whole steps until the time is covered, so it may overshoot by part of a step. The
    // small margin keeps rounding in the sum from adding one step too many.
    void AdvanceInSteps(float seconds, float step) {
        for (float done = 0.0F; done < seconds - 1e-6F; done += step) {
            player.Advance(step);
        }
    }
};

TEST_F(ClipPlayerTest, AClipThatDoesNotLoopReportsItsEndOnceAndHoldsItsLastPose) {
    ASSERT_TRUE(player.Play("Hit"));
    player.Advance(0.2F);
    player.Advance(0.2F);
    EXPECT_TRUE(ended.empty());
    EXPECT_TRUE(player.IsPlaying());
    // Two steps make 0.4 of 0.5 s.
    EXPECT_NEAR(player.NormalizedTime(), 0.8F, 1e-6F);

    player.Advance(0.2F);
    EXPECT_EQ(ended, std::vector<std::string>{"Hit"});
    player.Advance(0.2F);
    player.Advance(5.0F);
    EXPECT_EQ(ended, std::vector<std::string>{"Hit"});

    EXPECT_FALSE(player.IsPlaying());
    // A clip that has ended stays current, with its time held at its length, although IsPlaying is
    // now false. Code that wants to know whether something still moves has to ask IsPlaying.
    ASSERT_NE(player.CurrentClip(), nullptr);
    EXPECT_EQ(player.CurrentClip()->name, "Hit");
    EXPECT_FLOAT_EQ(player.Time(), 0.5F);
    EXPECT_FLOAT_EQ(player.NormalizedTime(), 1.0F);
}

TEST_F(ClipPlayerTest, OneLongFrameStillReportsTheEndOnce) {
    player.Play("Death");
    // Thirty times the clip's length in one step, and still a single end.
    player.Advance(60.0F);
    EXPECT_EQ(ended, std::vector<std::string>{"Death"});
}

TEST_F(ClipPlayerTest, ALoopingClipNeverEndsAndWrapsItsTime) {
    player.Play("Walk1");
    AdvanceInSteps(10.0F, 0.3F);  // 34 frames of 0.3 s: 10.2 s
    player.Advance(25.45F);       // many passes in one frame
    EXPECT_TRUE(ended.empty());
    EXPECT_TRUE(player.IsPlaying());
    // 10.2 + 25.45 = 35.65 s, which leaves 0.65 s of a 1 s loop. The tolerance allows for the
    // rounding gathered over the many small steps.
    EXPECT_NEAR(player.Time(), 0.65F, 1e-3F);
    EXPECT_LT(player.NormalizedTime(), 1.0F);
}

TEST_F(ClipPlayerTest, PlayingAClipAgainRestartsItAndItsEnd) {
    player.Play("Hit");
    player.Advance(0.4F);
    player.Play("Hit");
    EXPECT_FLOAT_EQ(player.Time(), 0.0F);
    // Together with the first 0.4 s this would pass the end at 0.5, so the empty list shows that
    // the restart went back to zero.
    player.Advance(0.4F);
    EXPECT_TRUE(ended.empty());
    player.Advance(0.1F);
    // The clip has just ended here. Playing it again must also arm its end again, which the next
    // half second reaches exactly.
    player.Play("Hit");
    player.Advance(0.5F);
    EXPECT_EQ(ended, (std::vector<std::string>{"Hit", "Hit"}));
}

TEST_F(ClipPlayerTest, SpeedScalesTheGameTime) {
    struct Case {
        float speed;
        float secondsToEnd;  // of game time until the 0.5 s clip ends; 0: never
    };
    // Negative speeds count as 0, so a clip never runs backwards. At speed 2 the 0.5 s clip ends
    // after 0.25 s of game time, at speed 0.5 after 1 s.
    for (const Case c : {Case{1.0F, 0.5F}, Case{2.0F, 0.25F}, Case{0.5F, 1.0F}, Case{0.0F, 0.0F}, Case{-1.0F, 0.0F}}) {
        SCOPED_TRACE(c.speed);
        ended.clear();
        player.SetSpeed(c.speed);
        player.Play("Hit");
        if (c.secondsToEnd > 0.0F) {
            player.Advance(c.secondsToEnd * 0.9F);
            EXPECT_TRUE(ended.empty());
            // The last tenth gets a little extra, so that rounding in the two parts cannot leave
            // the clip just short of its end.
            player.Advance(c.secondsToEnd * 0.1F + 1e-4F);
            EXPECT_EQ(ended.size(), 1U);
        } else {
            player.Advance(100.0F);
            EXPECT_TRUE(ended.empty());
            EXPECT_FLOAT_EQ(player.Time(), 0.0F);
        }
    }
    player.SetSpeed(-3.0F);
    EXPECT_FLOAT_EQ(player.Speed(), 0.0F);
}

TEST_F(ClipPlayerTest, AHandlerOfTheEndMayPlayTheNextClip) {
    // Listens beside the fixture's handler and calls Play while the player is still inside
    // Advance, so the player must cope with its current clip changing during the signal.
    struct Chain {
        ClipPlayer& player;
        void OnEnded(const AnimationClip& clip) {
            if (clip.name == "Hit") {
                player.Play("Walk1");
            }
        }
    } chain{player};
    const Connection chained = player.ClipEnded().Connect<&Chain::OnEnded>(chain);

    player.Play("Hit");
    // Runs 0.3 s past the end of the clip.
    player.Advance(0.8F);
    EXPECT_EQ(ended, std::vector<std::string>{"Hit"});
    ASSERT_NE(player.CurrentClip(), nullptr);
    EXPECT_EQ(player.CurrentClip()->name, "Walk1");
    // The next clip starts at its beginning; the rest of that frame is not spent on it.
    EXPECT_FLOAT_EQ(player.Time(), 0.0F);
    player.Advance(0.25F);
    EXPECT_FLOAT_EQ(player.Time(), 0.25F);
}

TEST_F(ClipPlayerTest, AnUnknownClipIsLoggedAndChangesNothing) {
    player.Play("Walk1");
    player.Advance(0.25F);
    const tests::LogCapture log;
    EXPECT_FALSE(player.Play("Walk9"));
    EXPECT_THAT(log.Text(), testing::HasSubstr("Zombie: no animation clip named \"Walk9\""));
    // The failed call must not rewind the running clip either, hence the 0.25 s played before it.
    EXPECT_EQ(player.CurrentClip()->name, "Walk1");
    EXPECT_FLOAT_EQ(player.Time(), 0.25F);
}

TEST_F(ClipPlayerTest, CrossfadeKeepsTheOldClipRunningUntilTheFadeIsOver) {
    player.Play("Walk1");
    player.Advance(0.3F);
    player.Play("Hit", 0.2F);
    EXPECT_EQ(player.CurrentClip()->name, "Hit");
    // Stops the test here if there is no fade, since the next line follows the pointer to the
    // fading clip.
    ASSERT_TRUE(player.IsCrossfading());
    EXPECT_EQ(player.FadingClip()->name, "Walk1");
    EXPECT_FLOAT_EQ(player.FadingTime(), 0.3F);
    EXPECT_FLOAT_EQ(player.BlendWeight(), 0.0F);

    // Both clips move: the old one from 0.3 to 0.4 s, the new one from 0 to 0.1 s. The weight is
    // the share of the fade that is over, 0.1 / 0.2 = 0.5.
    player.Advance(0.1F);
    EXPECT_NEAR(player.BlendWeight(), 0.5F, 1e-6F);
    EXPECT_NEAR(player.FadingTime(), 0.4F, 1e-6F);
    EXPECT_NEAR(player.Time(), 0.1F, 1e-6F);

    player.Advance(0.1F);
    EXPECT_FALSE(player.IsCrossfading());
    // Once the fade is over the old clip is let go, so the pointer is null and callers must check
    // before using it.
    EXPECT_EQ(player.FadingClip(), nullptr);
    EXPECT_FLOAT_EQ(player.BlendWeight(), 1.0F);
}

TEST_F(ClipPlayerTest, CrossfadeCutsWhenThereIsNothingToFadeFromOrNoTime) {
    // Nothing was playing yet, so the fade time is ignored. The next two calls do have a clip to
    // leave, but a zero or negative time means a plain cut.
    player.Play("Walk1", 0.5F);
    EXPECT_FALSE(player.IsCrossfading());
    player.Play("Hit", 0.0F);
    EXPECT_FALSE(player.IsCrossfading());
    player.Play("Death", -1.0F);
    EXPECT_FALSE(player.IsCrossfading());
}

TEST_F(ClipPlayerTest, AClipFadingOutReportsNoEnd) {
    player.Play("Hit");
    player.Advance(0.4F);
    player.Play("Death", 0.5F);
    // The old clip goes from 0.4 to 0.7 s and passes 0.5, while the fade, 0.3 of 0.5 s done, is
    // still running.
    player.Advance(0.3F);  // Hit passes its end while it fades
    EXPECT_TRUE(ended.empty());
    EXPECT_TRUE(player.IsCrossfading());
    // Only the clip playing now fades: a third clip drops the one already fading.
    player.Play("Walk1", 0.5F);
    EXPECT_EQ(player.FadingClip()->name, "Death");
}

TEST_F(ClipPlayerTest, StopLeavesNothingPlayingAndReportsNoEnd) {
    player.Play("Hit", 0.0F);
    player.Play("Death", 0.3F);
    // Called in the middle of a fade, so both clips have to go. The 3 s that follow would carry
    // either of them past its end.
    player.Stop();
    player.Advance(3.0F);
    EXPECT_EQ(player.CurrentClip(), nullptr);
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_FALSE(player.IsCrossfading());
    EXPECT_TRUE(ended.empty());
}

TEST_F(ClipPlayerTest, TheSceneStepsItByTheFramesGameTimeWhileItsObjectIsActive) {
    player.Play("Hit");
    scene.RunStarts();
    // The player was given this clock when it was created and reads it at each update. The
    // object's start has to run first, as in a real scene.
    time.deltaTime = 0.2F;
    scene.RunUpdate();
    EXPECT_FLOAT_EQ(player.Time(), 0.2F);

    // An inactive object is not updated, so its clip freezes although the clock still says 0.2 s.
    zombie.SetActive(false);
    scene.RunUpdate();
    EXPECT_FLOAT_EQ(player.Time(), 0.2F);

    zombie.SetActive(true);
    time.deltaTime = 0.0F;  // a paused game
    scene.RunUpdate();
    EXPECT_FLOAT_EQ(player.Time(), 0.2F);

    // 0.2 + 0.3 reaches the end at 0.5 s only if the inactive and the paused update added nothing
    // and lost nothing.
    time.deltaTime = 0.3F;
    scene.RunUpdate();
    EXPECT_EQ(ended, std::vector<std::string>{"Hit"});
}

}  // namespace
}  // namespace gravetap::engine
