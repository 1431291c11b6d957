// The walls of a run: stretches where the player stood still (no new wave for a long time) or lost
// ground (the barricades broke), and the moments worth a marker (bosses, breaks, nights).
#pragma once

#include <span>
#include <vector>

#include "app/balance/Sample.h"

namespace gravetap::app {

enum class WallKind {
    Stall,    ///< the highest wave since the last night did not rise for the stall time
    Setback,  ///< from a break until the wave of the break is reached again
};

struct Wall {
    double startSeconds = 0.0;
    double endSeconds = 0.0;
    WallKind kind = WallKind::Stall;
};

enum class MarkerKind { BossWon, BossLost, Break, Night };

struct Marker {
    double timeSeconds = 0.0;
    MarkerKind kind = MarkerKind::Break;
};

/// Walls in order of their start; setbacks that overlap are merged into one. A stall counts from
/// `stallSeconds` on (inclusive). A night starts the count afresh at the wave it leaves the player.
[[nodiscard]] std::vector<Wall> FindWalls(std::span<const Sample> samples, double stallSeconds);
/// A marker per milestone row; a rise of the break count on a row that names no break is a break too.
[[nodiscard]] std::vector<Marker> FindMarkers(std::span<const Sample> samples);

}  // namespace gravetap::app
