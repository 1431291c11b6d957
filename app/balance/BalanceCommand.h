// `gravetap balance`: the table of the waves the authored data makes, and a plot of a simulated
// run's samples (a run of the built-in player's own, or the CSV of an earlier one). The game is composed on a fresh profile in a temporary folder: the player's saves
// are never read or written.
#pragma once

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <memory>

#include "app/balance/IPlotWriter.h"
#include "app/session/GameSession.h"
#include "app/sim/SimOptions.h"

namespace gravetap::app {

struct BalanceOptions {
    /// The configuration, map, animation and sound folders; the data folder is not used.
    SessionOptions session;
    int waves = 100;                ///< rows of the table, 1..WaveTable::MaxWaves
    std::filesystem::path csv;      ///< also write the table here when not empty
    std::filesystem::path plot;     ///< draw the samples here when not empty
    std::filesystem::path samples;  ///< a run's samples for `plot`; none: `simulation` plays one
    /// The built-in player's run that `plot` draws when no samples are given (its CSV is its own).
    SimOptions simulation;
    double wallMinutes = 5.0;       ///< no new wave for this long is a wall
};

/// Makes the plot writer when a plot is asked for; what it throws is reported as the reason.
using PlotWriterMaker = std::function<std::unique_ptr<IPlotWriter>()>;

/// Returns the process exit code: 0, or 1 with the reason on `err` when the configuration, the
/// samples or an output file is unusable.
int RunBalance(const BalanceOptions& options, const PlotWriterMaker& makePlotWriter, std::ostream& out,
               std::ostream& err);

}  // namespace gravetap::app
