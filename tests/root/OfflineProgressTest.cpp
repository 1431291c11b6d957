// The time away turned into progress: over the real wave generator and profile, waves after the first
// boss all have 1000 health, the defenders have a fixed damage per second, and a wave costs at least
// 30 s and passes only when killed within 600 s, at most 100 waves per calculation.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "engine/logging/Log.h"
#include "engine/time/DateTime.h"
#include "engine/time/TimeSpan.h"
#include "game/bignum/InfInt.h"
#include "game/shared/Character.h"
#include "tests/root/OfflineProgressRig.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/LogCapture.h"

namespace gravetap::root {
namespace {

using bignum::InfInt;
using shared::Character;
using engine::TimeSpan;

// Turns a saved wave, an exit time and a fixed damage per second into gold and a new wave number,
// and checks both along with the log. The tests write the saves, call Load, then run
// RecalculateWave directly or through the scene's starts. Saves have to be written before Load,
// which reads them. Log lines are counted as text, so their exact wording, odd spellings included,
// is part of what is tested. After a calculation that passes waves, the generator stands one wave
// before the one reached, and its Start takes the last step.
constexpr int SavedWave = 20;

class OfflineProgressTest : public ::testing::Test {
protected:
    /// Wave 20 saved with `savedHealth` left, the player gone for `away`, the defenders at `dps`.
    root::GameController& Away(TimeSpan away, int dps, int savedHealth) {
        // Panda is an animal to the roster, so `dps` is the full strength returned for
        // Character::All.
        rig.roster.Hire(Character::Panda, dps);
        rig.WriteWaveSave(SavedWave, savedHealth);
        rig.WriteExitTime(away);
        return rig.Load();
    }

    [[nodiscard]] std::string Gold() const { return rig.profile->Gold().ToFullString(); }
    // Counts matches that do not overlap, by resuming after the end of the last one. `line` must
    // not be empty, or the search would stay in place forever. It matches any part of the text, so
    // callers add "info: " and the line break where a whole line is meant.
    [[nodiscard]] int Count(const std::string& line) const {
        const std::string text = log.Text();
        int count = 0;
        for (auto at = text.find(line); at != std::string::npos; at = text.find(line, at + line.size())) {
            ++count;
        }
        return count;
    }

    tests::OfflineProgressRig rig;
    // Declared after the rig, so it is destroyed before it. The info level is needed for the lines
    // the tests count.
    tests::LogCapture log{spdlog::level::info};
};

TEST_F(OfflineProgressTest, AnHourPaysTheSavedWaveAndThirtyFiveFullOnesAndStartsTheWaveReached) {
    // The saved 100 health at 10 dps take 10 s, charged as the 30 s minimum; each full wave takes
    // 100 s: 3570 s pay 35 of them, and the 70 s left kill nothing.
    root::GameController& controller = Away(TimeSpan::FromHours(1), 10, 100);
    controller.RecalculateWave();

    EXPECT_EQ(Gold(), std::to_string(100 + 35 * 1000));
    EXPECT_EQ(Count("info: wave passed\n"), 36);
    EXPECT_EQ(Count("info: substract Min Kill Time\n"), 1);
    EXPECT_EQ(Count("info: substract Kill Time\n"), 35);
    EXPECT_EQ(Count("info: timeToKill > offlineTime BREAK\n"), 1);
    EXPECT_EQ(Count("info: offline time left = 70\n"), 1) << "the quick first kill was charged 30 s";
    EXPECT_EQ(Count("info: UPDATING WAVE NUMBER AFTER OFFLINE\n"), 1);
    EXPECT_EQ(rig.manager->WaveNumber, SavedWave + 36 - 1) << "the generator stands just before the wave reached";
    EXPECT_TRUE(rig.manager->LiveZombies().empty()) << "the saved wave is over";

    // Wave 20 plus 36 passed is 56. The calculation leaves the generator at 55, and with no live
    // zombies left Start moves on to 56 instead of resuming.
    rig.manager->Start();
    EXPECT_EQ(rig.manager->WaveNumber, SavedWave + 36);
    EXPECT_EQ(rig.manager->CurrentWaveHP(), InfInt(1000));
}

TEST_F(OfflineProgressTest, EveryLineOfAPassIsLoggedInTheShortForm) {
    Away(TimeSpan::FromSeconds(3600), 10, 100).RecalculateWave();
    const std::string text = log.Text();
    // The short form cuts digits instead of rounding: after the 30 s charge 3570 s are left,
    // logged as 3,5 K. The 10 s kill time is still logged as it was worked out, before the minimum
    // is charged for it.
    const std::string firstPass =
        "info: !!!!!!!!!! GameController RecalculateWave START !!!!!!!!!!\n"
        "info: now diff 01:00:00.000\n"
        "info: diff in seconds = 3600\n"
        "info: dps = 10\n"
        "info: offline time on InfInt = 3,6 K\n"
        "info: ====================\n"
        "info: offline time left = 3,6 K\n"
        "info: wave = 20\n"
        "info: wave hp = 100\n"
        "info: time to kill = 10\n"
        "info: substract Min Kill Time\n"
        "info: wave passed\n"
        "info: ====================\n"
        "info: offline time left = 3,5 K\n"
        "info: wave = 21\n"
        "info: wave hp = 1 K\n"
        "info: time to kill = 100\n"
        "info: substract Kill Time\n";
    // Position 0 also demands that loading the saves logged nothing at this level before the
    // calculation.
    EXPECT_EQ(text.find(firstPass), 0U) << text.substr(0, 1200);
    const std::string end =
        "info: offline time left = 70\n"
        "info: wave = 56\n"
        "info: wave hp = 1 K\n"
        "info: time to kill = 100\n"
        "info: timeToKill > offlineTime BREAK\n"
        "info: UPDATING WAVE NUMBER AFTER OFFLINE\n";
    EXPECT_NE(text.find(end), std::string::npos) << text.substr(text.size() > 800 ? text.size() - 800 : 0);
    // The search begins at the last pass, so the END line counts only when it comes after the wave
    // number update.
    EXPECT_NE(text.find("info: !!!!!!!!!! GameController RecalculateWave END !!!!!!!!!!\n",
                        text.find(end)),
              std::string::npos);
}

TEST_F(OfflineProgressTest, AWaveTooStrongToKillInTimePaysForEverySliceButNeverAdvances) {
    // At 1 dps the saved 100 take 100 s and pass; each full wave takes 1000 s, more than 600: the
    // 3500 s left pay it three times and the 500 s after them nothing.
    Away(TimeSpan::FromHours(1), 1, 100).RecalculateWave();

    EXPECT_EQ(Gold(), std::to_string(100 + 3 * 1000));
    EXPECT_EQ(Count("info: wave passed\n"), 1);
    // The one line belongs to the saved wave, whose 100 s are above the 30 s minimum. The three
    // slices of wave 21 are reported by their own line below.
    EXPECT_EQ(Count("info: substract Kill Time\n"), 1) << "the slices are paid together";
    EXPECT_EQ(Count("info: wave not passed: 3 slices paid at once\n"), 1);
    EXPECT_EQ(rig.manager->WaveNumber, SavedWave) << "set just before wave 21, the one reached";
}

struct PaidCase {
    const char* name;
    TimeSpan away;
    int dps;
    int savedHealth;
    int gold;
    int passed;  ///< waves passed
};

// WithParamInterface adds the parameter to the existing fixture; TestWithParam would bring in a
// second ::testing::Test base.
class OfflineProgressPaidTest : public OfflineProgressTest, public ::testing::WithParamInterface<PaidCase> {};

// At 1 dps, 600 health take exactly the 600 s limit and pass, and the 3000 s left pay three slices
// of 1000. With 601 health the wave is not passed, and 3600 s hold five slices of 601 s. An
// absence of 99,001 ms is rounded up to 100 s, just enough for 100 health.
TEST_P(OfflineProgressPaidTest, PaysTheSlicesThatFitAndPassesTheWavesKilledInTime) {
    const PaidCase& given = GetParam();
    Away(given.away, given.dps, given.savedHealth).RecalculateWave();

    EXPECT_EQ(Gold(), std::to_string(given.gold));
    // The generator is put one before the wave reached, but only if a wave was passed; with none
    // passed it is not moved, so nothing is taken off.
    EXPECT_EQ(rig.manager->WaveNumber, SavedWave + given.passed - (given.passed > 0 ? 1 : 0));
}

// 1000 health a wave after the saved one; a wave costs 30 s to 600 s.
const PaidCase paidCases[] = {
    {"KilledInExactlyTheLongestTimePasses", TimeSpan::FromHours(1), 1, 600, 600 + 3 * 1000, 1},
    {"OneSecondLongerPaysWithoutPassing", TimeSpan::FromHours(1), 1, 601, 5 * 601, 0},
    {"KilledInExactlyTheTimeLeft", TimeSpan::FromSeconds(100), 1, 100, 100, 1},
    {"TheShortestChargeFillsTheTimeLeft", TimeSpan::FromSeconds(30), 10, 100, 100, 1},
    {"ThePartOfASecondAwayCountsAsAWholeOne", TimeSpan::FromMilliseconds(99001), 1, 100, 100, 1},
    {"TheLastSliceFitsExactly", TimeSpan::FromSeconds(601 * 4), 1, 601, 4 * 601, 0},
    {"TheLastSliceFitsWithASecondOver", TimeSpan::FromSeconds(601 * 4 + 600), 1, 601, 4 * 601, 0},
};

INSTANTIATE_TEST_SUITE_P(Cases, OfflineProgressPaidTest, ::testing::ValuesIn(paidCases),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(OfflineProgressTest, ASavedWaveTooStrongKeepsItsZombiesAndIsResumed) {
    // No wave passes, so nothing tells the generator: the saved wave resumes with what it had left.
    Away(TimeSpan::FromHours(1), 1, 1000).RecalculateWave();

    EXPECT_EQ(Gold(), std::to_string(3 * 1000));
    EXPECT_EQ(Count("UPDATING WAVE NUMBER AFTER OFFLINE"), 0);
    EXPECT_EQ(rig.manager->WaveNumber, SavedWave);
    EXPECT_EQ(rig.manager->GetSavedZombiesHP(), InfInt(1000));
    // The zombie from the save is still alive, so Start resumes wave 20 with its 1000 health and
    // does not count on to 21.
    rig.manager->Start();
    EXPECT_EQ(rig.manager->WaveNumber, SavedWave);
    EXPECT_EQ(rig.manager->GetSavedZombiesHP(), InfInt(1000));
}

// Seven days at 100 s a wave would pay for thousands of waves, so the cap of 5 is what stops the
// loop. The saved wave counts towards it: 100 gold for that one and 1000 for each of the four
// after it, ending at 24, just before wave 25.
TEST_F(OfflineProgressTest, TheWaveCapEndsTheCalculation) {
    rig.gameConfig.offlineAndTimeTravel.maxWavesToPass = 5;
    Away(TimeSpan::FromDays(7), 10, 100).RecalculateWave();

    EXPECT_EQ(Gold(), std::to_string(100 + 4 * 1000));
    EXPECT_EQ(Count("info: wavesPassed >= maxWavesToPass BREAK\n"), 1);
    EXPECT_EQ(Count("info: timeToKill > offlineTime BREAK\n"), 0);
    EXPECT_EQ(rig.manager->WaveNumber, SavedWave + 5 - 1);
}

TEST_F(OfflineProgressTest, AWarmCalculationAllocatesNothingPerPass) {
    // Lifted well above the 360 passes of the ten hour run, which the usual cap of 100 would cut
    // short.
    rig.gameConfig.offlineAndTimeTravel.maxWavesToPass = 100000;
    root::GameController& controller = Away(TimeSpan::FromHours(1), 10, 100);
    const engine::DateTime exit = controller.LastExitTime();
    const spdlog::level::level_enum level = engine::Log::Logger().level();
    // Keeps the lines logged for each pass out of the run, so that text building does not add to
    // the count.
    engine::Log::SetLevel(spdlog::level::warn);
    const auto allocationsAway = [&](TimeSpan away) {
        // Puts the generator back at wave 20, just before the 21 given, so the runs start from the
        // same wave. The clock is set from the same saved exit time, and the counter is made last
        // so that this preparation is not counted.
        rig.manager->UpdateAfterOffline(SavedWave + 1);
        rig.clock.Set(exit + away);
        const tests::AllocationCounter counter;
        controller.RecalculateWave();
        return counter.Count();
    };
    // The first result is dropped, as it may include allocations that happen once and are then
    // reused.
    static_cast<void>(allocationsAway(TimeSpan::FromHours(1)));  // warm
    const std::size_t hour = allocationsAway(TimeSpan::FromHours(1));
    const std::size_t tenHours = allocationsAway(TimeSpan::FromHours(10));
    // The logger is shared by the whole program, so the level found at the start is put back.
    engine::Log::SetLevel(level);
    EXPECT_EQ(tenHours, hour) << "about 360 passes cost what 36 do";
    EXPECT_EQ(rig.manager->WaveNumber, SavedWave + 360 - 1) << "the ten hours did pass their waves";
}

struct UnchangedCase {
    const char* name;
    int savedWave;
    TimeSpan away;
    int dps;
    const char* line;  ///< logged in place of any pass
    bool nightRuns = false;
};

class OfflineProgressUnchangedTest : public OfflineProgressTest,
                                     public ::testing::WithParamInterface<UnchangedCase> {};

TEST_P(OfflineProgressUnchangedTest, NothingIsPaidAndTheSavedWaveStays) {
    const UnchangedCase& given = GetParam();
    rig.roster.Hire(Character::Kitty, given.dps);
    rig.WriteWaveSave(given.savedWave, 100);
    rig.WriteExitTime(given.away);
    // The night has to exist before Load, which hands the controller whatever nightManager holds
    // at that moment, null in the other cases.
    if (given.nightRuns) {
        rig.WithBoosts();
        rig.nightManager->SetIsNightActive(true);
    }
    rig.Load().RecalculateWave();

    EXPECT_EQ(Gold(), "0");
    EXPECT_EQ(rig.manager->WaveNumber, given.savedWave);
    EXPECT_EQ(rig.manager->GetSavedZombiesHP(), InfInt(100));
    EXPECT_EQ(Count(std::string("info: ") + given.line + "\n"), 1) << log.Text();
    // The separator opens a pass of the loop. Only the case that breaks on time gets that far; the
    // others end before the first pass. The line is compared as a std::string because comparing
    // two char pointers would compare addresses.
    EXPECT_EQ(Count("====================\n"), given.line == std::string("timeToKill > offlineTime BREAK") ? 1 : 0);
    EXPECT_EQ(Count("RecalculateWave END"), 1);
    EXPECT_EQ(Count("error"), 0) << log.Text();
}

// Wave 10 is the first boss in the rig, and the limit includes it. In ShorterThanTheMinimumKill
// the 100 health take just 10 s at 10 dps, but the 30 s minimum does not fit into 20 s, so nothing
// is paid. A clock set back an hour gives -3600 s, which leaves no time to spend.
const UnchangedCase unchangedCases[] = {
    {"BeforeTheFirstBoss", 5, TimeSpan::FromHours(1), 10, "Wave number <= first boss wave nubmer"},
    {"AtTheFirstBoss", 10, TimeSpan::FromHours(1), 10, "Wave number <= first boss wave nubmer"},
    {"ClockSetBack", SavedWave, -TimeSpan::FromHours(1), 10, "offline time on InfInt = -3,6 K"},
    {"ShorterThanTheMinimumKill", SavedWave, TimeSpan::FromSeconds(20), 10, "timeToKill > offlineTime BREAK"},
    {"DefendersTooWeakForOneDamageASecond", SavedWave, TimeSpan::FromHours(1), 0,
     "RecalculateWave dps is zero: no wave passed"},
    {"DuringANight", SavedWave, TimeSpan::FromHours(1), 10, "RecalculateWave a night runs: no wave passed",
     true},
};

INSTANTIATE_TEST_SUITE_P(Cases, OfflineProgressUnchangedTest, ::testing::ValuesIn(unchangedCases),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

// An empty roster and a null one must end the same way. The log takes in both rigs, which is why
// the line is expected twice.
TEST_F(OfflineProgressTest, WithNoFighterHiredNothingChanges) {
    rig.WriteWaveSave(SavedWave, 100);
    rig.WriteExitTime(TimeSpan::FromHours(1));
    rig.Load().RecalculateWave();
    tests::OfflineProgressRig noRoster;
    noRoster.WriteWaveSave(SavedWave, 100);
    noRoster.WriteExitTime(TimeSpan::FromHours(1));
    noRoster.Load(false).RecalculateWave();

    EXPECT_EQ(Count("info: RecalculateWave character does not purchased\n"), 2) << "an empty roster, then none";
    EXPECT_EQ(Gold(), "0");
    EXPECT_EQ(noRoster.profile->Gold(), InfInt::Zero);
    EXPECT_EQ(rig.manager->WaveNumber, SavedWave);
    EXPECT_EQ(noRoster.manager->WaveNumber, SavedWave);
}

// The roster leaves Tank and Tankist out of both the purchased count and the Character::All total,
// so the controller has to ask for them by name. Their 6 and 4 make 10 dps, and the hour pays the
// same as with a Panda of 10.
TEST_F(OfflineProgressTest, TheTankAloneCountsAsHiredAndAddsItsStrength) {
    rig.roster.Hire(Character::Tank, 6);
    rig.roster.Hire(Character::Tankist, 4);
    rig.WriteWaveSave(SavedWave, 100);
    rig.WriteExitTime(TimeSpan::FromHours(1));
    rig.Load().RecalculateWave();

    EXPECT_EQ(Count("info: dps = 10\n"), 1);
    EXPECT_EQ(Gold(), std::to_string(100 + 35 * 1000));
}

TEST_F(OfflineProgressTest, TheLateStartRunsTheCalculationThenStartsTheWaveReached) {
    Away(TimeSpan::FromHours(1), 10, 100);
    rig.controllerScene->RunStarts();

    EXPECT_EQ(rig.roster.manualStarts, 1);
    // RunStarts carries on past the calculation: the generator is left at 55 and starting the wave
    // brings it to 56.
    EXPECT_EQ(rig.manager->WaveNumber, SavedWave + 36);
    EXPECT_TRUE(rig.manager->IsWaveStarted());
    EXPECT_EQ(Gold(), std::to_string(100 + 35 * 1000));
}

TEST_F(OfflineProgressTest, AFailedCalculationStillStartsTheSavedWave) {
    Away(TimeSpan::FromHours(1), 10, 100);
    // Can be set after loading, since the damage is asked for when the calculation runs. The
    // exception must end the calculation alone: it is logged, no gold is added, and the wave start
    // that follows still happens.
    rig.roster.failsDps = true;
    rig.controllerScene->RunStarts();

    EXPECT_NE(log.Text().find("error: GameController RecalculateWave: no damage per second today"),
              std::string::npos);
    EXPECT_TRUE(rig.manager->IsWaveStarted());
    EXPECT_EQ(rig.manager->WaveNumber, SavedWave);
    EXPECT_EQ(Gold(), "0");
}

// Without an exit time there is no span to measure, so the calculation is skipped altogether and
// not even its START line is logged.
TEST_F(OfflineProgressTest, WithoutASavedExitTimeTheLateStartOnlyStartsTheWave) {
    rig.roster.Hire(Character::Panda, 10);
    rig.WriteWaveSave(SavedWave, 100);
    rig.Load();
    rig.controllerScene->RunStarts();

    EXPECT_EQ(Count("RecalculateWave"), 0);
    EXPECT_EQ(rig.manager->WaveNumber, SavedWave) << "the saved wave resumed";
    EXPECT_TRUE(rig.manager->IsWaveStarted());
    EXPECT_EQ(Gold(), "0");
}

// Three physics steps and one frame give different counts, so a call forwarded to the wrong method
// would show.
TEST_F(OfflineProgressTest, EveryFrameAndPhysicsStepReachesTheDefenders) {
    Away(TimeSpan::FromHours(1), 10, 100);
    engine::Scene& scene = *rig.controllerScene;
    scene.RunStarts();
    for (int step = 0; step < 3; ++step) {
        scene.RunFixedUpdate();
    }
    scene.RunUpdate();
    EXPECT_EQ(rig.roster.fixedUpdates, 3);
    EXPECT_EQ(rig.roster.updates, 1);
}

}  // namespace
}  // namespace gravetap::root
