// Moves a manual clock along with simulated frames. Frame lengths such as 1/60 s are not whole
// milliseconds or ticks, so the clock is set to the start plus the exact sum of the frames rather
// than stepped frame by frame, which would drift a little every frame.
#pragma once

#include "engine/time/ManualClock.h"

namespace gravetap::app {

class FrameClock {
public:
    /// Counts from the clock's time now; the clock must outlive this.
    explicit FrameClock(engine::ManualClock& clock) noexcept : _clock(clock), _start(clock.UtcNow()) {}

    void Advance(double seconds) noexcept;
    [[nodiscard]] double ElapsedSeconds() const noexcept { return _elapsedSeconds; }

private:
    engine::ManualClock& _clock;
    engine::DateTime _start;
    double _elapsedSeconds = 0.0;
};

}  // namespace gravetap::app
