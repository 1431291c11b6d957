// A time travel over the real wave generator and profile: it pays what the same time away would,
// hands the span to the night and the timers, and play goes on even when the jump passes no wave.
#include <gtest/gtest.h>

#include <vector>

#include "engine/time/TimeSpan.h"
#include "game/bignum/InfInt.h"
#include "game/shared/Character.h"
#include "game/shared/TimerType.h"
#include "tests/root/OfflineProgressRig.h"

namespace gravetap::root {
namespace {

using engine::TimeSpan;
using shared::Character;

constexpr int SavedWave = 20;

/// Wave 20 saved with `savedHealth` left and the defenders at `dps`; no exit time unless `away`.
GameController& Prepare(tests::OfflineProgressRig& rig, int dps, int savedHealth, TimeSpan away = TimeSpan::Zero()) {
    rig.roster.Hire(Character::Panda, dps);
    rig.WriteWaveSave(SavedWave, savedHealth);
    if (away > TimeSpan::Zero()) {
        rig.WriteExitTime(away);
    }
    return rig.Load();
}

TEST(TimeTravel, AnHourJumpedPaysTheGoldAndWavesOfAnHourAway) {
    tests::OfflineProgressRig away;
    Prepare(away, 10, 100, TimeSpan::FromHours(1)).LateStart();

    tests::OfflineProgressRig travelled;
    GameController& controller = Prepare(travelled, 10, 100);
    controller.LateStart();  // nothing to pay: no exit time
    const bignum::InfInt goldBefore(travelled.profile->Gold());
    controller.StartTimeTravel(TimeSpan::FromHours(1));  // no window: applied at once

    EXPECT_EQ(travelled.profile->Gold().ToFullString(),
              (bignum::InfInt(away.profile->Gold()).Add(goldBefore)).ToFullString());
    EXPECT_EQ(travelled.manager->WaveNumber, away.manager->WaveNumber);
    EXPECT_EQ(travelled.manager->WaveNumber, SavedWave + 36);
    EXPECT_FALSE(travelled.manager->IsTimeTravelLocked());
    EXPECT_EQ(travelled.roster.timeTravels, 1) << "the defenders forgot their targets";
}

TEST(TimeTravel, TheSpanShortensTheBoostsAndCountsForTheNightAndBackwardsCountsAsNothing) {
    struct Case {
        TimeSpan asked;
        TimeSpan handed;
    };
    for (const Case c : {Case{TimeSpan::FromHours(1), TimeSpan::FromHours(1)},
                         Case{TimeSpan::FromHours(-4), TimeSpan::Zero()}}) {
        tests::OfflineProgressRig rig;
        rig.roster.Hire(Character::Panda, 10);
        rig.WriteWaveSave(SavedWave, 100);
        rig.gameConfig.tank._duration = 4;
        rig.WithBoosts();
        rig.timersManager->StartTimer(shared::TimerType::Tank);
        const TimeSpan tankLeft = rig.timersManager->GetTimeToEnd(shared::TimerType::Tank);
        ASSERT_GT(tankLeft, TimeSpan::FromHours(1)) << "the tank boost outlasts the jump";
        GameController& controller = rig.Load();

        controller.ApplyTimeTravel(c.asked);
        EXPECT_EQ(rig.timersManager->GetTimeToEnd(shared::TimerType::Tank), tankLeft - c.handed);
        EXPECT_TRUE(rig.timersManager->IsTimerActive(shared::TimerType::Tank));
        EXPECT_DOUBLE_EQ(rig.nightManager->Serialize()["medalsTimeTravelBonus"].get<double>(), c.handed.TotalHours());
        EXPECT_EQ(controller.LastExitTime(), rig.clock.UtcNow() - c.handed);
    }
}

TEST(TimeTravel, AJumpThatPassesNoWavePlaysTheInterruptedWaveAgain) {
    // 1 dps against 1000 health: 1000 s to kill, beyond the 600 s a wave may take, so none passes.
    tests::OfflineProgressRig rig;
    GameController& controller = Prepare(rig, 1, 1000);
    controller.LateStart();
    ASSERT_EQ(rig.manager->WaveNumber, SavedWave);

    controller.StartTimeTravel(TimeSpan::FromHours(1));
    EXPECT_FALSE(rig.manager->IsTimeTravelLocked()) << "the lock would keep every wave away";
    EXPECT_TRUE(rig.manager->IsWaveStarted());
    EXPECT_EQ(rig.manager->WaveNumber, SavedWave);
    EXPECT_GT(rig.profile->Gold(), bignum::InfInt::Zero) << "the slices of time still paid";
}

}  // namespace
}  // namespace gravetap::root
