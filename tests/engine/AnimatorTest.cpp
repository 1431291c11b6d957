// The defenders' animator: events raised at their times exactly once per pass however the frames
// fall, again when the state is entered again, state ends, handlers that change state, crossfades.
#include "engine/animation/Animator.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/loop/GameTime.h"
#include "engine/scene/Scene.h"
#include "tests/support/LogCapture.h"

namespace gravetap::engine {
namespace {

// Event times sit strictly inside the first two states, while Edges and LoopEdges put them exactly
// at zero and at the clip's length, where a range check most easily drops or doubles one. The
// frame numbers expected below are worked out from these times, so changing a length or time here
// changes them too.
constexpr const char* PandaStates = R"({
  "clips": [
    {"name": "MachinegunShot", "length": 1.0, "looping": false},
    {"name": "MachinegunIdle", "length": 2.0, "looping": true}
  ],
  "states": [
    {"name": "PandaMachinegunShot", "clip": "MachinegunShot",
     "events": [{"name": "Shot", "time": 0.35}, {"name": "ShotEnd", "time": 0.8}]},
    {"name": "PandaMachinegunIdle", "clip": "MachinegunIdle", "events": [{"name": "Blink", "time": 0.5}]},
    {"name": "Edges", "clip": "MachinegunShot",
     "events": [{"name": "AtStart", "time": 0.0}, {"name": "AtEnd", "time": 1.0}]},
    {"name": "LoopEdges", "clip": "MachinegunIdle",
     "events": [{"name": "AtStart", "time": 0.0}, {"name": "AtEnd", "time": 2.0}]}
  ]
})";

// Members are initialised in the order they are declared: the clip set and the clock must come
// before the animator built from them, and the reports, the counter and the hook stand before the
// connections whose handlers use them.
class AnimatorTest : public testing::Test {
protected:
    AnimationClipSet states = AnimationClipSet::Read(ConfigReader::FromText(PandaStates, "panda.json"));
    GameTime time;
    Scene scene;
    SceneObject& panda = scene.CreateObject("Panda");
    Animator& animator = panda.AddComponent<Animator>(states, time);
    /// What was reported, as "frame:event" and "frame:end" with the frame counted from 1.
    std::vector<std::string> reports;
    // Counted up by Frames before each step. It stays 0 when something else steps the animator, as
    // in the scene test at the end.
    int frame = 0;
    // Optional hook for a test that wants to act inside an event. OnEvent calls it after writing
    // the report, so the event is on record even if the hook changes the state.
    std::function<void(const AnimationEvent&)> onEvent;
    Connection eventConnection = animator.EventRaised().Connect<&AnimatorTest::OnEvent>(*this);
    Connection endConnection = animator.StateEnded().Connect<&AnimatorTest::OnEnd>(*this);

    // The state handed over must be the very object the animator calls current at that moment. The
    // check stands before the hook, which may switch the state.
    void OnEvent(const AnimatorState& state, const AnimationEvent& event) {
        EXPECT_EQ(&state, animator.CurrentState());
        reports.push_back(fmt::format("{}:{}", frame, event.name));
        if (onEvent) {
            onEvent(event);
        }
    }
    void OnEnd(const AnimatorState& state) { reports.push_back(fmt::format("{}:end {}", frame, state.name)); }

    void Frames(const std::vector<float>& lengths) {
        for (const float length : lengths) {
            ++frame;
            animator.Advance(length);
        }
    }
};

// One animator serves all cases, and some leave it in mid-state: the second stops at 0.45 s. Each
// case therefore also relies on Play rewinding a state that is already current.
TEST_F(AnimatorTest, ShotEventsComeAtTheirTimesOnceHoweverTheFramesFall) {
    struct Case {
        const char* name;
        std::vector<float> frames;
        std::vector<std::string> reports;
    };
    // Steps of 0.125 s are exact in binary: the third reaches 0.375 and passes 0.35, the seventh
    // reaches 0.875 and passes 0.8, the eighth reaches 1.0 and ends the state, and the ninth must
    // add nothing. In the second case the event is due when the time equals 0.35, and the next
    // frame, starting from there, must not raise it again.
    const std::vector<Case> cases{
        {"small frames", {0.125F, 0.125F, 0.125F, 0.125F, 0.125F, 0.125F, 0.125F, 0.125F, 0.125F},
         {"3:Shot", "7:ShotEnd", "8:end PandaMachinegunShot"}},
        {"a frame landing on the shot", {0.35F, 0.1F}, {"1:Shot"}},
        {"one frame over both events", {0.25F, 0.625F, 0.5F},
         {"2:Shot", "2:ShotEnd", "3:end PandaMachinegunShot"}},
        {"one frame over everything", {5.0F, 1.0F}, {"1:Shot", "1:ShotEnd", "1:end PandaMachinegunShot"}},
        {"frames of nothing", {0.0F, 0.0F, 0.25F}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reports.clear();
        frame = 0;
        animator.Play("PandaMachinegunShot");
        Frames(c.frames);
        EXPECT_EQ(reports, c.reports);
    }
}

TEST_F(AnimatorTest, EventsAtTheStartAndAtTheEndOfAClipAreRaised) {
    animator.Play("Edges");
    // A frame of no length is enough to raise the event at 0.0, and the second frame must not
    // repeat it. The third lands on 1.0, where the event comes before the end of the state.
    Frames({0.0F, 0.5F, 0.5F});
    EXPECT_EQ(reports, (std::vector<std::string>{"1:AtStart", "3:AtEnd", "3:end Edges"}));
}

// The first replay interrupts the state at 0.5 s, after its shot; the second follows a state that
// has ended. Both start from zero: frame 2 runs 0 to 0.5 and shoots again, and frame 3 runs on to
// 1.0.
TEST_F(AnimatorTest, EnteringTheStateAgainRaisesItsEventsAgain) {
    animator.Play("PandaMachinegunShot");
    Frames({0.5F});
    animator.Play("PandaMachinegunShot");
    Frames({0.5F, 0.5F});
    animator.Play("PandaMachinegunShot");
    Frames({2.0F});
    EXPECT_EQ(reports, (std::vector<std::string>{"1:Shot", "2:Shot", "3:ShotEnd", "3:end PandaMachinegunShot",
                                                 "4:Shot", "4:ShotEnd", "4:end PandaMachinegunShot"}));
}

TEST_F(AnimatorTest, ALoopingStateRaisesItsEventsOncePerPassAndNeverEnds) {
    animator.Play("PandaMachinegunIdle");
    // Blink at 0.5 of a 2 s loop: passes reach it at 0.5, 2.5, 4.5, 6.5 and 8.5 s.
    Frames({0.25F, 4.5F, 1.0F, 3.0F});
    // The frames end at 0.25, 4.75, 5.75 and 8.75 s. The second covers three blinks, the third
    // none and the fourth two; four whole passes of 2 s leave 0.75 s on the clock.
    EXPECT_EQ(reports, (std::vector<std::string>{"2:Blink", "2:Blink", "2:Blink", "4:Blink", "4:Blink"}));
    EXPECT_TRUE(animator.IsPlaying());
    EXPECT_FLOAT_EQ(animator.Time(), 0.75F);
}

TEST_F(AnimatorTest, AtTheSeamOfALoopTheEndEventComesBeforeTheStartOfTheNextPass) {
    animator.Play("LoopEdges");
    // The second frame stops exactly on the seam at 2.0 s and raises both events there, so the
    // third, which starts on it, has to stay silent. The fourth runs from 2.5 to 5.5 s and crosses
    // only the seam at 4.0.
    Frames({0.5F, 1.5F, 0.5F, 3.0F});
    EXPECT_EQ(reports, (std::vector<std::string>{"1:AtStart", "2:AtEnd", "2:AtStart", "4:AtEnd", "4:AtStart"}));
}

// Left alone, a 5 s frame would report the shot, its end and the end of the state. Calling Play
// inside the first handler must drop the other two, and the new state gets nothing of the frame's
// remaining time, so it still stands at 0.
TEST_F(AnimatorTest, AHandlerThatPlaysAnotherStateCutsTheRestOfTheOldOne) {
    onEvent = [this](const AnimationEvent& event) {
        if (event.name == "Shot") {
            animator.Play("PandaMachinegunIdle");
        }
    };
    animator.Play("PandaMachinegunShot");
    Frames({5.0F});
    EXPECT_EQ(reports, std::vector<std::string>{"1:Shot"});
    EXPECT_EQ(animator.CurrentState()->name, "PandaMachinegunIdle");
    EXPECT_FLOAT_EQ(animator.Time(), 0.0F);

    onEvent = nullptr;
    Frames({0.5F});
    EXPECT_EQ(reports, (std::vector<std::string>{"1:Shot", "2:Blink"}));
}

TEST_F(AnimatorTest, AHandlerOfTheEndMayReturnToIdle) {
    // A second listener beside the fixture's own. The order of the two does not matter to the
    // reports, because OnEnd writes the name of the state it is handed, not of the current one.
    struct BackToIdle {
        Animator& animator;
        void OnEnd(const AnimatorState& state) {
            static_cast<void>(state);
            animator.Play("PandaMachinegunIdle");
        }
    } backToIdle{animator};
    const Connection connection = animator.StateEnded().Connect<&BackToIdle::OnEnd>(backToIdle);

    animator.Play("PandaMachinegunShot");
    // The state ends at 1.0 s and the other 0.5 s of the frame is dropped. Spent on the idle state
    // it would bring the blink in frame 1 rather than frame 2.
    Frames({1.5F, 0.5F});
    EXPECT_EQ(reports, (std::vector<std::string>{"1:Shot", "1:ShotEnd", "1:end PandaMachinegunShot", "2:Blink"}));
}

TEST_F(AnimatorTest, CrossFadeBlendsFromTheOldStateWhichStaysSilent) {
    animator.Play("PandaMachinegunShot");
    Frames({0.25F});
    // The old state is left at 0.25 s, just before its shot at 0.35. The new one is current at
    // once, though its weight starts at 0.
    ASSERT_TRUE(animator.CrossFade("PandaMachinegunIdle", 0.5F));
    EXPECT_EQ(animator.CurrentState()->name, "PandaMachinegunIdle");
    EXPECT_EQ(animator.CurrentClip()->name, "MachinegunIdle");
    EXPECT_EQ(animator.FadingClip()->name, "MachinegunShot");
    EXPECT_FLOAT_EQ(animator.FadingTime(), 0.25F);
    EXPECT_FLOAT_EQ(animator.BlendWeight(), 0.0F);

    // The old state passes its shot moment while fading out: no shot from a state that left.
    Frames({0.25F});
    // A quarter second of a half second fade gives a weight of 0.5, while the old clip has moved
    // on from 0.25 to 0.5 s.
    EXPECT_FLOAT_EQ(animator.BlendWeight(), 0.5F);
    EXPECT_FLOAT_EQ(animator.FadingTime(), 0.5F);
    Frames({0.25F});
    EXPECT_FALSE(animator.IsCrossfading());
    EXPECT_FLOAT_EQ(animator.BlendWeight(), 1.0F);
    // The new state runs from the start of the fade, not from its end, so its blink at 0.5 s falls
    // in the second frame after the call.
    EXPECT_EQ(reports, std::vector<std::string>{"3:Blink"});
}

TEST_F(AnimatorTest, AnUnknownStateIsLoggedAndChangesNothing) {
    animator.Play("PandaMachinegunShot");
    const tests::LogCapture log;
    EXPECT_FALSE(animator.Play("PandaMinigunShot"));
    EXPECT_FALSE(animator.CrossFade("MachinegunShot", 0.2F));  // a clip's name is not a state's
    // The prefix is the name of the scene object that carries the animator.
    EXPECT_THAT(log.Text(), testing::HasSubstr("Panda: no animator state named \"PandaMinigunShot\""));
    EXPECT_EQ(animator.CurrentState()->name, "PandaMachinegunShot");
    EXPECT_FALSE(animator.IsCrossfading());
}

TEST_F(AnimatorTest, StopLeavesNoStateAndRaisesNothing) {
    animator.Play("PandaMachinegunShot");
    animator.Stop();
    // Twice the clip's length, so a state still running would have reported both events and its
    // end.
    Frames({2.0F});
    EXPECT_EQ(animator.CurrentState(), nullptr);
    EXPECT_TRUE(reports.empty());
}

TEST_F(AnimatorTest, SpeedMovesTheEventsInGameTime) {
    animator.SetSpeed(2.0F);
    animator.Play("PandaMachinegunShot");
    // At double speed the frames end at 0.25, 0.5 and 1.0 s of the clip.
    Frames({0.125F, 0.125F, 0.25F});
    EXPECT_EQ(reports, (std::vector<std::string>{"2:Shot", "3:ShotEnd", "3:end PandaMachinegunShot"}));
}

TEST_F(AnimatorTest, TheSceneStepsItByTheFramesGameTime) {
    animator.Play("PandaMachinegunShot");
    scene.RunStarts();
    // The animator received this clock when it was created, so it has to read the value at each
    // update. Two updates of 0.5 s pass the shot in the first, and its end and the state's end in
    // the second.
    time.deltaTime = 0.5F;
    scene.RunUpdate();
    scene.RunUpdate();
    EXPECT_EQ(reports, (std::vector<std::string>{"0:Shot", "0:ShotEnd", "0:end PandaMachinegunShot"}));
}

}  // namespace
}  // namespace gravetap::engine
