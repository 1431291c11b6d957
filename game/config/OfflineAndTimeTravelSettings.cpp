// Reads the offline limits. A zero minimum kill time would let an offline calculation spend no time
// per wave, so it must be at least one second; the longest absence paid is at least an hour and at
// most a year.
#include "game/config/OfflineAndTimeTravelSettings.h"

#include <fmt/format.h>

#include "game/config/WaveSetting.h"

namespace gravetap::config {

const bignum::InfInt& OfflineAndTimeTravelSettings::MinKillTime() const {
    if (!_minKillTime) {
        _minKillTime.emplace(_minKillTimeInt);
    }
    return *_minKillTime;
}

const bignum::InfInt& OfflineAndTimeTravelSettings::MaxKillTime() const {
    if (!_maxKillTime) {
        _maxKillTime.emplace(_maxKillTimeInt);
    }
    return *_maxKillTime;
}

OfflineAndTimeTravelSettings OfflineAndTimeTravelSettings::Read(const engine::ConfigReader& reader) {
    OfflineAndTimeTravelSettings settings;
    settings.maxWavesToPass = reader.ReadIntInRange("maxWavesToPass", 0, WaveSetting::MaxWaveNumber);
    settings._minKillTimeInt = reader.ReadIntAtLeast("_minKillTimeInt", 1);
    settings._maxKillTimeInt = reader.ReadInt("_maxKillTimeInt");
    if (settings._maxKillTimeInt < settings._minKillTimeInt) {
        reader.Fail("_maxKillTimeInt", fmt::format("must not be less than _minKillTimeInt ({}), found {}",
                                                   settings._minKillTimeInt, settings._maxKillTimeInt));
    }
    settings.maxOfflineHours = reader.ReadIntAtLeast("maxOfflineHours", 1);
    if (settings.maxOfflineHours > MostOfflineHours) {
        reader.Fail("maxOfflineHours",
                    fmt::format("must be at most {} (a year), found {}", MostOfflineHours, settings.maxOfflineHours));
    }
    reader.WarnUnreadKeys();
    return settings;
}

}  // namespace gravetap::config
