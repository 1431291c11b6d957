// TimeSpan: rounding of fractional units to whole milliseconds (ties to even), saturation,
// clock-style components and fractional totals.
#include "engine/time/TimeSpan.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

namespace gravetap::engine {
namespace {

// The factory tests run tables of rows, each naming a static TimeSpan factory, its input and the
// exact tick count expected, through a loop that converts and compares. The component and total
// tests build spans and read them back through accessors. Expected values are integer ticks, so a
// conversion error of one tick fails a row. The tests share no state and can run in any order.
constexpr std::int64_t Ms = TimeSpan::TicksPerMillisecond;
constexpr std::int64_t MaxTicks = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t MinTicks = std::numeric_limits<std::int64_t>::min();

// Holding the factory as a function pointer lets one table mix seconds, days and milliseconds
// under a single loop.
struct ConversionCase {
    const char* description;
    TimeSpan (*convert)(double);
    double amount;
    std::int64_t expectedTicks;
};

// Plain half-up rounding would turn 2.5 ms into 3, so the ties on both sides of an even number are
// what pin the rule: 2.5 goes to 2 and 3.5 to 4. The negative rows show that the rule is symmetric
// around zero.
TEST(TimeSpan, FractionsRoundToTheNearestMillisecondWithTiesToEven) {
    const ConversionCase cases[] = {
        {"0.0005 s is a tie, goes down to even 0", &TimeSpan::FromSeconds, 0.0005, 0},
        {"0.0015 s is a tie, goes up to even 2", &TimeSpan::FromSeconds, 0.0015, 2 * Ms},
        {"0.0025 s is a tie, goes down to even 2", &TimeSpan::FromSeconds, 0.0025, 2 * Ms},
        {"1.0005 s is a tie, goes down to 1000", &TimeSpan::FromSeconds, 1.0005, 1000 * Ms},
        {"-0.0005 s ties to 0", &TimeSpan::FromSeconds, -0.0005, 0},
        {"-0.0015 s ties to -2", &TimeSpan::FromSeconds, -0.0015, -2 * Ms},
        {"0.0014 s is below the middle", &TimeSpan::FromSeconds, 0.0014, 1 * Ms},
        {"0.0016 s is above the middle", &TimeSpan::FromSeconds, 0.0016, 2 * Ms},
        {"1.2 s", &TimeSpan::FromSeconds, 1.2, 1200 * Ms},
        {"2.5 ms ties to 2", &TimeSpan::FromMilliseconds, 2.5, 2 * Ms},
        {"3.5 ms ties to 4", &TimeSpan::FromMilliseconds, 3.5, 4 * Ms},
        {"-2.5 ms ties to -2", &TimeSpan::FromMilliseconds, -2.5, -2 * Ms},
        {"0.49999 ms", &TimeSpan::FromMilliseconds, 0.49999, 0},
        {"923.0769... ms (1.2 s at speed 1.3)", &TimeSpan::FromMilliseconds, 1200.0 / 1.3, 923 * Ms},
        {"0.5 min", &TimeSpan::FromMinutes, 0.5, 30'000 * Ms},
        {"1.5 h", &TimeSpan::FromHours, 1.5, 5'400'000 * Ms},
        {"0.25 d", &TimeSpan::FromDays, 0.25, 21'600'000 * Ms},
        {"1e-9 d is far below a millisecond", &TimeSpan::FromDays, 1e-9, 0},
    };
    for (const auto& [description, convert, amount, expectedTicks] : cases) {
        // EXPECT_EQ lets the loop go on after a mismatch, so one run reports all wrong rows, told
        // apart by their description.
        EXPECT_EQ(convert(amount).Ticks(), expectedTicks) << description;
    }
}

TEST(TimeSpan, NanGivesZeroAndHugeAmountsSaturate) {
    // NaN compares false with any number, so range checks alone would let it through to an integer
    // cast, which is undefined for NaN.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    // The largest whole millisecond count whose ticks fit in 64 bits.
    constexpr std::int64_t lastWholeMillisecond = MaxTicks / Ms;
    // The count is 922,337,203,685,477, below 2^53, so the double holds it exactly and adding 1.0
    // gives the next whole number. That next millisecond needs 9,223,372,036,854,780,000 ticks,
    // past the 64-bit maximum, so it must saturate.
    constexpr auto lastMillisecond = static_cast<double>(lastWholeMillisecond);
    const ConversionCase cases[] = {
        {"NaN seconds", &TimeSpan::FromSeconds, nan, 0},
        {"NaN days", &TimeSpan::FromDays, nan, 0},
        {"+inf ms", &TimeSpan::FromMilliseconds, infinity, MaxTicks},
        {"-inf h", &TimeSpan::FromHours, -infinity, MinTicks},
        {"1e300 s", &TimeSpan::FromSeconds, 1e300, MaxTicks},
        {"-1e300 min", &TimeSpan::FromMinutes, -1e300, MinTicks},
        {"last whole millisecond that fits", &TimeSpan::FromMilliseconds, lastMillisecond,
         lastWholeMillisecond * Ms},
        {"one millisecond more", &TimeSpan::FromMilliseconds, lastMillisecond + 1.0, MaxTicks},
        {"first negative millisecond that fits", &TimeSpan::FromMilliseconds, -lastMillisecond,
         -lastWholeMillisecond * Ms},
        {"10 million days still fit", &TimeSpan::FromDays, 1e7, 10'000'000 * TimeSpan::TicksPerDay},
        {"11 million days do not", &TimeSpan::FromDays, 1.1e7, MaxTicks},
    };
    for (const auto& [description, convert, amount, expectedTicks] : cases) {
        EXPECT_EQ(convert(amount).Ticks(), expectedTicks) << description;
    }
}

TEST(TimeSpan, ComponentsAreWholeClockPartsTruncatedTowardZero) {
    // The last 6,789 ticks are 0.6789 ms. Rounding would make the milliseconds 6; truncation keeps
    // 5.
    const TimeSpan span = TimeSpan::FromDays(1) + TimeSpan::FromHours(2) + TimeSpan::FromMinutes(3) +
                          TimeSpan::FromSeconds(4) + TimeSpan::FromMilliseconds(5) +
                          TimeSpan::FromTicks(6'789);
    EXPECT_EQ(span.Days(), 1);
    EXPECT_EQ(span.Hours(), 2);
    EXPECT_EQ(span.Minutes(), 3);
    EXPECT_EQ(span.Seconds(), 4);
    EXPECT_EQ(span.Milliseconds(), 5);

    // Flooring would give -6 ms here. Truncating toward zero keeps each part the plain negative of
    // its positive counterpart.
    const TimeSpan negative = -span;
    EXPECT_EQ(negative.Days(), -1);
    EXPECT_EQ(negative.Hours(), -2);
    EXPECT_EQ(negative.Minutes(), -3);
    EXPECT_EQ(negative.Seconds(), -4);
    EXPECT_EQ(negative.Milliseconds(), -5);

    // 100 hours are 4 × 24 + 4, so Hours() holds what is left after whole days, not the total.
    const TimeSpan hundredHours = TimeSpan::FromHours(100);
    EXPECT_EQ(hundredHours.Days(), 4);
    EXPECT_EQ(hundredHours.Hours(), 4);
    EXPECT_EQ(hundredHours.Minutes(), 0);
}

TEST(TimeSpan, TotalsKeepTheFraction) {
    const TimeSpan ninetyMinutes = TimeSpan::FromMinutes(90);
    EXPECT_DOUBLE_EQ(ninetyMinutes.TotalHours(), 1.5);
    EXPECT_DOUBLE_EQ(ninetyMinutes.TotalMinutes(), 90.0);
    EXPECT_DOUBLE_EQ(ninetyMinutes.TotalSeconds(), 5400.0);
    EXPECT_DOUBLE_EQ(ninetyMinutes.TotalMilliseconds(), 5'400'000.0);
    // 90 minutes of a day's 1,440 are 0.0625, a power of two that a double holds exactly.
    EXPECT_DOUBLE_EQ(ninetyMinutes.TotalDays(), 0.0625);

    // Below a millisecond the ticks still count.
    EXPECT_DOUBLE_EQ(TimeSpan::FromTicks(15).TotalMilliseconds(), 0.0015);
    // -25,000 ticks are -2.5 ms at 10,000 ticks per millisecond, and the sign survives the
    // division.
    EXPECT_DOUBLE_EQ(TimeSpan::FromTicks(-25'000).TotalSeconds(), -0.0025);
}

}  // namespace
}  // namespace gravetap::engine
