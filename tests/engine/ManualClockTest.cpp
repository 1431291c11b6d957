// ManualClock: time moves only when told, forward or back (a player may set the device clock
// back), as the tests and the headless runner rely on.
#include "engine/time/ManualClock.h"

#include <gtest/gtest.h>

namespace gravetap::engine {
namespace {

TEST(ManualClock, MovesOnlyWhenToldAndCanBeSetBack) {
    const DateTime start = DateTime::FromCalendar(2024, 1, 1, 12);
    ManualClock clock(start);
    const IClock& reader = clock;
    EXPECT_EQ(reader.UtcNow(), start);
    EXPECT_EQ(reader.UtcNow(), start);

    clock.Advance(TimeSpan::FromSeconds(90));
    EXPECT_EQ(reader.UtcNow(), DateTime::FromCalendar(2024, 1, 1, 12, 1, 30));

    clock.Advance(-TimeSpan::FromDays(1));
    EXPECT_EQ(reader.UtcNow(), DateTime::FromCalendar(2023, 12, 31, 12, 1, 30));

    clock.Set(DateTime::MinValue());
    EXPECT_EQ(reader.UtcNow(), DateTime::MinValue());
}

}  // namespace
}  // namespace gravetap::engine
