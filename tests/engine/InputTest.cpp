// Per-frame pointer state: mouse buttons and movement across frames, touch phases, events that
// come between frames (nothing lost), the mouse driven by the first finger, and the pointer
// events passed on to the interface.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "tests/support/LogCapture.h"

namespace gravetap::engine {
namespace {

// Plays both sides of one Input by hand: device events go in through calls such as MouseMoved or
// TouchDown, BeginFrame turns what has arrived into the state of one frame, and EndFrame closes
// that frame. The order carries the meaning, since an event sent after BeginFrame shows only in
// the following frame. Small helpers fold the button flags and the touch list into values that one
// comparison can check. Pointer events take a second path, straight to subscribers, and need no
// frame at all.
struct ButtonFrame {
    bool down;
    bool held;
    bool up;
    friend bool operator==(const ButtonFrame&, const ButtonFrame&) = default;
};

// The braces fill down, held and up in the order ButtonFrame declares them; swapping two of these
// calls would still compile, as all three are bool.
ButtonFrame PrimaryOf(const Input& input) {
    return {input.GetMouseButtonDown(MouseButton::Primary), input.GetMouseButton(MouseButton::Primary),
            input.GetMouseButtonUp(MouseButton::Primary)};
}

// Puts the flags into words for the failure message, such as "down held "; a frame with no flag
// set gives an empty text.
std::string Describe(const ButtonFrame& frame) {
    return std::string(frame.down ? "down " : "") + (frame.held ? "held " : "") + (frame.up ? "up" : "");
}

TEST(Input, MouseButtonGoesDownIsHeldAndGoesUpFrameByFrame) {
    Input input;
    struct Step {
        std::string name;
        std::vector<bool> pressesBeforeFrame;  // button states reported between the frames
        ButtonFrame expected;
    };
    // All rows run on the same Input, so each starts from the state the row before it left and the
    // order can't be changed. The click row ends released, yet reports both edges. The last row
    // starts with the button held: the release and the new press set up and down, and held stays
    // true because the last report was a press.
    const std::vector<Step> steps{
        {"idle", {}, {false, false, false}},
        {"pressed", {true}, {true, true, false}},
        {"still held", {}, {false, true, false}},
        {"repeated report of the same state", {true}, {false, true, false}},
        {"released", {false}, {false, false, true}},
        {"idle again", {}, {false, false, false}},
        {"a click between two frames shows both ends", {true, false}, {true, false, true}},
        {"pressed again", {true}, {true, true, false}},
        {"released and pressed again between frames", {false, true}, {true, true, true}},
    };
    for (const Step& step : steps) {
        for (const bool isDown : step.pressesBeforeFrame) {
            input.MouseButtonChanged(MouseButton::Primary, isDown, {10.0F, 10.0F});
        }
        input.BeginFrame();
        EXPECT_EQ(PrimaryOf(input), step.expected) << step.name << ": got " << Describe(PrimaryOf(input));
        input.EndFrame();
        // EndFrame clears the two edges, so code that runs between frames can't see the same press
        // twice. Held is not checked here, as it lasts until a release.
        EXPECT_FALSE(input.GetMouseButtonDown(MouseButton::Primary)) << step.name << " after the frame";
        EXPECT_FALSE(input.GetMouseButtonUp(MouseButton::Primary)) << step.name << " after the frame";
    }
    // The other buttons are kept apart.
    EXPECT_FALSE(input.GetMouseButton(MouseButton::Secondary));
}

// What a frame reads is fixed at BeginFrame, so two readers in the same frame can't get different
// answers.
TEST(Input, StateHoldsStillDuringTheFrame) {
    Input input;
    input.MouseMoved({100.0F, 100.0F});
    input.BeginFrame();
    input.MouseButtonChanged(MouseButton::Primary, true, {150.0F, 100.0F});  // arrives mid-frame
    EXPECT_FALSE(input.GetMouseButton(MouseButton::Primary));
    EXPECT_EQ(input.MousePosition(), glm::vec2(100.0F, 100.0F));
    input.EndFrame();
    input.BeginFrame();
    // The press that came mid-frame was kept, and it shows up as a fresh down edge together with
    // the position it carried.
    EXPECT_TRUE(input.GetMouseButtonDown(MouseButton::Primary));
    EXPECT_EQ(input.MousePosition(), glm::vec2(150.0F, 100.0F));
}

TEST(Input, MouseDeltaIsTheMovementSinceThePreviousFrame) {
    Input input;
    input.MouseMoved({100.0F, 200.0F});
    input.BeginFrame();
    EXPECT_EQ(input.MouseDelta(), glm::vec2(0.0F));  // the first known position is no movement
    input.EndFrame();

    input.MouseMoved({110.0F, 200.0F});
    input.MouseMoved({130.0F, 190.0F});
    input.BeginFrame();
    // Only the end points count: from (100, 200) at the last frame to (130, 190) now is (30, -10),
    // and the stop at (110, 200) leaves no trace.
    EXPECT_EQ(input.MouseDelta(), glm::vec2(30.0F, -10.0F));
    input.EndFrame();
    EXPECT_EQ(input.MouseDelta(), glm::vec2(0.0F));

    input.BeginFrame();
    EXPECT_EQ(input.MouseDelta(), glm::vec2(0.0F));  // holding still
    input.EndFrame();

    input.MouseScrolled({0.0F, 1.0F});
    input.MouseScrolled({0.0F, 2.0F});
    input.BeginFrame();
    // Scroll reports add up within a frame, 1 + 2 = 3, while for positions the last report wins.
    // The next frame starts again from zero.
    EXPECT_EQ(input.MouseScrollDelta(), glm::vec2(0.0F, 3.0F));
    input.EndFrame();
    input.BeginFrame();
    EXPECT_EQ(input.MouseScrollDelta(), glm::vec2(0.0F));
}

// Keeps the order of Touches(), so the comparisons below check the order of the touches as well as
// their phases.
std::vector<std::string> PhasesOf(const Input& input) {
    std::vector<std::string> phases;
    for (const Touch& touch : input.Touches()) {
        phases.push_back(std::to_string(touch.fingerId) + " " + EnumName(touch.phase));
    }
    return phases;
}

TEST(Input, TouchesGoThroughTheirPhasesAndLeaveAfterEnding) {
    Input input;
    using Phases = std::vector<std::string>;

    input.TouchDown(3, {100.0F, 100.0F});
    input.BeginFrame();
    EXPECT_EQ(PhasesOf(input), (Phases{"3 Began"}));
    input.EndFrame();

    input.TouchMoved(3, {120.0F, 90.0F});
    input.TouchDown(5, {500.0F, 500.0F});
    input.BeginFrame();
    EXPECT_EQ(PhasesOf(input), (Phases{"3 Moved", "5 Began"}));
    ASSERT_NE(input.FindTouch(3), nullptr);
    // Measured from the position in the previous frame: (120, 90) - (100, 100) = (20, -10).
    EXPECT_EQ(input.FindTouch(3)->deltaPosition, glm::vec2(20.0F, -10.0F));
    EXPECT_EQ(input.FindTouch(3)->position, glm::vec2(120.0F, 90.0F));
    input.EndFrame();

    input.TouchUp(3, {125.0F, 90.0F});
    input.BeginFrame();
    // A lifted finger stays in the list for one more frame, so that game code can see the end and
    // where it happened. Finger 5 sent nothing since the last frame and so becomes Stationary.
    EXPECT_EQ(PhasesOf(input), (Phases{"3 Ended", "5 Stationary"}));
    EXPECT_EQ(input.FindTouch(3)->position, glm::vec2(125.0F, 90.0F));
    input.EndFrame();

    input.TouchCanceled(5);
    input.BeginFrame();
    EXPECT_EQ(PhasesOf(input), (Phases{"5 Canceled"}));
    input.EndFrame();

    // The canceled touch had its one frame above; from this frame on it is gone, and looking it up
    // gives null.
    input.BeginFrame();
    EXPECT_TRUE(input.Touches().empty());
    EXPECT_EQ(input.FindTouch(5), nullptr);
}

// A touch has a single phase per frame, so a tap that began and ended between frames is spread
// over two, or its beginning would never be seen. The mouse has separate down and up flags and can
// show both in the first frame.
TEST(Input, ATapBetweenTwoFramesBeginsInOneAndEndsInTheNext) {
    Input input;
    input.TouchDown(0, {300.0F, 400.0F});
    input.TouchUp(0, {300.0F, 400.0F});

    input.BeginFrame();
    EXPECT_EQ(PhasesOf(input), (std::vector<std::string>{"0 Began"}));
    EXPECT_TRUE(input.GetMouseButtonDown(MouseButton::Primary));  // and the simulated mouse clicked
    EXPECT_TRUE(input.GetMouseButtonUp(MouseButton::Primary));
    input.EndFrame();

    input.BeginFrame();
    EXPECT_EQ(PhasesOf(input), (std::vector<std::string>{"0 Ended"}));
    input.EndFrame();
    input.BeginFrame();
    EXPECT_TRUE(input.Touches().empty());
}

TEST(Input, AFingerDownAgainWithoutItsLiftEndsTheOldTouch) {
    Input input;
    input.TouchDown(1, {10.0F, 10.0F});
    // This empty frame takes the first touch past Began, so the second TouchDown meets a touch
    // that is already running.
    input.BeginFrame();
    input.EndFrame();
    input.TouchDown(1, {50.0F, 50.0F});  // its lift was lost
    input.BeginFrame();
    // For this one frame two entries share finger id 1, the old one first. Code that pairs
    // beginnings with ends by id must handle them in list order.
    EXPECT_EQ(PhasesOf(input), (std::vector<std::string>{"1 Ended", "1 Began"}));
    EXPECT_TRUE(input.GetMouseButtonDown(MouseButton::Primary));
}

TEST(Input, TheFirstFingerDrivesTheMouseAndOthersDoNot) {
    Input input;
    input.TouchDown(7, {200.0F, 300.0F});
    input.BeginFrame();
    EXPECT_EQ(PrimaryOf(input), (ButtonFrame{true, true, false}));
    EXPECT_EQ(input.MousePosition(), glm::vec2(200.0F, 300.0F));
    input.EndFrame();

    input.TouchDown(8, {900.0F, 900.0F});  // a second finger
    input.TouchMoved(7, {210.0F, 300.0F});
    input.BeginFrame();
    // Finger 8 came down in this frame, yet there is no new down edge and the position follows
    // finger 7 alone.
    EXPECT_EQ(PrimaryOf(input), (ButtonFrame{false, true, false}));
    EXPECT_EQ(input.MousePosition(), glm::vec2(210.0F, 300.0F));
    EXPECT_EQ(input.MouseDelta(), glm::vec2(10.0F, 0.0F));
    input.EndFrame();

    input.TouchUp(8, {900.0F, 900.0F});
    input.BeginFrame();
    // Lifting the second finger must not release the button, which belongs to the finger that
    // pressed it.
    EXPECT_EQ(PrimaryOf(input), (ButtonFrame{false, true, false}));
    input.EndFrame();

    input.TouchUp(7, {215.0F, 300.0F});
    input.BeginFrame();
    EXPECT_EQ(PrimaryOf(input), (ButtonFrame{false, false, true}));
    // The lift's own position reaches the mouse too, so a release lands where the finger left the
    // screen and not where it was last seen moving.
    EXPECT_EQ(input.MousePosition(), glm::vec2(215.0F, 300.0F));
    input.EndFrame();

    // With the simulation off, a touch leaves the mouse alone: no button goes down, and the
    // position stays where finger 7 left it.
    input.SetSimulateMouseWithTouches(false);
    input.TouchDown(9, {600.0F, 600.0F});
    input.BeginFrame();
    EXPECT_EQ(PrimaryOf(input), (ButtonFrame{false, false, false}));
    EXPECT_EQ(input.MousePosition(), glm::vec2(215.0F, 300.0F));
}

// Turns each event into a short text of action, pointer id and x cut to a whole number, such as
// "Down 2 20". The y coordinate is not recorded.
struct EventLog {
    std::vector<std::string> events;
    void OnEvent(const PointerEvent& event) {
        events.push_back(EnumName(event.action) + " " + std::to_string(event.pointerId) + " " +
                         std::to_string(static_cast<int>(event.screenPosition.x)));
    }
};

TEST(Input, PassesPointerEventsOnAtOnceWithoutTheSimulatedMouse) {
    Input input;
    EventLog log;
    input.PointerEvents().Subscribe<&EventLog::OnEvent>(log);

    input.MouseMoved({10.0F, 0.0F});
    input.MouseButtonChanged(MouseButton::Primary, true, {11.0F, 0.0F});
    input.MouseButtonChanged(MouseButton::Secondary, true, {11.0F, 0.0F});  // not a pointer of the interface
    input.MouseButtonChanged(MouseButton::Primary, false, {12.0F, 0.0F});
    input.MouseScrolled({0.0F, -1.0F});
    input.TouchDown(2, {20.0F, 0.0F});
    input.TouchMoved(2, {21.0F, 0.0F});
    input.TouchUp(2, {22.0F, 0.0F});
    input.TouchDown(3, {30.0F, 0.0F});
    input.TouchCanceled(3);

    // No frame was begun, so these events were passed on by the calls themselves. The mouse has id
    // -1, and a scroll, which brings no position, reports the last known x of 12. Were the
    // simulated mouse passed on as well, every touch would appear a second time under -1.
    EXPECT_EQ(log.events,
              (std::vector<std::string>{"Move -1 10", "Down -1 11", "Up -1 12", "Scroll -1 12", "Down 2 20",
                                        "Move 2 21", "Up 2 22", "Down 3 30", "Cancel 3 30"}));
}

TEST(Input, MoreFingersThanItTracksAreLoggedAndLeftOut) {
    Input input;
    tests::LogCapture capture;
    // The <= sends one finger more than fits: ids 0 to MaxTouches - 1 are tracked, and id
    // MaxTouches is the one left out.
    for (PointerId finger = 0; finger <= static_cast<PointerId>(Input::MaxTouches); ++finger) {
        input.TouchDown(finger, {1.0F, 1.0F});
    }
    input.BeginFrame();
    EXPECT_EQ(input.Touches().size(), Input::MaxTouches);
    EXPECT_EQ(input.FindTouch(static_cast<PointerId>(Input::MaxTouches)), nullptr);
    // One finger too many gives one line; the fingers that fit log nothing.
    EXPECT_EQ(capture.LineCount(), 1);
}

}  // namespace
}  // namespace gravetap::engine
