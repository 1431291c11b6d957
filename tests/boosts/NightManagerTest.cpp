// The night's medal arithmetic and bookkeeping: the first night, a poorer cycle, the days since the
// last night with the boosts used in them, the factor rolled once a cycle, the save, damaged saves
// and a clock set back.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/logging/Log.h"
#include "game/bignum/InfInt.h"
#include "game/boosts/NightManager.h"
#include "tests/boosts/BoostsRig.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/LogCapture.h"

namespace gravetap::boosts {
namespace {

using bignum::InfInt;
using engine::DateTime;
using engine::TimeSpan;
using shared::TimerType;
using tests::BoostsRig;
using Journal = std::vector<std::string>;

// Checks how many medals the night manager promises and what it remembers from one night to the
// next. Many tests write a hand-made save through LoadCycle, restart the rig over it and compare
// Medals with a number worked out by hand; others drive the manager's own calls. Several tests
// change the settings after Start and expect them to take effect, so they rely on the manager
// reading them when it calculates. A calculation belongs before ResetOnNight, which turns its
// result into the previous night's medals and begins a new cycle.
TimeSpan Hours(double hours) {
    return TimeSpan::FromHours(hours);
}

/// A night save after the first night; members not given are as a fresh cycle has them.
struct CycleSave {
    // With both gold amounts equal, here zero, the cycle does not count as poorer, so a test that
    // leaves them out gets the rule of elapsed days. Amounts are text so that they can exceed the
    // built-in integers, as the 30-digit balance further down does.
    const char* goldNow = "0";
    const char* goldPrev = "0";
    const char* medalsPrev = "0";
    const char* medalsAfterNight = "0";
    // Percent added to the night's medals: 10 turns 1000 into 1100.
    int gasBonus = 0;
    float multiplier = 1.0F;
    double travelHours = 0.0;
    // Measured back from the rig's clock at the moment of loading; a negative span puts the last
    // night in the future.
    TimeSpan sinceLastNight;
};

class NightManagerTest : public ::testing::Test {
protected:
    NightManagerTest() {
        // An equal minimum and maximum leave the roll one possible outcome, so the expected
        // amounts are exact whatever the generator gives.
        rig.gameConfig.nightSettings.randomMultiplierMin = 1.0F;
        rig.gameConfig.nightSettings.randomMultiplierMax = 1.0F;
        rig.Start();
    }

    // Uses the number's own save form, so the hand-made saves follow InfInt if that form changes.
    [[nodiscard]] static nlohmann::json Amount(const char* value) {
        return InfInt(std::string_view(value)).Serialize();
    }

    /// Writes the cycle's save and restarts over it.
    void LoadCycle(const CycleSave& cycle) {
        // The restart drops timers that were not saved, so a test starts its boosts after this
        // call. The first-night flag is set because without it the fixed first-night medals would
        // hide the amounts given here.
        rig.WriteSave(
            NightManager::FileName,
            nlohmann::json{{"isNightActive", false},
                           {"firstNightPassed", true},
                           {"goldNow", Amount(cycle.goldNow)},
                           {"goldPrev", Amount(cycle.goldPrev)},
                           {"medalsPrev", Amount(cycle.medalsPrev)},
                           {"medalsAfterNight", Amount(cycle.medalsAfterNight)},
                           {"medalsFuture", Amount("0")},
                           {"gasMultiProfitMedalsBonus", cycle.gasBonus},
                           {"medalsRandomMultiplier", cycle.multiplier},
                           {"medalsTimeTravelBonus", cycle.travelHours},
                           {"lastNightActivation", BoostsRig::Ms(rig.clock.UtcNow() - cycle.sinceLastNight)}}
                .dump());
        rig.Start();
    }

    // Not a mere read: the first call of a cycle rolls the random factor, and the result is stored
    // as the night's medals, which MedalsForNight then returns.
    [[nodiscard]] std::string Medals() { return rig.night->CalculateFutureMedals().DebugToString(); }

    BoostsRig rig;
};

// ---- the first night and a poorer cycle -------------------------------------------------------------

struct FirstNightCase {
    const char* name;
    float multiplier;
    const char* medals;
};

// Google Test builds a new fixture for each row, so no row sees the rolled factor or the files of
// another.
class FirstNight : public NightManagerTest, public ::testing::WithParamInterface<FirstNightCase> {};

TEST_P(FirstNight, GivesTheAuthoredMedalsTimesTheFactor) {
    rig.gameConfig.nightSettings.randomMultiplierMin = GetParam().multiplier;
    rig.gameConfig.nightSettings.randomMultiplierMax = GetParam().multiplier;
    // Neither the gold nor the three days may show in the result: a first night pays the
    // configured 10 medals times the factor, so 15 at 1.5.
    rig.night->UpdateGoldNow(InfInt(123456));
    rig.clock.Advance(TimeSpan::FromDays(3));
    EXPECT_FALSE(rig.night->FirstNightPassed());
    EXPECT_EQ(Medals(), GetParam().medals);
    EXPECT_EQ(rig.night->MedalsForNight().DebugToString(), GetParam().medals);
}

// The row names become part of the test names, where Google Test rejects spaces.
INSTANTIATE_TEST_SUITE_P(NightManager, FirstNight,
                         ::testing::Values(FirstNightCase{"FactorOne", 1.0F, "10.0"},
                                           FirstNightCase{"FactorOneAndAHalf", 1.5F, "15.0"},
                                           FirstNightCase{"FactorBelowOne", 0.9F, "9.0"}),
                         [](const auto& row) { return std::string(row.param.name); });

struct PoorerCase {
    const char* name;
    const char* goldPrev;
    const char* goldNow;
    const char* medalsPrev;
    // The share in percent, applied after the gold ratio.
    int badMedalsPercent;
    const char* medals;
};

class PoorerCycle : public NightManagerTest, public ::testing::WithParamInterface<PoorerCase> {};

TEST_P(PoorerCycle, GivesAShareOfTheLastNightsMedalsScaledByTheGold) {
    const PoorerCase& c = GetParam();
    rig.gameConfig.nightSettings.badMedalsPercent = c.badMedalsPercent;
    // The balance of a million and the five days would give far more than the amounts expected
    // below, so a cycle that took the rule of elapsed days instead would be noticed.
    LoadCycle({.goldNow = c.goldNow,
               .goldPrev = c.goldPrev,
               .medalsPrev = c.medalsPrev,
               .medalsAfterNight = "1000000",
               .sinceLastNight = TimeSpan::FromDays(5)});
    EXPECT_EQ(Medals(), c.medals);
}

// The order of the steps decides the rounding. Medals times new gold over old gold comes first and
// is cut to a whole number: 80 * 999 / 1000 = 79.92 gives 79. The percent follows and keeps
// hundredths: 10 * 1 / 3 gives 3, and half of that is 1.50, whereas taking the half first would
// give 5 / 3, cut to 1. The plain case is 80 * 500 / 1000 = 40, halved to 20.
INSTANTIATE_TEST_SUITE_P(
    NightManager, PoorerCycle,
    ::testing::Values(PoorerCase{"HalfTheGoldHalfTheShare", "1000", "500", "80", 50, "20.0"},
                      PoorerCase{"NoGoldNoMedals", "1000", "0", "80", 50, "0.0"},
                      PoorerCase{"TheQuotientIsWhole", "1000", "999", "80", 100, "79.0"},
                      PoorerCase{"ThePercentKeepsHundredths", "3", "1", "10", 50, "1.50"}),
    [](const auto& row) { return std::string(row.param.name); });

// ---- the days since the last night --------------------------------------------------------------------

struct DaysCase {
    const char* name;
    TimeSpan sinceLastNight;
    // Added to the elapsed time before it is split into days: 24 hours and 36 travelled count as
    // 60.
    double travelHours;
    int gasBonus;
    const char* medals;
};

class DaysSinceTheLastNight : public NightManagerTest, public ::testing::WithParamInterface<DaysCase> {};

TEST_P(DaysSinceTheLastNight, AreWorthTheBalanceThenAQuarterThenHalvesAndMinutesOfTheNext) {
    const DaysCase& c = GetParam();
    LoadCycle({.medalsAfterNight = "1000",
               .gasBonus = c.gasBonus,
               .travelHours = c.travelHours,
               .sinceLastNight = c.sinceLastNight});
    EXPECT_EQ(Medals(), c.medals);
}

// With a balance of 1000 the first day is worth 1000, the second 250, the third 125 and so on by
// halves. Sixty hours are two whole days and 720 minutes: 1000 + 250 + 125 * 720 / 1440 = 1312.5,
// cut to 1312. Spare seconds do not count, so an hour and 59 seconds is 60 minutes, and 1000 * 60
// / 1440 = 41.6 is cut to 41. A gas bonus of ten percent on one day gives 1100.
INSTANTIATE_TEST_SUITE_P(NightManager, DaysSinceTheLastNight,
                         ::testing::Values(DaysCase{"TwoAndAHalfDays", Hours(60), 0, 0, "1312.0"},
                                           DaysCase{"None", TimeSpan::Zero(), 0, 0, "0.0"},
                                           DaysCase{"HalfADay", Hours(12), 0, 0, "500.0"},
                                           DaysCase{"OneDay", Hours(24), 0, 0, "1000.0"},
                                           DaysCase{"ThreeDays", Hours(72), 0, 0, "1375.0"},
                                           DaysCase{"AnHourAndAHalfMinute",
                                                    Hours(1) + TimeSpan::FromSeconds(59), 0, 0, "41.0"},
                                           DaysCase{"TimeTravelCountsAsTime", Hours(24), 36, 0, "1312.0"},
                                           DaysCase{"TheGasBonusAddsItsPercent", Hours(24), 0, 10, "1100.0"}),
                         [](const auto& row) { return std::string(row.param.name); });

// By the tenth day the worth is 1000 / 1024, under one medal, so sixty days and a hundred years
// have to give the same sum. The extra twelve hours leave part of a day at the end in both cases,
// so that the step for the partial day is covered too.
TEST_F(NightManagerTest, YearsAwayAreWorthWhatTheDaysBeforeTheRateRanOutWere) {
    LoadCycle({.medalsAfterNight = "1000", .sinceLastNight = Hours(24 * 60 + 12)});
    const std::string twoMonths = Medals();
    LoadCycle({.medalsAfterNight = "1000", .sinceLastNight = Hours(24 * 365 * 100 + 12)});
    EXPECT_EQ(Medals(), twoMonths) << "a century loops no longer once a day is worth nothing";
}

struct ClockBackCase {
    const char* name;
    TimeSpan lastNightAhead;  ///< how far the last night lies after the clock's now
    double travelHours;
    const char* medals;
};

class ClockSetBeforeTheLastNight : public NightManagerTest,
                                   public ::testing::WithParamInterface<ClockBackCase> {};

TEST_P(ClockSetBeforeTheLastNight, CountsNoTimeBeforeItAndNeverNegativeMedals) {
    const ClockBackCase& c = GetParam();
    // The minus turns the distance ahead into a negative time since the night, which places the
    // saved activation after the clock's now.
    LoadCycle(
        {.medalsAfterNight = "1000", .travelHours = c.travelHours, .sinceLastNight = -c.lastNightAhead});
    EXPECT_EQ(Medals(), c.medals);
    EXPECT_FALSE(rig.night->MedalsForNight().IsNegative());
}

// A last night in the future counts as zero elapsed time and is not set against the time travel:
// five days ahead with 24 hours travelled still gives one full day, 1000, and not the worth of
// minus four days.
INSTANTIATE_TEST_SUITE_P(NightManager, ClockSetBeforeTheLastNight,
                         ::testing::Values(ClockBackCase{"AMinute", TimeSpan::FromMinutes(1), 0, "0.0"},
                                           ClockBackCase{"FiveDays", TimeSpan::FromDays(5), 0, "0.0"},
                                           ClockBackCase{"TimeTravelStillCounts", TimeSpan::FromDays(5), 24,
                                                         "1000.0"}),
                         [](const auto& row) { return std::string(row.param.name); });

// ---- the boosts' bonus --------------------------------------------------------------------------------

struct BonusCase {
    const char* name;
    // Relative to the start of a 24-hour window; a negative span begins the run before it.
    TimeSpan startAfterDayStart;
    TimeSpan length;
    const char* bonus;  ///< of 6 medals a minute at 10 percent
};

class BoostBonus : public NightManagerTest, public ::testing::WithParamInterface<BonusCase> {};

TEST_P(BoostBonus, CountsTheWholeMinutesTheRunCoversOfTheWindow) {
    const BonusCase& c = GetParam();
    const DateTime dayStart = rig.clock.UtcNow();
    const TimerObject timer(TimerType::Tank, dayStart + c.startAfterDayStart,
                            dayStart + c.startAfterDayStart + c.length);
    // A day worth 8640 medals is 6 a minute. The manager is new and nothing has been calculated,
    // so the total read below holds this one bonus and nothing else.
    rig.night->AddMedalsBonus(dayStart, dayStart + Hours(24), timer, InfInt(6 * 24 * 60), 10);
    EXPECT_EQ(rig.night->MedalsForNight().DebugToString(), c.bonus);
}

// The bonus is 10 percent of 6 medals for each whole minute of overlap. A run from three hours
// before the window to one hour inside it overlaps 60 minutes: 60 * 6 * 0.1 = 36. Ten minutes and
// 59 seconds count as ten, giving 6. A run that covers more than the window is cut to its 1440
// minutes, 864, and one that ends exactly at the window's start adds nothing.
INSTANTIATE_TEST_SUITE_P(NightManager, BoostBonus,
                         ::testing::Values(BonusCase{"TheWholeDay", TimeSpan::Zero(), Hours(24), "864.0"},
                                           BonusCase{"LongerThanTheDay", -Hours(1), Hours(30), "864.0"},
                                           BonusCase{"EndingInside", -Hours(3), Hours(4), "36.0"},
                                           BonusCase{"StartingInside", Hours(23), Hours(4), "36.0"},
                                           BonusCase{"Inside", Hours(2),
                                                     TimeSpan::FromMinutes(10) + TimeSpan::FromSeconds(59),
                                                     "6.0"},
                                           BonusCase{"EndingAtTheStart", -Hours(4), Hours(4), "0.0"},
                                           BonusCase{"Before", -Hours(5), Hours(4), "0.0"},
                                           BonusCase{"After", Hours(25), Hours(4), "0.0"}),
                         [](const auto& row) { return std::string(row.param.name); });

struct BoostDayCase {
    const char* name;
    const char* medalsAfterNight;
    TimerType boost;
    // Applied to the tank alone; the likes run for the rig's one day whatever stands here.
    int durationHours;
    const char* medals;
};

class BoostedDay : public NightManagerTest, public ::testing::WithParamInterface<BoostDayCase> {};

TEST_P(BoostedDay, AddsTheBoostsShareOfTheDay) {
    const BoostDayCase& c = GetParam();
    rig.gameConfig.tank._duration = c.durationHours;
    LoadCycle({.medalsAfterNight = c.medalsAfterNight, .sinceLastNight = Hours(24)});
    // The run starts at the clock's now, after the 24 elapsed hours, and still earns its bonus:
    // the day windows are laid out forward from now, not back to the last night.
    rig.timers->StartTimer(c.boost);
    EXPECT_EQ(Medals(), c.medals);
}

// A balance of 8640 is 6 medals a minute, so four tank hours add 240 * 6 * 10 percent = 144, and a
// day of likes at 5 percent adds 432. The medals per minute are a whole number: 720 over 1440
// minutes is cut to 0, so even a tank that runs all day adds nothing to it. The hand's timer
// carries no medal bonus.
INSTANTIATE_TEST_SUITE_P(
    NightManager, BoostedDay,
    ::testing::Values(BoostDayCase{"TankAllDay", "8640", TimerType::Tank, 24, "9504.0"},
                      BoostDayCase{"HalfAMedalAMinuteGivesNoBonus", "720", TimerType::Tank, 24, "720.0"},
                      BoostDayCase{"TankFourHours", "8640", TimerType::Tank, 4, "8784.0"},
                      BoostDayCase{"LikesAllDay", "8640", TimerType::Likes, 24, "9072.0"},
                      BoostDayCase{"TheHandGivesNothing", "8640", TimerType::HandDD, 24, "8640.0"}),
    [](const auto& row) { return std::string(row.param.name); });

// ---- the cycle ----------------------------------------------------------------------------------------

TEST_F(NightManagerTest, SettingTheNightRaisesItsSignalEveryTime) {
    // Includes setting the value the night already has, false at the start and true twice, since
    // listeners are told of assignments and not just of changes.
    const std::vector<bool> assignments{false, true, true, false};
    Journal expected;
    for (const bool active : assignments) {
        rig.night->SetIsNightActive(active);
        EXPECT_EQ(rig.night->IsNightActive(), active);
        expected.push_back(fmt::format("night {}", active));
    }
    EXPECT_EQ(rig.journal, expected);
    EXPECT_TRUE(rig.night->IsDirty());
}

TEST_F(NightManagerTest, TheFactorIsRolledOnceACycleAndKeptAcrossARestart) {
    rig.gameConfig.nightSettings.randomMultiplierMin = 0.5F;
    rig.gameConfig.nightSettings.randomMultiplierMax = 2.0F;
    // Creating and loading the night roll nothing; the factor appears with the first calculation.
    EXPECT_EQ(rig.night->MedalsRandomMultiplier(), NightManager::UnrolledMultiplier);
    const std::string first = Medals();
    const float factor = rig.night->MedalsRandomMultiplier();
    EXPECT_GE(factor, 0.5F);
    EXPECT_LE(factor, 2.0F);
    // A second calculation reuses the stored factor; a new roll here could change the medals
    // already shown.
    EXPECT_EQ(Medals(), first);
    rig.Save();
    rig.Start();
    // The comparison is exact, so the factor must come back from the JSON text as the same float.
    EXPECT_EQ(rig.night->MedalsRandomMultiplier(), factor);

    // The reset drops the factor, so that the coming cycle rolls its own. The marker is saved like
    // a factor and must be recognised again after the restart.
    rig.night->ResetOnNight();
    EXPECT_EQ(rig.night->MedalsRandomMultiplier(), NightManager::UnrolledMultiplier);
    rig.Save();
    rig.Start();
    EXPECT_EQ(rig.night->MedalsRandomMultiplier(), NightManager::UnrolledMultiplier)
        << "the marker survives the save";
}

TEST_F(NightManagerTest, APreviewRollsNothingAndShowsTheRolledFactorOnceThereIsOne) {
    rig.gameConfig.nightSettings.randomMultiplierMin = 2.0F;
    rig.gameConfig.nightSettings.randomMultiplierMax = 2.0F;
    // Without a rolled factor the preview counts it as 1, which here gives the 10 first-night
    // medals, and it leaves the save unchanged.
    const bignum::InfInt atFactorOne(rig.night->PreviewFutureMedals());
    EXPECT_EQ(rig.night->MedalsRandomMultiplier(), NightManager::UnrolledMultiplier);
    EXPECT_FALSE(rig.night->IsDirty());

    rig.night->CalculateFutureMedals();
    // Now that a factor of 2 is rolled, the preview has to agree with the stored result, 20.
    EXPECT_EQ(rig.night->PreviewFutureMedals(), rig.night->MedalsForNight());
    EXPECT_EQ(rig.night->MedalsForNight(), bignum::InfInt(atFactorOne).Multiply(2)) << "a factor of 2";
}

TEST_F(NightManagerTest, ASaveWithoutTheFactorGivesNoMedalsThatCycle) {
    LoadCycle({.medalsAfterNight = "1000", .sinceLastNight = Hours(24)});
    nlohmann::json saved = nlohmann::json::parse(rig.ReadSave(NightManager::FileName));
    saved.erase("medalsRandomMultiplier");
    rig.WriteSave(NightManager::FileName, saved.dump());
    rig.Start();
    // A missing factor is not taken as an unrolled one: a roll would give 1 here and the day's
    // full 1000.
    EXPECT_EQ(Medals(), "0.0");
}

TEST_F(NightManagerTest, TheProfilesNightResetStartsANewCycle) {
    // Gold adds up, 700 + 300, and the sum of 1000 becomes the previous cycle's gold at the reset.
    rig.night->UpdateGoldNow(InfInt(700));
    rig.night->UpdateGoldNow(InfInt(300));
    rig.night->AddTimeTravelBonus(Hours(5));
    rig.night->AddTimeTravelBonus(-Hours(50));
    // The calculation has to come before the reset: its 10 medals are what the reset moves to
    // medalsPrev.
    EXPECT_EQ(Medals(), "10.0");
    rig.night->UpdateMedalsBeforeNight(InfInt(4));
    // Moves the clock so that the activation time written by the reset differs from the one the
    // new night began with.
    rig.clock.Advance(Hours(1));
    rig.night->ResetOnNight();
    // The balance after the night, 4 + 10, is set after the reset and is what the days of the next
    // cycle are worth.
    rig.night->UpdateMedalsAfterNight(InfInt(14));

    EXPECT_TRUE(rig.night->FirstNightPassed());
    EXPECT_EQ(rig.night->MedalsBeforeNight(), InfInt(4));
    const nlohmann::json saved = rig.night->Serialize();
    EXPECT_EQ(saved["goldNow"], InfInt(0).Serialize());
    EXPECT_EQ(saved["goldPrev"], InfInt(1000).Serialize());
    EXPECT_EQ(saved["medalsPrev"], InfInt(10).Serialize());
    EXPECT_EQ(saved["medalsAfterNight"], InfInt(14).Serialize());
    EXPECT_EQ(saved["medalsTimeTravelBonus"], 0.0);
    EXPECT_EQ(saved["lastNightActivation"], BoostsRig::Ms(rig.clock.UtcNow()));

    // The new cycle earns as much gold as the last one: a day since the night is worth the balance.
    rig.night->UpdateGoldNow(InfInt(1000));
    rig.clock.Advance(Hours(24));
    // Equal gold is not poorer, so the first full day gives the whole balance of 14 and not a
    // share of the last night's 10.
    EXPECT_EQ(Medals(), "14.0");
}

TEST_F(NightManagerTest, AWarmCalculationWithFullHistoriesAllocatesNothing) {
    LoadCycle({.medalsAfterNight = "123456789012345678901234567890",
               .gasBonus = 5,
               .sinceLastNight = TimeSpan::FromDays(30)});
    const DateTime now = rig.clock.UtcNow();
    // The questions at the end of each round end both runs, so each start adds an activation, and
    // ten rounds fill both histories to their limit.
    for (int i = 0; i < 10; ++i) {
        rig.timers->StartTimer(TimerType::Tank);
        rig.timers->StartTimer(TimerType::Likes);
        // Ten steps of 30 hours spread the runs over 12.5 days, well within the 30 days the
        // calculation goes through once the clock is set back.
        rig.clock.Advance(Hours(30));
        EXPECT_FALSE(rig.timers->IsTimerActive(TimerType::Tank));
        EXPECT_FALSE(rig.timers->IsTimerActive(TimerType::Likes));
    }
    rig.clock.Set(now);  // the remembered runs now lie in the day windows ahead
    const spdlog::level::level_enum level = engine::Log::Logger().level();
    // Log lines below warning are held back while allocations are counted, so that formatting a
    // message is not charged to the calculation.
    engine::Log::SetLevel(spdlog::level::warn);
    static_cast<void>(rig.night->CalculateFutureMedals());  // warm
    std::size_t calculation = 0;
    {
        const tests::AllocationCounter counter;
        static_cast<void>(rig.night->CalculateFutureMedals());
        // The count is taken inside the scope and checked outside it, so that the work of the
        // assertion is not counted.
        calculation = counter.Count();
    }
    rig.night->ResetOnNight();  // warm: the previous cycle's numbers take the size of this one's
    std::size_t reset = 0;
    {
        const tests::AllocationCounter counter;
        rig.night->ResetOnNight();
        reset = counter.Count();
    }
    engine::Log::SetLevel(level);
    EXPECT_EQ(calculation, 0U);
    EXPECT_EQ(reset, 0U);
}

// ---- the save -----------------------------------------------------------------------------------------

TEST_F(NightManagerTest, TheSaveKeepsItsKeysInOrderAndRoundTrips) {
    rig.night->UpdateGoldNow(InfInt(250));
    rig.night->AddTimeTravelBonus(TimeSpan::FromMinutes(90));
    rig.night->SetIsNightActive(true);
    static_cast<void>(rig.night->CalculateFutureMedals());
    rig.Save();
    // Compared as text, because comparing parsed JSON would not notice a change in the order of
    // the keys. Doubled braces stand for single ones in the format string. The 90 minutes are
    // saved as 1.5 hours, the medals are the first night's 10, and the last activation is the
    // clock's now although no night has passed, because a new night counts from there.
    const std::string expected = fmt::format(
        R"({{"isNightActive":true,"firstNightPassed":false,"goldNow":{{"modulo":0,"value":"250"}},)"
        R"("goldPrev":{{"modulo":0,"value":"0"}},"medalsPrev":{{"modulo":0,"value":"0"}},)"
        R"("medalsAfterNight":{{"modulo":0,"value":"0"}},"medalsFuture":{{"modulo":0,"value":"10"}},)"
        R"("gasMultiProfitMedalsBonus":0,"medalsRandomMultiplier":1.0,"medalsTimeTravelBonus":1.5,)"
        R"("lastNightActivation":{}}})",
        BoostsRig::Ms(rig.clock.UtcNow()));
    EXPECT_EQ(rig.ReadSave(NightManager::FileName), expected);

    const nlohmann::json saved = rig.night->Serialize();
    rig.Start();
    EXPECT_TRUE(rig.journal.empty()) << "loading the night raises no signal";
    EXPECT_TRUE(rig.night->IsNightActive());
    // Comparing the save forms takes in each saved member at once.
    EXPECT_EQ(rig.night->Serialize(), saved);
}

struct DamagedNightCase {
    const char* name;
    const char* member;
    nlohmann::json value;  ///< null: the member is left out
    const char* goldNow;   ///< as loaded: "0" when the loading stopped before it
    std::string logged;
};

class DamagedNightSave : public NightManagerTest, public ::testing::WithParamInterface<DamagedNightCase> {};

TEST_P(DamagedNightSave, CostsOnlyTheNightsOwnData) {
    const DamagedNightCase& c = GetParam();
    // A running tank, saved to its own file, shows whether damage in the night's file reaches the
    // timers.
    rig.timers->StartTimer(TimerType::Tank);
    rig.night->UpdateGoldNow(InfInt(77));
    rig.Save();
    nlohmann::json saved = nlohmann::json::parse(rig.ReadSave(NightManager::FileName));
    if (c.value.is_null()) {
        saved.erase(c.member);
    } else {
        saved[c.member] = c.value;
    }
    rig.WriteSave(NightManager::FileName, saved.dump());
    // The capture has to exist before Start, because the warnings come from the loading.
    const tests::LogCapture log(spdlog::level::warn);
    rig.Start();

    EXPECT_EQ(rig.night->Serialize()["goldNow"], InfInt(std::string_view(c.goldNow)).Serialize());
    EXPECT_NE(log.Text().find("nightManager.json"), std::string::npos) << log.Text();
    EXPECT_NE(log.Text().find(c.logged), std::string::npos) << log.Text();
    EXPECT_TRUE(rig.timers->IsTimerActive(TimerType::Tank)) << "the timers' file is untouched";
    // Whatever was loaded, the next calculation still has to work and may not go below zero.
    EXPECT_FALSE(rig.night->CalculateFutureMedals().IsNegative());
}

// Members are read in the order they are saved, so damage after goldNow leaves the 77 in place,
// and damage in goldNow itself leaves a new night's 0. The rows cover a missing member, a wrong
// type, a fraction where whole milliseconds are due, and values out of range. 253'402'300'800'000
// is the first millisecond of the year 10000, one past the last accepted. An amount of the right
// shape but below zero is refused as well.
INSTANTIATE_TEST_SUITE_P(
    NightManager, DamagedNightSave,
    ::testing::Values(
        DamagedNightCase{"NoLastNight", "lastNightActivation", nullptr, "77",
                         "\"lastNightActivation\" is missing"},
        DamagedNightCase{"LastNightAsText", "lastNightActivation", "yesterday", "77", "holds a string"},
        DamagedNightCase{"LastNightAsAFraction", "lastNightActivation", 1.5, "77",
                         "expected a 64-bit integer"},
        DamagedNightCase{"LastNightBeyondTheCalendar", "lastNightActivation", 253'402'300'800'000, "77",
                         "outside the years 1 to 9999"},
        DamagedNightCase{"ANegativeBonus", "medalsTimeTravelBonus", -3.0, "77", "expected 0 to"},
        DamagedNightCase{"AnEndlessBonus", "medalsTimeTravelBonus", 1e300, "77", "expected 0 to"},
        DamagedNightCase{"ANegativeFactor", "medalsRandomMultiplier", -1.0, "77", "expected 0 or more"},
        DamagedNightCase{"ANegativeGasBonus", "gasMultiProfitMedalsBonus", -20, "77", "expected 0 or more"},
        DamagedNightCase{"NegativeGold", "goldNow", nlohmann::json{{"value", "-5"}, {"modulo", 0}}, "0",
                         "negative amount"},
        DamagedNightCase{"GoldAsANumber", "goldNow", 5, "0", "json.exception"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(NightManagerTest, AFileThatIsNoJsonLeavesANewNight) {
    rig.WriteSave(NightManager::FileName, "isNightActive: yes");
    const tests::LogCapture log(spdlog::level::warn);
    rig.Start();
    EXPECT_NE(log.Text().find("nightManager.json"), std::string::npos);
    EXPECT_FALSE(rig.night->IsNightActive());
    EXPECT_FALSE(rig.night->FirstNightPassed());
    // These are the fixed first-night medals, so the manager calculates as if no night had passed
    // yet.
    EXPECT_EQ(Medals(), "10.0");
}

}  // namespace
}  // namespace gravetap::boosts
