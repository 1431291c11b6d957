// The Hand's double-damage boost ("rock music"): how long it lasts and how much it multiplies.
#pragma once

#include "engine/config/ConfigReader.h"
#include "engine/time/TimeSpan.h"

namespace gravetap::config {

struct RockMusicSettings {
    int _duration = 0;   ///< minutes of the boost
    int multiplier = 1;  ///< factor of the Hand's damage while the boost runs

    [[nodiscard]] engine::TimeSpan Duration() const;

    [[nodiscard]] static RockMusicSettings Read(const engine::ConfigReader& reader);
};

}  // namespace gravetap::config
