// How waves grow: health per wave and per decade, the boss cycle, zombie counts and extra waves.
// Health values multiply by float fractions in whole percents (0.25 adds 25 %).
#pragma once

#include "engine/config/ConfigReader.h"

namespace gravetap::config {

struct WaveSetting {
    /// The most zombies a wave may have: each one is a pooled object, and a save with more is refused.
    static constexpr int MaxZombiesPerWave = 10'000;
    /// The highest wave number a save may hold; no start or jump may lead past it.
    static constexpr int MaxWaveNumber = 1'000'000;
    int startWave = 0;                      ///< wave number before the first wave of a new game
    int firstWaveHP = 1;                    ///< total health of the first waves and of a restarted decade
    int firstBossHP = 1;                    ///< health of the first boss
    int firstBossWaveNumber = 1;            ///< wave of the first boss; offline progress starts beyond it
    float waveMultiplier = 0.0F;            ///< fraction of the decade's start health added per ordinary wave
    int bossPeriod = 1;                     ///< waves per boss cycle; boss waves are its multiples
    int bossHPMultiplier = 1;               ///< factor from one decade's start health to its boss
    int startZombieCount = 1;               ///< zombies in the first wave
    int zombieCountStep = 0;                ///< zombies added per new wave
    int maxZombieCount = 1;                 ///< most zombies in one wave
    float extraZombiePercent = 0.0F;        ///< fraction (0 to 1) of a wave's zombies of the extra kinds
    int zombiesToStartNewWave = 0;          ///< the next wave starts when this many or fewer remain
    int barricadesBrakeWaveCorrection = 0;  ///< kept for the data's sake; nothing reads it
    int extraWavePeriod = 1;                ///< period, in waves, of the extra-zombie waves
    int extraWaveFirstOffset = 0;           ///< added to the wave number before taking it modulo the period

    [[nodiscard]] static WaveSetting Read(const engine::ConfigReader& reader);
};

}  // namespace gravetap::config
