// The tank boost: how long the tank and its tankist fight, and how the tank's damage relates to the
// tankist's.
#pragma once

#include "engine/config/ConfigReader.h"
#include "engine/time/TimeSpan.h"

namespace gravetap::config {

struct TankSettings {
    int _duration = 0;         ///< hours of the tank boost
    int tankDamageFactor = 1;  ///< the tank's damage per second is the tankist's divided by this

    [[nodiscard]] engine::TimeSpan Duration() const;

    [[nodiscard]] static TankSettings Read(const engine::ConfigReader& reader);
};

}  // namespace gravetap::config
