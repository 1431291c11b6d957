// Reads the night settings; the multiplier's bounds must be in order for the roll to mean anything.
#include "game/config/NightSettings.h"

#include <fmt/format.h>

namespace gravetap::config {

engine::TimeSpan NightSettings::GetLockTime() const {
    return engine::TimeSpan::FromHours(activationLockTime);
}

float NightSettings::GetRandomMultiplier(engine::IRandom& random) const {
    // A fixed multiplier is authored as equal bounds; it must come out exactly, whatever the generator.
    if (randomMultiplierMin == randomMultiplierMax) {
        return randomMultiplierMin;
    }
    return random.Range(randomMultiplierMin, randomMultiplierMax);
}

NightSettings NightSettings::Read(const engine::ConfigReader& reader) {
    NightSettings settings;
    settings.waveCorrection = reader.ReadIntAtLeast("waveCorrection", 0);
    settings.activationLockTime = reader.ReadIntAtLeast("activationLockTime", 0);
    settings.charactersNeed = reader.ReadIntAtLeast("charactersNeed", 0);
    settings.badMedalsPercent = reader.ReadIntAtLeast("badMedalsPercent", 0);
    settings.randomMultiplierMin = reader.ReadFloatAtLeast("randomMultiplierMin", 0.0F);
    settings.randomMultiplierMax = reader.ReadFloat("randomMultiplierMax");
    if (settings.randomMultiplierMax < settings.randomMultiplierMin) {
        reader.Fail("randomMultiplierMax",
                    fmt::format("must not be less than randomMultiplierMin ({}), found {}",
                                settings.randomMultiplierMin, settings.randomMultiplierMax));
    }
    settings.firstNightMedals = reader.ReadNonNegativeDecimalText("firstNightMedals");
    settings.tankMedalsBonus = reader.ReadIntAtLeast("tankMedalsBonus", 0);
    settings.likesMedalsBonus = reader.ReadIntAtLeast("likesMedalsBonus", 0);
    reader.WarnUnreadKeys();
    return settings;
}

}  // namespace gravetap::config
