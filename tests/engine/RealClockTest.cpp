// RealClock: the system's UTC time in DateTime ticks, compared with the kernel's real-time clock
// read around it.
#include "engine/time/RealClock.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ctime>

namespace gravetap::engine {
namespace {

std::int64_t SystemUnixMilliseconds() {
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    return static_cast<std::int64_t>(now.tv_sec) * 1000 + now.tv_nsec / 1'000'000;
}

TEST(RealClock, AgreesWithTheSystemsRealTimeClock) {
    const RealClock clock;
    const std::int64_t before = SystemUnixMilliseconds();
    const std::int64_t now = clock.UtcNow().ToUnixMilliseconds();
    const std::int64_t after = SystemUnixMilliseconds();

    EXPECT_GE(now, before);
    EXPECT_LE(now, after);
}

}  // namespace
}  // namespace gravetap::engine
