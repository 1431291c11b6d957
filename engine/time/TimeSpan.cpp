// Durations: conversions from fractional units and totals in fractional units.
// Fractions round to the nearest whole millisecond with ties to even, as shot cooldowns expect.
#include "engine/time/TimeSpan.h"

#include <cmath>
#include <limits>

namespace gravetap::engine {

namespace {

constexpr double MillisecondsPerSecond = 1'000.0;
constexpr double MillisecondsPerMinute = 60.0 * MillisecondsPerSecond;
constexpr double MillisecondsPerHour = 60.0 * MillisecondsPerMinute;
constexpr double MillisecondsPerDay = 24.0 * MillisecondsPerHour;

// Rounds without consulting the floating-point environment, so no caller can change the result
// by changing the rounding mode.
double RoundHalfToEven(double value) noexcept {
    const double lower = std::floor(value);
    const double fraction = value - lower;
    if (fraction > 0.5) {
        return lower + 1.0;
    }
    if (fraction < 0.5) {
        return lower;
    }
    return std::fmod(lower, 2.0) == 0.0 ? lower : lower + 1.0;
}

TimeSpan FromRoundedMilliseconds(double milliseconds) noexcept {
    if (std::isnan(milliseconds)) {
        return TimeSpan::Zero();
    }
    constexpr auto maxTicks = std::numeric_limits<std::int64_t>::max();
    constexpr auto minTicks = std::numeric_limits<std::int64_t>::min();
    // The largest whole millisecond count whose ticks still fit; beyond it the span saturates
    // (infinities included) instead of overflowing.
    constexpr std::int64_t lastWholeMillisecond = maxTicks / TimeSpan::TicksPerMillisecond;
    constexpr auto limit = static_cast<double>(lastWholeMillisecond);
    const double whole = RoundHalfToEven(milliseconds);
    if (whole > limit) {
        return TimeSpan(maxTicks);
    }
    if (whole < -limit) {
        return TimeSpan(minTicks);
    }
    return TimeSpan(static_cast<std::int64_t>(whole) * TimeSpan::TicksPerMillisecond);
}

}  // namespace

TimeSpan TimeSpan::FromMilliseconds(double milliseconds) noexcept {
    return FromRoundedMilliseconds(milliseconds);
}

TimeSpan TimeSpan::FromSeconds(double seconds) noexcept {
    return FromRoundedMilliseconds(seconds * MillisecondsPerSecond);
}

TimeSpan TimeSpan::FromMinutes(double minutes) noexcept {
    return FromRoundedMilliseconds(minutes * MillisecondsPerMinute);
}

TimeSpan TimeSpan::FromHours(double hours) noexcept {
    return FromRoundedMilliseconds(hours * MillisecondsPerHour);
}

TimeSpan TimeSpan::FromDays(double days) noexcept {
    return FromRoundedMilliseconds(days * MillisecondsPerDay);
}

double TimeSpan::TotalMilliseconds() const noexcept {
    return static_cast<double>(_ticks) / static_cast<double>(TicksPerMillisecond);
}

double TimeSpan::TotalSeconds() const noexcept {
    return static_cast<double>(_ticks) / static_cast<double>(TicksPerSecond);
}

double TimeSpan::TotalMinutes() const noexcept {
    return static_cast<double>(_ticks) / static_cast<double>(TicksPerMinute);
}

double TimeSpan::TotalHours() const noexcept {
    return static_cast<double>(_ticks) / static_cast<double>(TicksPerHour);
}

double TimeSpan::TotalDays() const noexcept {
    return static_cast<double>(_ticks) / static_cast<double>(TicksPerDay);
}

}  // namespace gravetap::engine
