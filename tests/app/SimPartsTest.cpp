// The built-in player's parts on their own: lengths as written, the milestones between two readings,
// when a night pays, and the invariants a run keeps.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/sim/NightJudge.h"
#include "app/sim/SimInvariants.h"
#include "app/sim/SimLength.h"
#include "app/sim/SimSample.h"

namespace gravetap::tests {
namespace {

using app::SimEvent;
using app::SimSample;

TEST(SimLength, ReadsSecondsMinutesAndHoursAndRefusesTheRest) {
    const struct {
        const char* text;
        std::optional<double> seconds;
    } cases[] = {
        {"90s", 90.0}, {"30m", 1800.0}, {"2h", 7200.0}, {"1.5h", 5400.0}, {"45", 45.0}, {"0.5s", 0.5},
        {"", std::nullopt}, {"h", std::nullopt}, {"0s", std::nullopt}, {"-5m", std::nullopt},
        {"2d", std::nullopt}, {"1e400h", std::nullopt}, {"nanm", std::nullopt}, {"10000h", std::nullopt},
        {"5 m", std::nullopt}, {"m5", std::nullopt}, {".5m", 30.0}, {"5.m", 300.0}, {".m", std::nullopt},
        {"1.2.3s", std::nullopt}, {"+5s", std::nullopt}, {"1e3s", std::nullopt},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(app::ParseSimLength(test.text), test.seconds) << '"' << test.text << '"';
    }
}

std::vector<SimEvent> Between(app::MilestoneWatch& watch, const SimSample& before, const SimSample& now) {
    const auto events = watch.Between(before, now);
    return {events.begin(), events.end()};
}

TEST(MilestoneWatch, TellsWhatChangedBetweenTwoReadings) {
    app::MilestoneWatch watch;
    SimSample start;
    start.wave = 8;
    EXPECT_TRUE(Between(watch, start, start).empty());

    SimSample hired = start;
    hired.wave = 10;
    hired.hired = 1;
    hired.offersBought = 1;
    EXPECT_EQ(Between(watch, start, hired), (std::vector{SimEvent::Hire, SimEvent::Upgrade, SimEvent::Wave10}));

    // The boss walks; the barricades break under it: lost, and the waves go back.
    SimSample boss = hired;
    boss.boss = true;
    SimSample broken = boss;
    broken.wave = 9;
    broken.breaks = 1;
    broken.boss = false;
    EXPECT_EQ(Between(watch, boss, broken), (std::vector{SimEvent::BossLost, SimEvent::Break}));
    // A break without a boss is a break only.
    SimSample again = broken;
    again.breaks = 2;
    EXPECT_EQ(Between(watch, broken, again), std::vector{SimEvent::Break});

    // Wave 10 reached again after the break is no milestone; beating the boss and wave 20 are.
    SimSample replayed = again;
    replayed.wave = 10;
    EXPECT_TRUE(Between(watch, again, replayed).empty());
    SimSample won = replayed;
    won.bossesWon = 1;
    won.wave = 21;
    EXPECT_EQ(Between(watch, replayed, won), (std::vector{SimEvent::BossWon, SimEvent::Wave10}));

    // A night starts the count of tenth waves over.
    SimSample night = won;
    night.nights = 1;
    night.wave = 5;
    EXPECT_EQ(Between(watch, won, night), std::vector{SimEvent::Night});
    SimSample tenth = night;
    tenth.wave = 10;
    EXPECT_EQ(Between(watch, night, tenth), std::vector{SimEvent::Wave10});
}

TEST(NightJudge, TakesANightOnceItsMedalsRaiseTheDamageMoreThanTheLastMinutesDid) {
    constexpr double PerMedal = 0.1;
    const auto judge = [](double startDps, double dpsNow) {
        app::NightJudge night;
        // Five minutes of growth from startDps to dpsNow.
        for (double time = 0.0; time <= app::NightJudge::WindowSeconds; time += 1.0) {
            night.Record(time, startDps + (dpsNow - startDps) * time / app::NightJudge::WindowSeconds);
        }
        return night;
    };
    const struct {
        double startDps;
        double dpsNow;
        double medalsHeld;
        double medalsForNight;
        bool takes;
    } cases[] = {
        {100.0, 100.0, 0.0, 10.0, true},    // stalled: doubled damage pays
        {100.0, 150.0, 0.0, 10.0, true},    // +50 % in five minutes, the night doubles
        {100.0, 400.0, 0.0, 10.0, false},   // growing faster than the night would give
        {100.0, 100.0, 0.0, 2.0, false},    // +20 %: below the least worth a reset
        {100.0, 100.0, 100.0, 10.0, false}, // 10 more on 100 held is +9 %
        {100.0, 100.0, 100.0, 40.0, true},  // 40 more on 100 held is +36 %
        {100.0, 100.0, 0.0, 0.0, false},    // nothing paid
    };
    for (const auto& test : cases) {
        const app::NightJudge night = judge(test.startDps, test.dpsNow);
        EXPECT_EQ(night.ShouldTakeNight(test.medalsHeld, test.medalsForNight, PerMedal, test.dpsNow), test.takes)
            << test.startDps << " -> " << test.dpsNow << ", medals " << test.medalsHeld << " + " << test.medalsForNight;
    }
    // Until five minutes are known, and again after a night, nothing is judged.
    app::NightJudge young;
    young.Record(0.0, 100.0);
    EXPECT_FALSE(young.ShouldTakeNight(0.0, 10.0, PerMedal, 100.0));
    app::NightJudge forgotten = judge(100.0, 100.0);
    forgotten.Forget();
    EXPECT_FALSE(forgotten.ShouldTakeNight(0.0, 10.0, PerMedal, 100.0));
}

TEST(SimInvariants, ReportsEachBreachOnceNamingItsTime) {
    SimSample before;
    before.timeSeconds = 170.0;
    before.wave = 1;
    SimSample now = before;
    now.timeSeconds = 181.0;

    app::SimInvariants tapping(5.0);
    tapping.Check(before, now, 10.0, 11.0);
    ASSERT_EQ(tapping.Breaches().size(), 1U) << "still at wave 1 after three minutes of tapping";
    EXPECT_NE(tapping.Breaches()[0].find("0:03:01"), std::string::npos) << tapping.Breaches()[0];

    app::SimInvariants idle(0.0);
    idle.Check(before, now, 10.0, 11.0);
    EXPECT_TRUE(idle.Breaches().empty()) << "an idle player is not bound to progress";

    SimSample negative = now;
    negative.gold = -1.0;
    SimSample back = now;
    back.timeSeconds = 100.0;
    idle.Check(now, negative, 11.0, 12.0);
    idle.Check(now, negative, 12.0, 13.0);
    idle.Check(now, back, 13.0, 14.0);
    idle.Check(now, now, 14.0, 13.0);
    ASSERT_EQ(idle.Breaches().size(), 2U) << "one negative amount and one step back in time, each once";
    EXPECT_NE(idle.Breaches()[0].find("negative"), std::string::npos);
    EXPECT_NE(idle.Breaches()[1].find("went back"), std::string::npos);
}

}  // namespace
}  // namespace gravetap::tests
