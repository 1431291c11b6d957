// The closed forms of wave health and zombie count, the wave kinds by number, extra waves and the
// share of extra zombies, each checked against worked examples.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/bignum/InfInt.h"
#include "game/config/WaveSetting.h"
#include "game/waves/WaveFormulas.h"

namespace gravetap::waves {
namespace {

using bignum::InfInt;

/// The worked example: first waves of 10, a first boss of 200 at wave 10, decades of 10 waves, bosses
/// tripling, a quarter of the decade's start added per wave, 5 zombies growing by 1 up to 40.
config::WaveSetting ExampleSettings() {
    config::WaveSetting settings;
    settings.startWave = 0;
    settings.firstWaveHP = 10;
    settings.firstBossHP = 200;
    settings.firstBossWaveNumber = 10;
    settings.waveMultiplier = 0.25F;
    settings.bossPeriod = 10;
    settings.bossHPMultiplier = 3;
    settings.startZombieCount = 5;
    settings.zombieCountStep = 1;
    settings.maxZombieCount = 40;
    settings.extraZombiePercent = 0.2F;
    settings.extraWavePeriod = 10;
    settings.extraWaveFirstOffset = 5;
    return settings;
}

/// Health as "integer.hundredths", so that lost hundredths show.
std::string HealthOf(const WaveFormulas& formulas, int wave, int wavesOffset) {
    InfInt health;
    InfInt scratch;
    formulas.WaveHP(wave, wavesOffset, health, scratch);
    return health.DebugToString();
}

struct HealthCase {
    int wave;
    int wavesOffset;
    const char* expected;
    int bossPeriod = 10;
};

TEST(WaveFormulas, WaveHealthFollowsTheDecades) {
    config::WaveSetting settings = ExampleSettings();
    const WaveFormulas formulas(settings);
    const std::vector<HealthCase> cases = {
        {1, 0, "10.0"},   {2, 0, "10.0"},   {3, 0, "10.0"},  // the first waves are the first wave's
        {4, 0, "17.50"},                                     // 10 + 30 x 25 %, hundredths kept
        {5, 0, "20.0"},                                      // 10 + 10 x 4 x 25 %
        {9, 0, "30.0"},   {10, 0, "200.0"},                  // the first boss
        {11, 0, "200.0"},                                    // an after-boss wave carries the boss's health
        {12, 0, "250.0"}, {20, 0, "600.0"},                  // the next boss: 200 x 3
        {21, 0, "600.0"}, {23, 0, "900.0"},                  // 600 + 600 x 2 x 25 %
        {3, 2, "10.0"},                                      // whatever the tutorial offset
        {5, 4, "10.0"},                                      // one wave past the tutorial: no growth yet
        {4, 2, "12.50"},  {5, 2, "15.0"},   {6, 3, "15.0"},  // the tutorial's waves are not counted
        {12, 2, "250.0"},                                    // nor after the first boss
        {0, 0, "10.0"},   {-5, 0, "10.0"},                   // before the first wave
        // Decades of five after the first boss: wave 15 is the next boss, 200 x 3.
        {14, 0, "350.0", 5}, {15, 0, "600.0", 5}, {16, 0, "600.0", 5}, {17, 0, "750.0", 5},
        {9, 0, "30.0", 5},                                   // before the first boss the period plays no part
    };
    for (const HealthCase& item : cases) {
        settings.bossPeriod = item.bossPeriod;
        EXPECT_EQ(HealthOf(formulas, item.wave, item.wavesOffset), item.expected)
            << "wave " << item.wave << ", tutorial offset " << item.wavesOffset << ", boss period "
            << item.bossPeriod;
    }
}

TEST(WaveFormulas, PercentsAreTakenInSinglePrecision) {
    config::WaveSetting settings = ExampleSettings();
    settings.firstWaveHP = 100;
    const WaveFormulas formulas(settings);
    // 0.53f x 100 is 52.999996: 52 percent, not 53. Likewise 0.59 gives 58.
    settings.waveMultiplier = 0.53F;
    EXPECT_EQ(HealthOf(formulas, 5, 0), "308.0");  // 100 + 400 x 52 %
    settings.waveMultiplier = 0.59F;
    EXPECT_EQ(HealthOf(formulas, 5, 0), "332.0");  // 100 + 400 x 58 %
}

TEST(WaveFormulas, FarWavesMultiplyTheBossHealthOncePerDecade) {
    const config::WaveSetting settings = ExampleSettings();
    const WaveFormulas formulas(settings);
    for (const int decades : {1, 2, 7, 64, 100, 1001}) {
        InfInt expected(200);
        for (int i = 0; i < decades; ++i) {
            expected.Multiply(3);
        }
        InfInt health;
        InfInt scratch;
        formulas.WaveHP(10 + decades * 10, 0, health, scratch);
        EXPECT_EQ(health, expected) << decades << " decades";
        EXPECT_EQ(health.Modulo(), 0);
    }
}

struct CountCase {
    int wave;
    int wavesOffset;
    int expected;
    int bossPeriod = 10;
};

TEST(WaveFormulas, ZombieCountGrowsPerWaveThenPerDecade) {
    config::WaveSetting settings = ExampleSettings();
    const WaveFormulas formulas(settings);
    const std::vector<CountCase> cases = {
        {1, 0, 5},     {2, 0, 6},   {10, 0, 14},  // 5 + 9
        {11, 0, 14},                              // the decade's first wave adds nothing
        {12, 0, 15},   {20, 0, 18},               // 14 + 4 per decade
        {23, 0, 20},                              // 14 + 4 + 2
        {200, 0, 40},                             // bounded above
        {1020, 0, 40},                            // beyond a hundred decades: the maximum
        {3, 2, 5},     {4, 2, 6},   {10, 2, 12},  // the tutorial's waves are not counted
        {-3, 0, 5},
        {15, 0, 18, 5},  {17, 0, 19, 5},          // decades of five: 14 + 4, then one more
        {9, 0, 13, 5},
    };
    for (const CountCase& item : cases) {
        settings.bossPeriod = item.bossPeriod;
        EXPECT_EQ(formulas.ZombieCount(item.wave, item.wavesOffset), item.expected)
            << "wave " << item.wave << ", tutorial offset " << item.wavesOffset << ", boss period "
            << item.bossPeriod;
    }
}

TEST(WaveFormulas, ZombieCountIsBoundedOnlyAfterTheFirstBoss) {
    config::WaveSetting settings = ExampleSettings();
    settings.maxZombieCount = 8;
    const WaveFormulas formulas(settings);
    EXPECT_EQ(formulas.ZombieCount(10, 0), 14);
    EXPECT_EQ(formulas.ZombieCount(11, 0), 8);
    EXPECT_EQ(formulas.ZombieCount(45, 0), 8);
}

struct KindCase {
    int wave;
    int firstBossWaveNumber;
    WaveType expected;
    int bossPeriod = 10;
};

TEST(WaveFormulas, KindFollowsTheBossPeriod) {
    config::WaveSetting settings = ExampleSettings();
    const WaveFormulas formulas(settings);
    const std::vector<KindCase> cases = {
        {1, 10, WaveType::Default},
        {9, 10, WaveType::Default},
        {10, 10, WaveType::Boss},
        {11, 10, WaveType::AfterBoss},
        {15, 10, WaveType::Default},
        {20, 10, WaveType::Boss},
        {21, 10, WaveType::AfterBoss},
        // One above a multiple of the period but not above the first boss: an ordinary wave.
        {11, 20, WaveType::Default},
        {10, 20, WaveType::Default},
        {20, 20, WaveType::Boss},
        {21, 20, WaveType::AfterBoss},
        // Decades of five.
        {15, 10, WaveType::Boss, 5},
        {16, 10, WaveType::AfterBoss, 5},
        {11, 10, WaveType::AfterBoss, 5},
        {20, 10, WaveType::Boss, 5},
        {14, 10, WaveType::Default, 5},
        {5, 10, WaveType::Default, 5},
        {6, 10, WaveType::Default, 5},
    };
    for (const KindCase& item : cases) {
        settings.firstBossWaveNumber = item.firstBossWaveNumber;
        settings.bossPeriod = item.bossPeriod;
        EXPECT_EQ(formulas.ChooseWaveType(item.wave), item.expected)
            << "wave " << item.wave << ", first boss " << item.firstBossWaveNumber << ", boss period "
            << item.bossPeriod;
    }
}

struct ExtraWavesCase {
    int period;
    int offset;
    std::vector<int> waves;  ///< the extra ones of waves 1 to 40
};

TEST(WaveFormulas, ExtraWavesRecurWithTheirPeriodAndOffset) {
    config::WaveSetting settings = ExampleSettings();
    const WaveFormulas formulas(settings);
    const std::vector<ExtraWavesCase> cases = {
        {10, 5, {5, 15, 25, 35}},
        {10, 3, {7, 17, 27, 37}},  // the offset is added to the wave number, not taken from it
        {7, 0, {7, 14, 21, 28, 35}},
        {12, 13, {11, 23, 35}},    // an offset beyond the period
        {1000, 1, {}},
    };
    for (const ExtraWavesCase& item : cases) {
        settings.extraWavePeriod = item.period;
        settings.extraWaveFirstOffset = item.offset;
        std::vector<int> extraWaves;
        for (int wave = 1; wave <= 40; ++wave) {
            if (formulas.IsExtraWave(wave)) {
                extraWaves.push_back(wave);
            }
        }
        EXPECT_EQ(extraWaves, item.waves) << "period " << item.period << ", offset " << item.offset;
    }
}

struct ExtraCase {
    int zombies;
    float percent;
    int expected;
};

TEST(WaveFormulas, ExtraZombiesAreRoundedUp) {
    config::WaveSetting settings = ExampleSettings();
    const WaveFormulas formulas(settings);
    const std::vector<ExtraCase> cases = {
        {14, 0.2F, 3}, {10, 0.2F, 2}, {6, 0.2F, 2}, {1, 0.2F, 1},
        {5, 0.5F, 3},  {7, 0.0F, 0},  {7, 1.0F, 7}, {0, 0.5F, 0},
    };
    for (const ExtraCase& item : cases) {
        settings.extraZombiePercent = item.percent;
        EXPECT_EQ(formulas.ExtraZombieCount(item.zombies), item.expected)
            << item.zombies << " zombies at " << item.percent;
    }
}

}  // namespace
}  // namespace gravetap::waves
