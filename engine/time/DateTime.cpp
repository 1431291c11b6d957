// Calendar arithmetic for DateTime: the proleptic Gregorian calendar on a day count, Unix
// milliseconds, and the text forms used in file names and logs.
#include "engine/time/DateTime.h"

#include <fmt/format.h>

#include <iterator>
#include <limits>
#include <stdexcept>

namespace gravetap::engine {

namespace {

// Translates between a tick count and calendar fields, Unix milliseconds and text. Going in,
// FromCalendar checks its fields, turns the date into a day number and adds the time of day.
// Coming out, the getters split the ticks into a day and a time of day again on each call, since
// nothing is cached, and Format builds on those pieces. The date helpers number days from
// 1970-01-01 but ticks start at 0001-01-01, so DaysTo1970 is added on the way in and subtracted on
// the way out.
constexpr std::int64_t TicksPerMillisecond = TimeSpan::TicksPerMillisecond;
constexpr std::int64_t UnixEpochMilliseconds = DateTime::UnixEpochTicks / TicksPerMillisecond;
constexpr std::int64_t DaysTo1970 = DateTime::UnixEpochTicks / TimeSpan::TicksPerDay;

// The year is counted astronomically: 0 precedes 1, and earlier years are negative.
struct CivilDate {
    std::int64_t year;
    int month;
    int day;
};

// C++ division truncates toward zero, so a negative remainder means the quotient is one too high:
// -1 / 400 gives 0, corrected to -1. The divisor must be positive.
constexpr std::int64_t FloorDivide(std::int64_t value, std::int64_t divisor) noexcept {
    const std::int64_t quotient = value / divisor;
    return (value % divisor < 0) ? quotient - 1 : quotient;
}

constexpr bool IsLeapYear(int year) noexcept {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

constexpr int DaysInMonth(int year, int month) noexcept {
    constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

// Days since 1970-01-01 of a civil date, and back, counting 400-year eras from March so that the
// leap day falls at the end of each year (H. Hinnant's algorithms).
constexpr std::int64_t DaysFromCivil(std::int64_t year, int month, int day) noexcept {
    // January and February belong to the previous March-based year, as its months 10 and 11.
    year -= month <= 2 ? 1 : 0;
    const std::int64_t era = FloorDivide(year, 400);
    const std::int64_t yearOfEra = year - era * 400;
    const std::int64_t monthFromMarch = month > 2 ? month - 3 : month + 9;
    // The fraction yields the days before each month counted from March: 0, 31, 61, 92 and so on.
    const std::int64_t dayOfYear = (153 * monthFromMarch + 2) / 5 + day - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // An era has 146,097 days, and 719,468 days lie between 0000-03-01 and 1970-01-01. For
    // 1970-01-01 itself, era 4 and day 135,080 of it add up to 719,468, giving 0.
    return era * 146'097 + dayOfEra - 719'468;
}

constexpr CivilDate CivilFromDays(std::int64_t days) noexcept {
    days += 719'468;
    const std::int64_t era = FloorDivide(days, 146'097);
    const std::int64_t dayOfEra = days - era * 146'097;
    // Leap days are taken out before dividing by 365. The last term matters only on an era's final
    // day: 146,096 becomes 145,999, which gives year 399, where 146,000 would give 400.
    const std::int64_t yearOfEra =
        (dayOfEra - dayOfEra / 1'460 + dayOfEra / 36'524 - dayOfEra / 146'096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    // Inverts the month formula in DaysFromCivil: day 306 gives 1,532 / 153 = 10, which is
    // January.
    const std::int64_t monthFromMarch = (5 * dayOfYear + 2) / 153;
    const auto day = static_cast<int>(dayOfYear - (153 * monthFromMarch + 2) / 5 + 1);
    const auto month = static_cast<int>(monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9);
    const std::int64_t year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
    return CivilDate{year, month, day};
}

// Ticks before 0001-01-01 are allowed (a saved time may hold anything); they count back with floor
// division so that the time of day stays within 00:00:00.000..23:59:59.999.
CivilDate DateOf(std::int64_t ticks) noexcept {
    return CivilFromDays(FloorDivide(ticks, TimeSpan::TicksPerDay) - DaysTo1970);
}

std::int64_t TimeOfDayTicks(std::int64_t ticks) noexcept {
    return ticks - FloorDivide(ticks, TimeSpan::TicksPerDay) * TimeSpan::TicksPerDay;
}

void RequireInRange(int value, int min, int max, const char* what) {
    if (value < min || value > max) {
        throw std::out_of_range(fmt::format("{} {} is outside {}..{}", what, value, min, max));
    }
}

}  // namespace

DateTime DateTime::FromCalendar(int year, int month, int day, int hour, int minute, int second,
                                int millisecond) {
    RequireInRange(year, 1, 9999, "year");
    RequireInRange(month, 1, 12, "month");
    // Must follow the year and month checks, because DaysInMonth uses the month to index its
    // table.
    RequireInRange(day, 1, DaysInMonth(year, month), "day");
    RequireInRange(hour, 0, 23, "hour");
    RequireInRange(minute, 0, 59, "minute");
    RequireInRange(second, 0, 59, "second");
    RequireInRange(millisecond, 0, 999, "millisecond");
    const std::int64_t days = DaysFromCivil(year, month, day) + DaysTo1970;
    return DateTime(days * TimeSpan::TicksPerDay + hour * TimeSpan::TicksPerHour +
                    minute * TimeSpan::TicksPerMinute + second * TimeSpan::TicksPerSecond +
                    millisecond * TicksPerMillisecond);
}

DateTime DateTime::FromUnixMilliseconds(std::int64_t milliseconds) noexcept {
    std::int64_t ticks = 0;
    // The sum is in milliseconds and is then scaled to ticks in place. The input's sign picks the
    // end to saturate at, as a negative input can only overflow downward.
    if (__builtin_add_overflow(milliseconds, UnixEpochMilliseconds, &ticks) ||
        __builtin_mul_overflow(ticks, TicksPerMillisecond, &ticks)) {
        return DateTime(milliseconds < 0 ? std::numeric_limits<std::int64_t>::min()
                                         : std::numeric_limits<std::int64_t>::max());
    }
    return DateTime(ticks);
}

std::int64_t DateTime::ToUnixMilliseconds() const noexcept {
    // Split before subtracting the epoch so that no tick count can overflow.
    const std::int64_t milliseconds = _ticks / TicksPerMillisecond - UnixEpochMilliseconds;
    // At 5,000 ticks before 1970 the difference is -1 with remainder 5,000, so the result becomes
    // 0. Ticks below zero leave no positive remainder, as their division already rounded up.
    const std::int64_t remainder = _ticks % TicksPerMillisecond;
    // Before 1970 a positive sub-millisecond rest moves the truncation one millisecond toward zero.
    return (milliseconds < 0 && remainder > 0) ? milliseconds + 1 : milliseconds;
}

int DateTime::Year() const noexcept {
    return static_cast<int>(DateOf(_ticks).year);
}

int DateTime::Month() const noexcept {
    return DateOf(_ticks).month;
}

int DateTime::Day() const noexcept {
    return DateOf(_ticks).day;
}

int DateTime::Hour() const noexcept {
    return static_cast<int>(TimeOfDayTicks(_ticks) / TimeSpan::TicksPerHour);
}

int DateTime::Minute() const noexcept {
    // At 13:45:30 the day is 825 whole minutes old, and 825 % 60 leaves 45.
    return static_cast<int>(TimeOfDayTicks(_ticks) / TimeSpan::TicksPerMinute % 60);
}

int DateTime::Second() const noexcept {
    return static_cast<int>(TimeOfDayTicks(_ticks) / TimeSpan::TicksPerSecond % 60);
}

int DateTime::Millisecond() const noexcept {
    return static_cast<int>(TimeOfDayTicks(_ticks) / TicksPerMillisecond % 1000);
}

std::string DateTime::Format(std::string_view pattern) const {
    const CivilDate date = DateOf(_ticks);
    std::string text;
    text.reserve(pattern.size() + 8);
    while (!pattern.empty()) {
        // A match also consumes the token from the local view, so each test in the chain below may
        // advance the pattern.
        const auto token = [&pattern](std::string_view name) {
            if (pattern.starts_with(name)) {
                pattern.remove_prefix(name.size());
                return true;
            }
            return false;
        };
        if (token("yyyy")) {
            fmt::format_to(std::back_inserter(text), "{:04}", date.year);
        } else if (token("MM")) {
            fmt::format_to(std::back_inserter(text), "{:02}", date.month);
        } else if (token("dd")) {
            fmt::format_to(std::back_inserter(text), "{:02}", date.day);
        } else if (token("HH")) {
            fmt::format_to(std::back_inserter(text), "{:02}", Hour());
        } else if (token("mm")) {
            fmt::format_to(std::back_inserter(text), "{:02}", Minute());
        } else if (token("ss")) {
            fmt::format_to(std::back_inserter(text), "{:02}", Second());
        } else if (token("fff")) {
            fmt::format_to(std::back_inserter(text), "{:03}", Millisecond());
        } else {
            // Literal text has no escape: "session" would have its "ss" replaced by the seconds,
            // while a lone "M" is copied.
            text += pattern.front();
            pattern.remove_prefix(1);
        }
    }
    return text;
}

std::string DateTime::ToIsoString() const {
    return Format("yyyy-MM-ddTHH:mm:ss.fffZ");
}

}  // namespace gravetap::engine
