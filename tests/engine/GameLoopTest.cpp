// The loop: physics steps counted over simulated seconds for several frame rates and time scales,
// a stalled frame capped, the order of scene calls and systems, and a clock that never goes back.
#include "engine/loop/GameLoop.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Scene.h"

namespace gravetap::engine {
namespace {

using Calls = std::vector<std::string>;

TEST(GameLoop, CountsPhysicsStepsOverSimulatedTime) {
    struct Case {
        const char* name;
        double frameLength;
        int frames;
        float timeScale;
        std::int64_t steps;
        double time;
    };
    const Case cases[] = {
        {"60 frames of 1/60 s", 1.0 / 60.0, 60, 1.0F, 50, 1.0},
        {"30 frames of 1/30 s", 1.0 / 30.0, 30, 1.0F, 50, 1.0},
        {"144 frames of 1/144 s", 1.0 / 144.0, 144, 1.0F, 50, 1.0},
        {"100 frames of 0.01 s", 0.01, 100, 1.0F, 50, 1.0},
        {"an hour at 60 frames per second", 1.0 / 60.0, 216000, 1.0F, 180000, 3600.0},
        {"half speed", 1.0 / 60.0, 60, 0.5F, 25, 0.5},
        {"paused by a zero time scale", 1.0 / 60.0, 60, 0.0F, 0, 0.0},
        {"one stalled frame runs at most 8 steps", 1.0, 1, 1.0F, 8, 0.16},
        {"negative frame lengths count as nothing", -0.5, 10, 1.0F, 0, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene scene;
        GameLoop loop(scene);
        loop.SetTimeScale(c.timeScale);
        for (int frame = 0; frame < c.frames; ++frame) {
            loop.RunFrame(c.frameLength);
        }
        const GameTime& time = loop.Time();
        EXPECT_EQ(c.steps, time.fixedStepCount);
        EXPECT_EQ(c.frames, time.frameCount);
        // Exactly: waits compare against these sums, and a hair short would cost a whole frame.
        EXPECT_EQ(c.time, time.time);
        // Unscaled time is a plain sum of frame lengths; an hour of them drifts by nanoseconds.
        EXPECT_NEAR(c.frameLength > 0.0 ? c.frameLength * c.frames : 0.0, time.unscaledTime, 1e-6);
    }
}

// Writes what the loop calls and the time it shows then.
class Probe : public Component, public IFixedStepSystem, public IFrameSystem {
public:
    Probe(Calls& calls, std::vector<double>& times, std::string label)
        : _calls(calls), _times(times), _label(std::move(label)) {
        ReceiveUpdate(true);
        ReceiveFixedUpdate(true);
        ReceiveLateUpdate(true);
    }
    void Start() override { Note("Start", GetLoopTime()); }
    void FixedUpdate() override { Note("FixedUpdate", GetLoopTime()); }
    void Update() override { Note("Update", GetLoopTime()); }
    void LateUpdate() override { Note("LateUpdate", GetLoopTime()); }
    void FixedStep(const GameTime& time) override {
        EXPECT_TRUE(time.isInFixedStep);
        EXPECT_FLOAT_EQ(0.02F, time.deltaTime);
        Note("FixedStep", time);
    }
    void FrameStep(const GameTime& time) override {
        EXPECT_FALSE(time.isInFixedStep);
        Note("FrameStep", time);
    }
    const GameTime* loopTime = nullptr;

private:
    [[nodiscard]] const GameTime& GetLoopTime() const { return *loopTime; }
    void Note(const char* what, const GameTime& time) {
        _calls.push_back(_label + "." + what);
        _times.push_back(time.time);
    }

    Calls& _calls;
    std::vector<double>& _times;
    std::string _label;
};

class GameLoopOrder : public testing::Test {
protected:
    Calls calls;
    std::vector<double> times;
    Scene scene;
    GameLoop loop{scene};
    Probe& scenery = Attach(scene.CreateObject("scenery").AddComponent<Probe>(calls, times, "scene"));
    Probe physics{calls, times, "physics"};
    Probe constraints{calls, times, "constraints"};
    Probe tweens{calls, times, "tweens"};

    Probe& Attach(Probe& probe) {
        probe.loopTime = &loop.Time();
        return probe;
    }
    void SetUp() override {
        loop.AddFixedStepSystem(physics);
        loop.AddFixedStepSystem(constraints);
        loop.AddFrameSystem(tweens);
    }
};

TEST_F(GameLoopOrder, StepsSystemsAfterTheScenesFixedUpdateAndBeforeItsUpdate) {
    // 0.045 s: two steps this frame, the 5 ms left over waits for the next one.
    loop.RunFrame(0.045);
    EXPECT_EQ((Calls{"scene.Start", "scene.FixedUpdate", "physics.FixedStep", "constraints.FixedStep",
                     "scene.FixedUpdate", "physics.FixedStep", "constraints.FixedStep", "tweens.FrameStep",
                     "scene.Update", "scene.LateUpdate"}),
              calls);
    // Inside a step the clock reads the moment that step ends; in the frame, the whole frame.
    const std::vector<double> expected{0.0, 0.02, 0.02, 0.02, 0.04, 0.04, 0.04, 0.045, 0.045, 0.045};
    ASSERT_EQ(expected.size(), times.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(expected[i], times[i], 1e-12) << calls[i];
    }
    EXPECT_FLOAT_EQ(0.045F, loop.Time().deltaTime);
    EXPECT_FLOAT_EQ(0.045F, loop.Time().unscaledDeltaTime);
}

TEST_F(GameLoopOrder, TheClockNeverGoesBackAndAddsUpToTheScaledTime) {
    double scaledTotal = 0.0;
    for (int frame = 0; frame < 500; ++frame) {
        const double length = 0.004 + 0.001 * (frame % 37);
        const float scale = frame < 250 ? 1.0F : 1.5F;
        loop.SetTimeScale(scale);
        loop.RunFrame(length);
        scaledTotal += length * static_cast<double>(scale);
    }
    for (std::size_t i = 1; i < times.size(); ++i) {
        ASSERT_GE(times[i], times[i - 1]) << "at " << calls[i];
    }
    EXPECT_NEAR(scaledTotal, loop.Time().time, 1e-9);
    EXPECT_EQ(static_cast<std::int64_t>((scaledTotal + 1e-9) / 0.02), loop.Time().fixedStepCount);
}

}  // namespace
}  // namespace gravetap::engine
