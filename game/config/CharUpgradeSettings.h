// The rhythm of automatic level-ups while a defender's buy button is held down.
#pragma once

#include "engine/config/ConfigReader.h"

namespace gravetap::config {

struct CharUpgradeSettings {
    float autoUpgradeStartDelay = 0.0F;  ///< seconds held before the first automatic level-up
    float delay = 0.0F;                  ///< seconds between further automatic level-ups

    [[nodiscard]] static CharUpgradeSettings Read(const engine::ConfigReader& reader);
};

}  // namespace gravetap::config
