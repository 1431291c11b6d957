// One authored custom wave: on its wave number it unlocks an additional zombie type, marks the first
// boss, or makes an extra wave of a single type.
#pragma once

#include "game/config/ZombieWaveEvent.h"
#include "game/shared/ZombieType.h"

namespace gravetap::config {

struct CustomWaveSettings {
    int waveNumber = 1;                                             ///< the wave it applies to, at least 1
    ZombieWaveEvent waveEvent = ZombieWaveEvent::Unknown;           ///< what happens on that wave
    shared::ZombieType zombieType = shared::ZombieType::Unknown;  ///< the type the event names
};

}  // namespace gravetap::config
