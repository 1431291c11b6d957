// One frame of the loop. Scaled time is consumed by physics steps of exactly FixedDeltaTime; the
// remainder waits in the accumulator for the next frame, so frame length never changes the steps.
#include "engine/loop/GameLoop.h"

#include <cmath>

namespace gravetap::engine {

void GameLoop::RunFrame(double unscaledSeconds) {
    const double frameLength = unscaledSeconds > 0.0 ? unscaledSeconds : 0.0;  // also drops NaN
    _time.unscaledTime += frameLength;
    _time.unscaledDeltaTime = static_cast<float>(frameLength);
    const double scaledLength = frameLength * static_cast<double>(_time.timeScale > 0.0F ? _time.timeScale : 0.0F);
    const double frameStartTime = _time.time;

    _scene.RunStarts();

    _accumulator += scaledLength;
    int steps = 0;
    // The tolerance keeps a sum like 3 × (1/60) from falling a hair short of a step.
    while (_accumulator >= GameTime::FixedDeltaTime - GameTime::TimeTolerance && steps < MaxFixedStepsPerFrame) {
        _accumulator -= GameTime::FixedDeltaTime;
        _time.isInFixedStep = true;
        _time.deltaTime = static_cast<float>(GameTime::FixedDeltaTime);
        _time.time = static_cast<double>(_time.fixedStepCount + 1) * GameTime::FixedDeltaTime;
        _scene.RunFixedUpdate();
        for (IFixedStepSystem* system : _fixedStepSystems) {
            system->FixedStep(_time);
        }
        ++_time.fixedStepCount;
        ++steps;
    }
    _time.isInFixedStep = false;
    if (steps == MaxFixedStepsPerFrame) {
        // A stall: the time it could not step is dropped rather than owed, or the game would
        // never catch up again.
        _accumulator = 0.0;
    }
    if (std::abs(_accumulator) <= GameTime::TimeTolerance) {
        _accumulator = 0.0;
    }
    // Counting steps instead of summing them keeps the clock free of drift.
    _time.time = static_cast<double>(_time.fixedStepCount) * GameTime::FixedDeltaTime + _accumulator;
    _time.deltaTime = static_cast<float>(_time.time - frameStartTime);

    for (IFrameSystem* system : _frameSystems) {
        system->FrameStep(_time);
    }
    _scene.RunUpdate();
    _scene.RunLateUpdate();
    _scene.FlushDestroyed();
    ++_time.frameCount;
}

}  // namespace gravetap::engine
