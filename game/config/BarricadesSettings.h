// The barricades' health and how fast zombies wear it down and it grows back, per one-second tick.
#pragma once

#include "engine/config/ConfigReader.h"

namespace gravetap::config {

struct BarricadesSettings {
    float defaultMaxHP = 1.0F;  ///< full health of the barricades
    float hpRegen = 0.0F;       ///< health regained per tick while no zombie is at them
    float zombieDamage = 0.0F;  ///< damage per tick of each ordinary zombie at them
    float bossDamage = 0.0F;    ///< damage per tick of each boss at them

    [[nodiscard]] static BarricadesSettings Read(const engine::ConfigReader& reader);
};

}  // namespace gravetap::config
