// The wall clock against offline progress: a long absence is paid up to the longest span, a clock
// moved back and forth pays each real span once, and times beyond the calendar pay nothing. The
// saved wave takes 1000 s to kill, more than a wave may take, so every 1000 s away pay it once.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/time/DateTime.h"
#include "engine/time/TimeSpan.h"
#include "game/bignum/InfInt.h"
#include "game/shared/Character.h"
#include "game/shared/Helper.h"
#include "tests/root/OfflineProgressRig.h"
#include "tests/support/LogCapture.h"

namespace gravetap::root {
namespace {

using bignum::InfInt;
using engine::DateTime;
using engine::TimeSpan;
using shared::Character;

// Checks how much gold is paid for the gap between the saved exit time and the rig's clock, or for
// a time travel's span handed straight to the controller. The saves are written first, then Load
// reads them into fresh services, and LateStart or ApplyTimeTravel does the paying. WriteExitTime
// counts back from the clock, so the clock has to be set before it. The result is read from the
// profile's gold, as whole slices of 1000.
constexpr int SavedWave = 20;
constexpr int SliceHealth = 1000;

/// Slices of the saved wave paid so far.
long long Slices(const tests::OfflineProgressRig& rig) {
    // A slice pays the wave's health as gold, so 7000 gold reads as 7 slices.
    return static_cast<long long>(rig.profile->Gold().ToInt64Saturated() / SliceHealth);
}

// Panda counts as an animal in the roster, so its 1 dps is the whole answer for Character::All.
// 1000 health then take 1000 s, over the 600 s limit, and the wave is paid without being passed.
// Call it before Load, which reads the wave save.
void PrepareSlowDefender(tests::OfflineProgressRig& rig) {
    rig.roster.Hire(Character::Panda, 1);
    rig.WriteWaveSave(SavedWave, SliceHealth);
}

struct SpanCase {
    const char* name;
    TimeSpan span;
    bool travelled;  ///< bought as a time travel instead of spent away
    long long slices;
    bool capped;
};

class OfflineSpanTest : public ::testing::TestWithParam<SpanCase> {};

TEST_P(OfflineSpanTest, AbsenceIsPaidUpToThreeDaysAndATimeTravelInFull) {
    const SpanCase& given = GetParam();
    tests::OfflineProgressRig rig;
    // The table's numbers are worked out for 72 hours, so another default stops the test here
    // instead of failing row by row.
    ASSERT_EQ(rig.gameConfig.offlineAndTimeTravel.maxOfflineHours, 72);
    PrepareSlowDefender(rig);
    // A travelled case gets no exit time, which leaves the bought span as the one source of gold.
    if (!given.travelled) {
        rig.WriteExitTime(given.span);
    }
    GameController& controller = rig.Load();
    const tests::LogCapture log(spdlog::level::info);
    if (given.travelled) {
        controller.ApplyTimeTravel(given.span);
    } else {
        controller.LateStart();
    }

    EXPECT_EQ(Slices(rig), given.slices);
    // 72 hours print as 3.00:00:00.000. The line is expected when the span was cut, so exactly 72
    // hours must not log it and one second more must.
    EXPECT_EQ(log.Text().find("paid as the most paid, 3.00:00:00.000") != std::string::npos, given.capped)
        << log.Text();
    EXPECT_EQ(rig.manager->WaveNumber, SavedWave);
}

// The divisions drop the unfinished slice: 71 h are 255,600 s and pay 255, 72 h are 259,200 s and
// pay 259. Ten days away pay the same 259, but ten days travelled are 864,000 s and pay 864.
const SpanCase spanCases[] = {
    {"JustUnderTheLongest", TimeSpan::FromHours(71), false, 71 * 3600 / SliceHealth, false},
    {"TheLongest", TimeSpan::FromHours(72), false, 72 * 3600 / SliceHealth, false},
    {"ASecondLonger", TimeSpan::FromHours(72) + TimeSpan::FromSeconds(1), false, 72 * 3600 / SliceHealth,
     true},
    {"TenDays", TimeSpan::FromDays(10), false, 72 * 3600 / SliceHealth, true},
    {"ACentury", TimeSpan::FromDays(36525), false, 72 * 3600 / SliceHealth, true},
    {"TenDaysTravelled", TimeSpan::FromDays(10), true, 10 * 86400 / SliceHealth, false},
};

// The case names become part of the test names, so they must be unique and hold no spaces or
// punctuation.
INSTANTIATE_TEST_SUITE_P(Cases, OfflineSpanTest, ::testing::ValuesIn(spanCases),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

// The saved exit time only moves forward. Run one pays 120 minutes, 7200 s, as 7 slices. Run two
// starts before the saved exit and pays 0. Run three counts from minute 120 to 180, 3600 s, and
// pays 3; run four counts from 210 to 270 and pays 3 again.
TEST(OfflineClock, MovingTheClockBackAndForthPaysEachRealSpanOnce) {
    const DateTime left = DateTime::FromCalendar(2026, 3, 1, 8);
    struct Run {
        const char* what;
        TimeSpan startsAt;               ///< after `left`
        std::vector<TimeSpan> pausesAt;  ///< after `left`, the clock moved between them
        long long slices;                ///< paid by this run's start
        TimeSpan exitSaved;              ///< after `left`, once the last pause wrote it
    };
    const auto at = [](double minutes) { return TimeSpan::FromMinutes(minutes); };
    const std::vector<Run> runs = {
        {"two hours on", at(120), {at(120)}, 7, at(120)},
        {"the clock set an hour back", at(60), {at(60)}, 0, at(120)},
        {"an hour after the first run, played half an hour, then the clock set back",
         at(180),
         {at(210), at(190), at(120)},
         3,
         at(210)},
        {"an hour after that", at(270), {at(270)}, 3, at(270)},
    };
    tests::OfflineProgressRig rig;
    PrepareSlowDefender(rig);
    rig.clock.Set(left);
    // Written after the clock is set, because the exit time is taken from the clock's present.
    rig.WriteExitTime(TimeSpan::Zero());
    for (const Run& run : runs) {
        SCOPED_TRACE(run.what);
        rig.clock.Set(left + run.startsAt);
        GameController& controller = rig.Load();
        controller.LateStart();
        // Load builds a new profile from storage, so the gold holds this run's pay alone: run two
        // expects 0 although run one paid 7.
        EXPECT_EQ(Slices(rig), run.slices);

        for (const TimeSpan pause : run.pausesAt) {
            rig.clock.Set(left + pause);
            controller.OnApplicationPause(true);
            controller.OnApplicationPause(false);
        }
        const nlohmann::json saved =
            nlohmann::json::parse(std::ifstream(rig.SaveFile(GameController::FileName)));
        // Pausing with the clock set back must leave the later exit time in the file. In run three
        // the pauses at 190 and 120 keep the 210, or the next start would pay the same minutes
        // twice.
        EXPECT_EQ(saved.at("exitTime"), shared::Helper::ToUnixTimeMs(left + run.exitSaved));
    }
}

struct FarCase {
    const char* name;
    std::int64_t exitMilliseconds;
    std::int64_t clockMilliseconds;
};

class OfflineFarTimeTest : public ::testing::TestWithParam<FarCase> {};

TEST_P(OfflineFarTimeTest, PaysNothingAndPlayGoesOn) {
    const FarCase& given = GetParam();
    tests::OfflineProgressRig rig;
    PrepareSlowDefender(rig);
    // The milliseconds are written as they are, since WriteExitTime can only name a time by its
    // distance from the clock.
    rig.WriteSave(GameController::FileName, {{"exitTime", given.exitMilliseconds}, {"nonUtc", "far"}});
    rig.clock.Set(DateTime::FromUnixMilliseconds(given.clockMilliseconds));
    const tests::LogCapture log(spdlog::level::info);
    GameController& controller = rig.Load();
    controller.LateStart();
    controller.OnApplicationPause(true);

    EXPECT_EQ(rig.profile->Gold(), InfInt::Zero);
    EXPECT_EQ(rig.manager->WaveNumber, SavedWave);
    EXPECT_TRUE(rig.manager->IsWaveStarted());
    EXPECT_NE(log.Text().find("outside the calendar"), std::string::npos) << log.Text();
    // An exception out of the calculation would be logged with this prefix, so its absence shows
    // that the far time was handled as a case of its own.
    EXPECT_EQ(log.Text().find("error: GameController"), std::string::npos) << log.Text();
}

constexpr std::int64_t Now = 1'772'352'000'000;              // 2026-03-01 08:00
constexpr std::int64_t CalendarEnd = 253'402'300'799'999;    // 9999-12-31 23:59:59.999
constexpr std::int64_t CalendarStart = -62'135'596'800'000;  // 0001-01-01
constexpr std::int64_t Largest = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t Smallest = std::numeric_limits<std::int64_t>::min();

// One of the two times lies outside the calendar while the other stays at Now. The inner cases
// miss the calendar by a single millisecond.
const FarCase farCases[] = {
    {"ExitAtTheLargestMilliseconds", Largest, Now},     {"ExitAtTheSmallestMilliseconds", Smallest, Now},
    {"ExitJustAfterTheCalendar", CalendarEnd + 1, Now}, {"ExitJustBeforeTheCalendar", CalendarStart - 1, Now},
    {"ClockAtTheLargestMilliseconds", Now, Largest},    {"ClockJustAfterTheCalendar", Now, CalendarEnd + 1},
};

INSTANTIATE_TEST_SUITE_P(Cases, OfflineFarTimeTest, ::testing::ValuesIn(farCases),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

// The accepted side of the boundary that CalendarEnd + 1 crosses: an hour before the last
// millisecond is 3600 s and pays 3 slices.
TEST(OfflineClock, TheCalendarsLastMillisecondIsStillATime) {
    tests::OfflineProgressRig rig;
    PrepareSlowDefender(rig);
    rig.clock.Set(DateTime::FromUnixMilliseconds(CalendarEnd));
    rig.WriteExitTime(TimeSpan::FromHours(1));
    rig.Load().LateStart();
    EXPECT_EQ(Slices(rig), 3);
}

}  // namespace
}  // namespace gravetap::root
