// The night, the game's prestige reset: when it may start, how far it takes the waves back and the
// numbers behind its medals.
#pragma once

#include <string>

#include "engine/config/ConfigReader.h"
#include "engine/random/IRandom.h"
#include "engine/time/TimeSpan.h"

namespace gravetap::config {

struct NightSettings {
    int waveCorrection = 0;              ///< tens of waves taken back by a night
    int activationLockTime = 0;          ///< hours of the night lock
    int charactersNeed = 0;              ///< hired defenders from which a night can be started
    int badMedalsPercent = 0;            ///< percent of the last night's medals after a poorer cycle
    float randomMultiplierMin = 1.0F;    ///< lower bound of the medal multiplier rolled once per cycle
    float randomMultiplierMax = 1.0F;    ///< upper bound of that multiplier
    std::string firstNightMedals = "0";  ///< medals of the first night, whole decimal text
    int tankMedalsBonus = 0;             ///< bonus percent per minute of a tank boost inside a day window
    int likesMedalsBonus = 0;            ///< bonus percent per minute of a likes boost inside a day window

    /// The night lock's length.
    [[nodiscard]] engine::TimeSpan GetLockTime() const;
    /// A medal multiplier uniform in [min, max]; equal bounds give that bound.
    [[nodiscard]] float GetRandomMultiplier(engine::IRandom& random) const;

    [[nodiscard]] static NightSettings Read(const engine::ConfigReader& reader);
};

}  // namespace gravetap::config
