// `gravetap sim`: the built-in player plays a game headless, as fast as the machine allows, on a
// scratch profile; a progress table on `out`, the samples in a CSV, breaches of the run's
// invariants on `err`.
#pragma once

#include <iosfwd>

#include "app/sim/SimOptions.h"

namespace gravetap::app {

/// Exit codes: 0, 1 when the game cannot start (or the CSV cannot be written), 2 when an invariant broke.
inline constexpr int SimInvariantBroken = 2;

int RunSim(const SimOptions& options, std::ostream& out, std::ostream& err);

}  // namespace gravetap::app
