// DateTime: the proleptic Gregorian calendar over the whole range, Unix milliseconds both ways,
// and the text forms used for log file names and log lines.
#include "engine/time/DateTime.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <random>
#include <stdexcept>

namespace gravetap::engine {
namespace {

// One calendar reading and the Unix time it stands for. The fields follow the parameter order of
// FromCalendar, so rows can be checked against a call at a glance.
struct CalendarCase {
    int year, month, day, hour, minute, second, millisecond;
    // Negative before 1970: the last millisecond of 1969 is -1. The table of impossible dates
    // leaves it at 0 and does not read it.
    std::int64_t unixMilliseconds;
};

// Unix times as GNU `date -u` gives them.
constexpr CalendarCase KnownDates[] = {
    {1, 1, 1, 0, 0, 0, 0, -62'135'596'800'000},
    {1, 12, 31, 23, 59, 59, 999, -62'104'060'800'001},
    {4, 2, 29, 12, 0, 0, 0, -62'035'848'000'000},
    {1600, 2, 29, 0, 0, 0, 0, -11'670'998'400'000},
    {1900, 3, 1, 0, 0, 0, 0, -2'203'891'200'000},
    {1969, 12, 31, 23, 59, 59, 999, -1},
    {1970, 1, 1, 0, 0, 0, 0, 0},
    {1970, 1, 1, 0, 0, 0, 1, 1},
    {2000, 2, 29, 13, 45, 30, 250, 951'831'930'250},
    {2000, 12, 31, 0, 0, 0, 0, 978'220'800'000},
    {2038, 1, 19, 3, 14, 8, 0, 2'147'483'648'000},
    {2100, 3, 1, 0, 0, 0, 0, 4'107'542'400'000},
    {9999, 12, 31, 23, 59, 59, 999, 253'402'300'799'999},
};

// Each row is converted in both directions and then taken apart field by field, so an error in one
// direction cannot be hidden by the same error in the other.
TEST(DateTime, KnownDatesConvertBothWays) {
    for (const auto& date : KnownDates) {
        const DateTime time = DateTime::FromCalendar(date.year, date.month, date.day, date.hour, date.minute,
                                                     date.second, date.millisecond);
        SCOPED_TRACE(time.ToIsoString());
        EXPECT_EQ(time.ToUnixMilliseconds(), date.unixMilliseconds);
        EXPECT_EQ(DateTime::FromUnixMilliseconds(date.unixMilliseconds), time);
        EXPECT_EQ(time.Year(), date.year);
        EXPECT_EQ(time.Month(), date.month);
        EXPECT_EQ(time.Day(), date.day);
        EXPECT_EQ(time.Hour(), date.hour);
        EXPECT_EQ(time.Minute(), date.minute);
        EXPECT_EQ(time.Second(), date.second);
        EXPECT_EQ(time.Millisecond(), date.millisecond);
    }
    // Leaving out the time of day means midnight.
    EXPECT_EQ(DateTime::FromCalendar(1, 1, 1), DateTime::MinValue());
    EXPECT_EQ(DateTime::FromCalendar(1970, 1, 1), DateTime::UnixEpoch());
    // Ticks count from 1 January of year 1, with 10,000 to the millisecond. The first day of 2000
    // is 730,119 days later, and 730,119 * 864,000,000,000 gives this number.
    EXPECT_EQ(DateTime::FromCalendar(2000, 1, 1).Ticks(), 630'822'816'000'000'000);
}

// Walks a simple calendar of its own, one day at a time, next to DateTime. The two share no
// arithmetic, so they agree only if the conversion is right for each day.
TEST(DateTime, EveryDayFromYearOneToYear9999FollowsTheCalendar) {
    const auto isLeap = [](int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; };
    const int monthLengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    int year = 1;
    int month = 1;
    int day = 1;
    // Counts from 0 for 1 January of year 1, as DayNumber does.
    std::int64_t dayNumber = 0;
    for (; year <= 9999; ++dayNumber) {
        // Noon lies well inside the day, so the date must come from dropping the time of day. The
        // FromCalendar check below covers midnight, the day's first tick.
        const DateTime midday(dayNumber * TimeSpan::TicksPerDay + 12 * TimeSpan::TicksPerHour);
        // A plain comparison keeps more than three million rounds quick, and FAIL leaves the test
        // at the first wrong day instead of reporting each one after it.
        if (midday.Year() != year || midday.Month() != month || midday.Day() != day ||
            midday.DayNumber() != dayNumber) {
            FAIL() << "day " << dayNumber << " shows " << midday.ToIsoString() << ", expected " << year << '-'
                   << month << '-' << day;
        }
        if (DateTime::FromCalendar(year, month, day).Ticks() != dayNumber * TimeSpan::TicksPerDay) {
            FAIL() << "FromCalendar(" << year << ", " << month << ", " << day << ") is not day " << dayNumber;
        }
        const int length = (month == 2 && isLeap(year)) ? 29 : monthLengths[month - 1];
        // Steps to the next date, carrying over: after 28 February 2023 the day becomes 29, which
        // exceeds 28, so it turns into 1 March. After December the year moves on.
        if (++day > length) {
            day = 1;
            if (++month > 12) {
                month = 1;
                ++year;
            }
        }
    }
    // 9999 * 365 days plus 2,499 - 99 + 24 = 2,424 leap days. It also proves that the loop ran to
    // the end.
    EXPECT_EQ(dayNumber, 3'652'059);  // days in 9999 Gregorian years
}

TEST(DateTime, ImpossibleCalendarValuesAreRefused) {
    // Each row has one part out of range. 1900 is divisible by 100 but not by 400, so it has no 29
    // February; second 60 is refused, so leap seconds cannot be expressed.
    const CalendarCase impossible[] = {
        {2023, 2, 29, 0, 0, 0, 0, 0}, {1900, 2, 29, 0, 0, 0, 0, 0}, {2024, 4, 31, 0, 0, 0, 0, 0},
        {2024, 1, 0, 0, 0, 0, 0, 0},  {2024, 0, 1, 0, 0, 0, 0, 0},  {2024, 13, 1, 0, 0, 0, 0, 0},
        {0, 12, 31, 0, 0, 0, 0, 0},   {10000, 1, 1, 0, 0, 0, 0, 0}, {2024, 1, 1, 24, 0, 0, 0, 0},
        {2024, 1, 1, 0, 60, 0, 0, 0}, {2024, 1, 1, 0, 0, 60, 0, 0}, {2024, 1, 1, 0, 0, 0, 1000, 0},
        {2024, 1, 1, -1, 0, 0, 0, 0}, {2024, 1, 1, 0, 0, 0, -1, 0},
    };
    for (const auto& date : impossible) {
        EXPECT_THROW(static_cast<void>(DateTime::FromCalendar(date.year, date.month, date.day, date.hour,
                                                              date.minute, date.second, date.millisecond)),
                     std::out_of_range)
            << date.year << '-' << date.month << '-' << date.day << ' ' << date.hour << ':' << date.minute
            << ':' << date.second << '.' << date.millisecond;
    }
}

// Part of a millisecond is dropped toward the epoch on both sides: 9,999 ticks before it give 0,
// where rounding down would give -1.
TEST(DateTime, UnixMillisecondsTruncateTowardZero) {
    constexpr std::int64_t epoch = DateTime::UnixEpochTicks;
    // The smallest tick value is the hard one: subtracting the epoch's ticks from it directly
    // would overflow 64 bits, so the conversion has to avoid that step.
    const struct {
        std::int64_t ticks;
        std::int64_t milliseconds;
    } cases[] = {
        {epoch, 0},
        {epoch + 9'999, 0},
        {epoch + 10'000, 1},
        {epoch - 1, 0},
        {epoch - 9'999, 0},
        {epoch - 10'000, -1},
        {epoch - 10'001, -1},
        {0, -62'135'596'800'000},
        {std::numeric_limits<std::int64_t>::max(), 860'201'606'885'477},
        {std::numeric_limits<std::int64_t>::min(), -984'472'800'485'477},
    };
    for (const auto& [ticks, milliseconds] : cases) {
        EXPECT_EQ(DateTime(ticks).ToUnixMilliseconds(), milliseconds) << "ticks " << ticks;
    }
}

TEST(DateTime, UnixMillisecondsRoundTripAcrossTheWholeTickRange) {
    // The outermost milliseconds whose ticks still fit 64 bits, the same figures the previous test
    // gets from the extreme tick values.
    constexpr std::int64_t first = -984'472'800'485'477;
    constexpr std::int64_t last = 860'201'606'885'477;
    const std::int64_t edges[] = {0,     1,         -1,       999, -999, 1'000, -1'001, 1'700'000'000'123,
                                  first, first + 1, last - 1, last};
    for (const std::int64_t milliseconds : edges) {
        EXPECT_EQ(DateTime::FromUnixMilliseconds(milliseconds).ToUnixMilliseconds(), milliseconds);
    }
    // The fixed seed makes each run draw the same values, so a failure can be repeated.
    std::mt19937_64 engine(20240229);
    std::uniform_int_distribution<std::int64_t> anywhere(first, last);
    for (int i = 0; i < 100'000; ++i) {
        const std::int64_t milliseconds = anywhere(engine);
        // Fatal, so that a broken conversion does not print up to 100,000 failures.
        ASSERT_EQ(DateTime::FromUnixMilliseconds(milliseconds).ToUnixMilliseconds(), milliseconds);
    }
}

TEST(DateTime, UnixMillisecondsBeyondTheTickRangeSaturate) {
    constexpr auto max = std::numeric_limits<std::int64_t>::max();
    constexpr auto min = std::numeric_limits<std::int64_t>::min();
    // One millisecond past the last that fits: its ticks would be 9,223,372,036,854,780,000, which
    // is 4,193 above the maximum. The result stops at the limit instead of wrapping round.
    EXPECT_EQ(DateTime::FromUnixMilliseconds(860'201'606'885'478).Ticks(), max);
    // Here even the multiplication by 10,000 would overflow, so the limit has to be checked before
    // it.
    EXPECT_EQ(DateTime::FromUnixMilliseconds(max).Ticks(), max);
    EXPECT_EQ(DateTime::FromUnixMilliseconds(-984'472'800'485'478).Ticks(), min);
    EXPECT_EQ(DateTime::FromUnixMilliseconds(min).Ticks(), min);
}

TEST(DateTime, TimesBeforeYearOneKeepAValidTimeOfDay) {
    // A corrupt save can hold any number; the fields must still be a real clock reading.
    const DateTime lastMillisecondBefore = DateTime::MinValue() - TimeSpan::FromMilliseconds(1);
    // The tick count is -10,000 here, so days must be split off by rounding down. Plain integer
    // division rounds toward zero and would leave a negative time of day.
    EXPECT_EQ(lastMillisecondBefore.Year(), 0);
    EXPECT_EQ(lastMillisecondBefore.Month(), 12);
    EXPECT_EQ(lastMillisecondBefore.Day(), 31);
    EXPECT_EQ(lastMillisecondBefore.Format("HH:mm:ss.fff"), "23:59:59.999");
}

TEST(DateTime, FormatReplacesTokensAndCopiesEverythingElse) {
    // Single-digit parts and 45 milliseconds make missing zero padding visible: 45 must print as
    // 045.
    const DateTime time = DateTime::FromCalendar(2024, 3, 7, 5, 4, 9, 45);
    EXPECT_EQ(time.Format("yyyy.MM.dd.HH.mm.ss"), "2024.03.07.05.04.09");
    EXPECT_EQ(time.Format("yyyy-MM-dd HH:mm:ss.fff"), "2024-03-07 05:04:09.045");
    EXPECT_EQ(time.Format("log yyyyMMdd.txt"), "log 20240307.txt");
    EXPECT_EQ(time.Format("d/M/y, H h"), "d/M/y, H h");
    // A token takes exactly its own length. Four of the five y become the year and three of the
    // four f the milliseconds; the letter left over is copied as it is.
    EXPECT_EQ(time.Format("yyyyy ffff"), "2024y 045f");
    EXPECT_EQ(time.Format(""), "");
    EXPECT_EQ(time.ToIsoString(), "2024-03-07T05:04:09.045Z");
    EXPECT_EQ(DateTime::MinValue().ToIsoString(), "0001-01-01T00:00:00.000Z");
    EXPECT_EQ(DateTime::FromCalendar(9999, 12, 31, 23, 59, 59, 999).Format("yyyy.MM.dd.HH.mm.ss.fff"),
              "9999.12.31.23.59.59.999");
}

TEST(DateTime, ArithmeticWithSpans) {
    // Half an hour before midnight on 28 February of a leap year, so adding one hour has to land
    // on the 29th.
    const DateTime start = DateTime::FromCalendar(2024, 2, 28, 23, 30);
    const DateTime later = start + TimeSpan::FromHours(1);
    EXPECT_EQ(later, DateTime::FromCalendar(2024, 2, 29, 0, 30));
    EXPECT_EQ(later - start, TimeSpan::FromMinutes(60));
    EXPECT_EQ(start - later, TimeSpan::FromMinutes(-60));
    EXPECT_LT(start, later);
    // From 28 February 2023 to 28 February 2024 is 365 days, and one more reaches the 29th, hence
    // 366.
    EXPECT_EQ(later - TimeSpan::FromDays(366), DateTime::FromCalendar(2023, 2, 28, 0, 30));
}

}  // namespace
}  // namespace gravetap::engine
