// Wave growth in closed form, so that any wave (after offline time, a rewind or a night) gets its
// health and count without the waves before it being played.
#include "game/waves/WaveFormulas.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace gravetap::waves {
namespace {

// Clamps before narrowing, so a result beyond int stays at the nearest limit instead of wrapping
// to a wrong sign.
int SaturateToInt(std::int64_t value) noexcept {
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

void WaveFormulas::WaveHP(int waveNumber, int wavesOffset, bignum::InfInt& into,
                          bignum::InfInt& scratch) const {
    // The first three waves share one health value, whatever the offset.
    if (waveNumber <= 3) {
        into.Set(_settings.firstWaveHP);
    } else if (waveNumber < _settings.firstBossWaveNumber) {
        Grow(_settings.firstWaveHP, 0, SaturateToInt(std::int64_t{waveNumber} - wavesOffset), into, scratch);
    } else if (waveNumber == _settings.firstBossWaveNumber) {
        into.Set(_settings.firstBossHP);
    } else {
        // With a first boss at wave 10 and a period of 10, wave 34 is 24 waves on: 2 decades and 4
        // steps.
        const int sinceFirstBoss = waveNumber - _settings.firstBossWaveNumber;
        Grow(_settings.firstBossHP, sinceFirstBoss / _settings.bossPeriod,
             sinceFirstBoss % _settings.bossPeriod, into, scratch);
    }
}

void WaveFormulas::Grow(int base, int decades, int steps, bignum::InfInt& into,
                        bignum::InfInt& scratch) const {
    // bossHPMultiplier^decades by squaring: far waves have thousands of decades.
    into.Set(1);
    scratch.Set(_settings.bossHPMultiplier);
    // For 5 decades (binary 101) the result takes the multiplier once, the multiplier is squared
    // twice to its 4th power, and the result takes that too, giving the 5th.
    for (int exponent = decades; exponent > 0;) {
        if ((exponent & 1) != 0) {
            into.Multiply(scratch);
        }
        exponent >>= 1;
        // Skips the square after the last bit, which would be the largest multiplication and go
        // unused.
        if (exponent > 0) {
            scratch.Multiply(scratch);
        }
    }
    into.Multiply(base);
    // Growth within a decade is linear, not compound: 4 steps add three shares of waveMultiplier.
    // Steps 0 and 1 add nothing, so a boss wave and the wave after it have equal health.
    if (steps > 1) {
        scratch.Set(into).Multiply(steps - 1).MultiplyInPercents(_settings.waveMultiplier);
        into.Add(scratch);
    }
}

int WaveFormulas::ZombieCount(int waveNumber, int wavesOffset) const noexcept {
    const std::int64_t sinceTutorial = std::int64_t{waveNumber} - wavesOffset;
    if (sinceTutorial <= 1) {
        return _settings.startZombieCount;
    }
    if (waveNumber <= _settings.firstBossWaveNumber) {
        // With 5 zombies at the start, a step of 2 and an offset of 3, wave 7 has 5 + 2 * 3 = 11.
        return SaturateToInt(_settings.startZombieCount +
                             std::int64_t{_settings.zombieCountStep} * (sinceTutorial - 1));
    }
    const int sinceFirstBoss = waveNumber - _settings.firstBossWaveNumber;
    const std::int64_t count =
        std::int64_t{ZombieCount(_settings.firstBossWaveNumber, wavesOffset)} +
        CountIncrease(sinceFirstBoss / _settings.bossPeriod, sinceFirstBoss % _settings.bossPeriod);
    return SaturateToInt(std::min<std::int64_t>(count, _settings.maxZombieCount));
}

int WaveFormulas::CountIncrease(int decades, int steps) const noexcept {
    // Returning the maximum is enough, since the caller caps the sum.
    if (decades > DecadesUntilMaxZombieCount) {
        return _settings.maxZombieCount;
    }
    // With a step of 2, 3 decades and 4 steps give 4 * 3 * 2 = 24, plus 2 * 3 = 6, so 30 before
    // the cap.
    std::int64_t increase =
        std::int64_t{_wavesCountWhenZombiesCountIncreases} * decades * _settings.zombieCountStep;
    if (steps > 1) {
        increase += std::int64_t{_settings.zombieCountStep} * (steps - 1);
    }
    return SaturateToInt(std::min<std::int64_t>(increase, _settings.maxZombieCount));
}

WaveType WaveFormulas::ChooseWaveType(int waveNumber) const noexcept {
    // With a period of 10 and a first boss at 10, wave 20 is Boss and 21 AfterBoss, while wave 1
    // is Default because no boss came before it. The period must not be zero.
    const int remainder = waveNumber % _settings.bossPeriod;
    if (remainder == 1) {
        return waveNumber > _settings.firstBossWaveNumber ? WaveType::AfterBoss : WaveType::Default;
    }
    if (remainder == _bossWave && waveNumber >= _settings.firstBossWaveNumber) {
        return WaveType::Boss;
    }
    return WaveType::Default;
}

bool WaveFormulas::IsExtraWave(int waveNumber) const noexcept {
    // With an offset of 3 and a period of 5, waves 2, 7 and 12 are extra. The sum is widened so
    // that a large wave number cannot overflow.
    return (std::int64_t{waveNumber} + _settings.extraWaveFirstOffset) % _settings.extraWavePeriod == 0;
}

int WaveFormulas::ExtraZombieCount(int zombieCount) const noexcept {
    // Single precision on purpose, like every fraction of the balance data.
    const float extra = std::ceil(static_cast<float>(zombieCount) * _settings.extraZombiePercent);
    // Written as a negation so that NaN also gives 0.
    if (!(extra > 0.0F)) {
        return 0;
    }
    // 7 zombies at 0.25 make 1.75, rounded up to 2. The cap at the wave's own count also keeps the
    // cast within int.
    return extra >= static_cast<float>(zombieCount) ? zombieCount : static_cast<int>(extra);
}

}  // namespace gravetap::waves
