// Damage over time: its strength relative to the hit that carries it, and how long it and the
// puddles that hold it last.
#pragma once

#include "engine/config/ConfigReader.h"

namespace gravetap::shared {

struct DotSettings {
    int damagePercent = 0;        ///< one tick is this percent of the attacker's damage
    float duration = 0.0F;        ///< seconds (ticks) of damage over time
    float puddleDuration = 0.0F;  ///< seconds a puddle stays on the ground

    [[nodiscard]] static DotSettings Read(const engine::ConfigReader& reader);
};

}  // namespace gravetap::shared
