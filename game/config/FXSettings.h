// Timings and sizes of the screen effects: flying resources and medals, the Hand's ricochets and
// the press feedback of buttons.
#pragma once

#include "engine/config/ConfigReader.h"
#include "engine/time/TimeSpan.h"

namespace gravetap::config {

struct FXSettings {
    float flyTime = 0.0F;               ///< seconds a collected resource flies to the HUD
    float medalsSpawnR = 0.0F;          ///< radius in which medal effects appear
    float medalsDelay = 0.0F;           ///< seconds between two medal effects
    float handRicochetCooldown = 0.0F;  ///< fewest seconds between two ricochet effects of the Hand
    float buttonClickScale = 1.0F;      ///< scale of a pressed button

    [[nodiscard]] engine::TimeSpan HandRicochetCooldown() const;

    [[nodiscard]] static FXSettings Read(const engine::ConfigReader& reader);
};

}  // namespace gravetap::config
