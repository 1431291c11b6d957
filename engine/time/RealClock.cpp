// The system's UTC clock, read through std::chrono and converted to DateTime ticks; what the
// game reads in play, where tests and the headless runner use a manual clock.
#include "engine/time/RealClock.h"

#include <chrono>
#include <ratio>

namespace gravetap::engine {

DateTime RealClock::UtcNow() const {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, TimeSpan::TicksPerSecond>>;
    const auto sinceUnixEpoch =
        std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch());
    return DateTime::UnixEpoch() + TimeSpan(sinceUnixEpoch.count());
}

}  // namespace gravetap::engine
