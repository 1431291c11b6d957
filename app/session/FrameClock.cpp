// Rounded once, to the tick, from the running total.
#include "app/session/FrameClock.h"

#include <cmath>

namespace gravetap::app {

void FrameClock::Advance(double seconds) noexcept {
    _elapsedSeconds += seconds;
    const auto ticks = static_cast<std::int64_t>(
        std::llround(_elapsedSeconds * static_cast<double>(engine::TimeSpan::TicksPerSecond)));
    _clock.Set(_start + engine::TimeSpan::FromTicks(ticks));
}

}  // namespace gravetap::app
