// The game's time as the loop sees it: scaled seconds since the start, the current step's length
// and counts of frames and physics steps. Everything that waits or animates reads it from here.
//
// `time` is physics-step time: inside a physics step it is the moment that step ends, in the frame
// phase it is every step run so far plus the part of the frame not yet stepped. It never goes back,
// and 60 frames of 1/60 s end at exactly 1.0 after exactly 50 steps.
#pragma once

#include <cstdint>

namespace gravetap::engine {

struct GameTime {
    static constexpr double FixedDeltaTime = 0.02;
    static constexpr int TargetFrameRate = 60;
    /// Rounding slack when comparing times, far below anything a player or a step could notice.
    static constexpr double TimeTolerance = 1e-9;

    /// Scaled game seconds since the loop started.
    double time = 0.0;
    /// Unscaled seconds since the loop started.
    double unscaledTime = 0.0;
    /// The length of the step being run: the frame's, or FixedDeltaTime inside a physics step.
    float deltaTime = 0.0F;
    /// The frame's unscaled length.
    float unscaledDeltaTime = 0.0F;
    float timeScale = 1.0F;
    std::int64_t frameCount = 0;
    std::int64_t fixedStepCount = 0;
    bool isInFixedStep = false;
};

}  // namespace gravetap::engine
