// A wave the defenders cannot pass is paid for every slice of the time away at once. Here that is
// held against the pass-by-pass loop it replaces, on spans it could still run, with hundredths in
// the health, the gold and the kill times, so that every carry has to come out the same.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/logging/Log.h"
#include "engine/time/TimeSpan.h"
#include "game/bignum/InfInt.h"
#include "game/save/ProfileManager.h"
#include "game/shared/Character.h"
#include "tests/root/OfflineProgressRig.h"
#include "tests/support/LogCapture.h"

namespace gravetap::root {
namespace {

using bignum::InfInt;
using engine::TimeSpan;
using shared::Character;

constexpr int SavedWave = 20;

struct Outcome {
    std::string gold;  ///< with its hundredths
    int wave;          ///< the generator's wave number afterwards

    friend bool operator==(const Outcome&, const Outcome&) = default;
    friend void PrintTo(const Outcome& outcome, std::ostream* out) {
        *out << "gold " << outcome.gold << ", wave " << outcome.wave;
    }
};

/// The calculation as it was written first: one pass of the loop for every slice of time.
Outcome PassBySlice(tests::OfflineProgressRig& rig, std::int64_t seconds) {
    const config::OfflineAndTimeTravelSettings& limits = rig.gameConfig.offlineAndTimeTravel;
    InfInt offline(static_cast<long long>(seconds));
    InfInt gold(rig.profile->Gold());
    InfInt hp(rig.manager->GetSavedZombiesHP());
    const InfInt dps(rig.roster.GetDPS(Character::All));
    const int startWave = rig.manager->WaveNumber;
    int wave = startWave;
    int passed = 0;
    InfInt timeToKill;
    while (offline > InfInt::Zero) {
        timeToKill.Set(hp).Divide(dps);
        if (timeToKill > offline || limits.MinKillTime() > offline) {
            break;
        }
        offline.SubStract(timeToKill <= limits.MinKillTime() ? limits.MinKillTime() : timeToKill);
        gold.Add(hp);
        if (timeToKill <= limits.MaxKillTime()) {
            ++wave;
            ++passed;
            hp.Set(rig.manager->CalculateWaveHP(wave));
        }
        if (passed >= limits.maxWavesToPass) {
            break;
        }
    }
    return {gold.DebugToString(), wave == startWave ? startWave : wave - 1};
}

struct Start {
    int dps;
    int savedHealth;
    int savedHundredths;
    int goldHundredths;
};

/// Wave 20 saved with one zombie of `savedHealth`.`savedHundredths`, the gold at 500.`goldHundredths`;
/// the waves after it grow by a third of a 1003-health decade start, so that their health has
/// hundredths, and pass at 2 dps only at the start of a decade.
void Prepare(tests::OfflineProgressRig& rig, const Start& start, TimeSpan away) {
    rig.gameConfig.waveSettings.firstBossHP = 1003;
    rig.gameConfig.waveSettings.waveMultiplier = 0.33F;
    rig.gameConfig.offlineAndTimeTravel.maxOfflineHours = 24 * 30;
    rig.roster.Hire(Character::Panda, start.dps);
    rig.WriteWaveSave(SavedWave, 0);
    nlohmann::json waves = nlohmann::json::parse(std::ifstream(rig.SaveFile(waves::ZombieManager::FileName)));
    waves["zombies"][0]["health"] = {{"value", std::to_string(start.savedHealth)},
                                     {"modulo", start.savedHundredths}};
    rig.WriteSave(waves::ZombieManager::FileName, waves);
    rig.WriteSave(save::ProfileManager::FileName,
                  {{"gold", {{"value", "500"}, {"modulo", start.goldHundredths}}},
                   {"medals", InfInt::Zero.Serialize()},
                   {"gasoline", 0},
                   {"medalsProfit", 0}});
    rig.WriteExitTime(away);
}

TEST(OfflineRepay, PaysWhatOnePassPerSliceWould) {
    const spdlog::level::level_enum level = engine::Log::Logger().level();
    engine::Log::SetLevel(spdlog::level::warn);
    const TimeSpan spans[] = {TimeSpan::FromSeconds(29), TimeSpan::FromSeconds(601),
                              TimeSpan::FromHours(1),    TimeSpan::FromSeconds(7 * 3600 + 13),
                              TimeSpan::FromDays(3),     TimeSpan::FromDays(20) + TimeSpan::FromSeconds(1)};
    // Kill times just over the longest with and without hundredths of both signs; gold whose
    // hundredths run with or against the health's.
    const Start starts[] = {
        {1, 100, 0, 0},    {1, 1000, 37, 0},   {1, 1000, -37, 0},   {1, 601, 99, 50},
        {1, 601, -99, 50}, {1, 1000, 37, -50}, {1, 1000, -37, -50}, {2, 100, 0, 99},
        {2, 1333, 1, -1},  {3, 1900, -1, 1},   {2, 1201, 50, 0},    {1, 7, 0, 0},
    };
    for (const TimeSpan away : spans) {
        for (const Start& start : starts) {
            SCOPED_TRACE(testing::Message()
                         << away.TotalSeconds() << " s away at " << start.dps << " dps, saved "
                         << start.savedHealth << "." << start.savedHundredths << ", gold 500."
                         << start.goldHundredths);
            tests::OfflineProgressRig rig;
            Prepare(rig, start, away);
            GameController& controller = rig.Load();
            const Outcome expected = PassBySlice(rig, static_cast<std::int64_t>(away.TotalSeconds()));

            controller.RecalculateWave();
            EXPECT_EQ((Outcome{rig.profile->Gold().DebugToString(), rig.manager->WaveNumber}), expected);
        }
    }
    engine::Log::SetLevel(level);
}

TEST(OfflineRepay, ACenturyJumpedCostsAFewLines) {
    // 1 dps against a saved 1000: every 1000 s of the century pays the wave again.
    tests::OfflineProgressRig rig;
    rig.roster.Hire(Character::Panda, 1);
    rig.WriteWaveSave(SavedWave, 1000);
    GameController& controller = rig.Load();
    const tests::LogCapture log(spdlog::level::info);
    controller.ApplyTimeTravel(TimeSpan::FromDays(36525));

    const std::int64_t slices = 36525LL * 86400 / 1000;
    EXPECT_EQ(rig.profile->Gold(), InfInt(static_cast<long long>(slices * 1000)));
    EXPECT_EQ(rig.manager->WaveNumber, SavedWave);
    const std::string text = log.Text();
    EXPECT_NE(text.find("info: wave not passed: " + std::to_string(slices) + " slices paid at once\n"),
              std::string::npos)
        << text;
    EXPECT_LT(std::count(text.begin(), text.end(), '\n'), 60) << text;
}

}  // namespace
}  // namespace gravetap::root
