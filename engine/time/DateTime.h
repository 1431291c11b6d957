// A point in UTC time, in 100 ns ticks since 0001-01-01 00:00:00.
#pragma once

#include <compare>
#include <cstdint>
#include <string>

#include "engine/time/TimeSpan.h"

namespace gravetap::engine {

class DateTime {
public:
    /// Ticks from 0001-01-01 to 1970-01-01.
    static constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;

    constexpr DateTime() noexcept = default;
    constexpr explicit DateTime(std::int64_t ticks) noexcept : _ticks(ticks) {}

    static constexpr DateTime MinValue() noexcept { return DateTime(0); }
    static constexpr DateTime UnixEpoch() noexcept { return DateTime(UnixEpochTicks); }
    /// The calendar date and time of day (UTC); throws std::out_of_range for impossible values.
    static DateTime FromCalendar(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                                 int millisecond = 0);
    /// Whole milliseconds since 1970-01-01 (negative before it); beyond the 64-bit tick range the
    /// time saturates at its ends.
    static DateTime FromUnixMilliseconds(std::int64_t milliseconds) noexcept;

    [[nodiscard]] constexpr std::int64_t Ticks() const noexcept { return _ticks; }
    /// Milliseconds since 1970-01-01, truncated toward zero.
    [[nodiscard]] std::int64_t ToUnixMilliseconds() const noexcept;

    [[nodiscard]] int Year() const noexcept;
    [[nodiscard]] int Month() const noexcept;
    [[nodiscard]] int Day() const noexcept;
    [[nodiscard]] int Hour() const noexcept;
    [[nodiscard]] int Minute() const noexcept;
    [[nodiscard]] int Second() const noexcept;
    [[nodiscard]] int Millisecond() const noexcept;
    /// Days since 0001-01-01, the calendar day number (used for daily rotations).
    [[nodiscard]] std::int64_t DayNumber() const noexcept { return _ticks / TimeSpan::TicksPerDay; }

    /// Formats with the tokens yyyy MM dd HH mm ss fff; everything else is copied as it stands.
    [[nodiscard]] std::string Format(std::string_view pattern) const;
    /// ISO 8601 text with milliseconds and a Z, for logs.
    [[nodiscard]] std::string ToIsoString() const;

    constexpr DateTime& operator+=(TimeSpan span) noexcept { _ticks += span.Ticks(); return *this; }
    constexpr DateTime& operator-=(TimeSpan span) noexcept { _ticks -= span.Ticks(); return *this; }
    friend constexpr DateTime operator+(DateTime time, TimeSpan span) noexcept { return time += span; }
    friend constexpr DateTime operator-(DateTime time, TimeSpan span) noexcept { return time -= span; }
    friend constexpr TimeSpan operator-(DateTime a, DateTime b) noexcept { return TimeSpan(a._ticks - b._ticks); }
    friend constexpr auto operator<=>(DateTime, DateTime) noexcept = default;

private:
    std::int64_t _ticks = 0;
};

}  // namespace gravetap::engine
