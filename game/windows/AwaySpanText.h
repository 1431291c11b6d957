// How long the player was away, as a player reads it: the two largest units that matter, whole
// units only ("59 s", "1 min", "2 h 15 min", "3 days 4 h"), in the game's language.
#pragma once

#include <string>

#include "engine/time/TimeSpan.h"

namespace gravetap::engine {
class Localisation;
}

namespace gravetap::windows {

/// A negative span reads as none; parts below the second are dropped.
[[nodiscard]] std::string AwaySpanText(engine::TimeSpan span, const engine::Localisation& localisation);

}  // namespace gravetap::windows
