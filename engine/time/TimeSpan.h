// A signed duration in 100 ns ticks.
// Conversions from fractional units round to the nearest whole millisecond, a tie going to the even one;
// NaN gives Zero, and amounts beyond the 64-bit tick range saturate at its ends.
#pragma once

#include <compare>
#include <cstdint>

namespace gravetap::engine {

class TimeSpan {
public:
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = 1'000 * TicksPerMillisecond;
    static constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;

    constexpr TimeSpan() noexcept = default;
    constexpr explicit TimeSpan(std::int64_t ticks) noexcept : _ticks(ticks) {}

    static constexpr TimeSpan Zero() noexcept { return TimeSpan(0); }
    static constexpr TimeSpan FromTicks(std::int64_t ticks) noexcept { return TimeSpan(ticks); }
    static TimeSpan FromMilliseconds(double milliseconds) noexcept;
    static TimeSpan FromSeconds(double seconds) noexcept;
    static TimeSpan FromMinutes(double minutes) noexcept;
    static TimeSpan FromHours(double hours) noexcept;
    static TimeSpan FromDays(double days) noexcept;

    [[nodiscard]] constexpr std::int64_t Ticks() const noexcept { return _ticks; }

    /// Whole components, truncated toward zero, as a clock shows them (Days can exceed 0, Hours is 0..23).
    [[nodiscard]] constexpr int Days() const noexcept { return static_cast<int>(_ticks / TicksPerDay); }
    [[nodiscard]] constexpr int Hours() const noexcept { return static_cast<int>(_ticks / TicksPerHour % 24); }
    [[nodiscard]] constexpr int Minutes() const noexcept { return static_cast<int>(_ticks / TicksPerMinute % 60); }
    [[nodiscard]] constexpr int Seconds() const noexcept { return static_cast<int>(_ticks / TicksPerSecond % 60); }
    [[nodiscard]] constexpr int Milliseconds() const noexcept {
        return static_cast<int>(_ticks / TicksPerMillisecond % 1000);
    }

    /// The whole span in one unit, with fractions.
    [[nodiscard]] double TotalMilliseconds() const noexcept;
    [[nodiscard]] double TotalSeconds() const noexcept;
    [[nodiscard]] double TotalMinutes() const noexcept;
    [[nodiscard]] double TotalHours() const noexcept;
    [[nodiscard]] double TotalDays() const noexcept;

    constexpr TimeSpan operator-() const noexcept { return TimeSpan(-_ticks); }
    constexpr TimeSpan& operator+=(TimeSpan other) noexcept { _ticks += other._ticks; return *this; }
    constexpr TimeSpan& operator-=(TimeSpan other) noexcept { _ticks -= other._ticks; return *this; }
    friend constexpr TimeSpan operator+(TimeSpan a, TimeSpan b) noexcept { return TimeSpan(a._ticks + b._ticks); }
    friend constexpr TimeSpan operator-(TimeSpan a, TimeSpan b) noexcept { return TimeSpan(a._ticks - b._ticks); }
    friend constexpr auto operator<=>(TimeSpan, TimeSpan) noexcept = default;

private:
    std::int64_t _ticks = 0;
};

}  // namespace gravetap::engine
