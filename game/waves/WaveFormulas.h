// The closed forms of wave growth (health and zombie count of any wave number) and the rules that
// depend only on the wave number: its kind, whether it is an extra wave, how many zombies are extra.
#pragma once

#include "game/bignum/InfInt.h"
#include "game/config/WaveSetting.h"
#include "game/waves/WaveType.h"

namespace gravetap::waves {

class WaveFormulas {
public:
    /// Remainder of a boss wave's number modulo the boss period.
    static constexpr int _bossWave = 0;
    /// Zombies added per decade, in units of the per-wave step.
    static constexpr int _wavesCountWhenZombiesCountIncreases = 4;
    /// Beyond this many decades the count is simply the maximum.
    static constexpr int DecadesUntilMaxZombieCount = 100;

    explicit WaveFormulas(const config::WaveSetting& settings) noexcept : _settings(settings) {}

    /// Total health of wave `waveNumber` into `into`; `scratch` is overwritten. `wavesOffset` is the
    /// number of scripted tutorial waves, which the ordinary growth before the first boss skips.
    void WaveHP(int waveNumber, int wavesOffset, bignum::InfInt& into, bignum::InfInt& scratch) const;
    /// Zombies of wave `waveNumber`: unbounded before the first boss, at most maxZombieCount after it.
    [[nodiscard]] int ZombieCount(int waveNumber, int wavesOffset) const noexcept;

    /// Boss, AfterBoss or Default, from the wave number alone.
    [[nodiscard]] WaveType ChooseWaveType(int waveNumber) const noexcept;
    /// An extra wave is made of one type only.
    [[nodiscard]] bool IsExtraWave(int waveNumber) const noexcept;
    /// Zombies of additional types in a wave of `zombieCount`, rounded up in single precision.
    [[nodiscard]] int ExtraZombieCount(int zombieCount) const noexcept;

private:
    /// base * bossHPMultiplier^decades, grown by `steps` ordinary waves of the decade.
    void Grow(int base, int decades, int steps, bignum::InfInt& into, bignum::InfInt& scratch) const;
    [[nodiscard]] int CountIncrease(int decades, int steps) const noexcept;

    const config::WaveSetting& _settings;
};

}  // namespace gravetap::waves
