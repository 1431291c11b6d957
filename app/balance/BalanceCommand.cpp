// The table first, then the plot; a file that cannot be written is named with the reason.
#include "app/balance/BalanceCommand.h"

#include <fmt/format.h>

#include <optional>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "app/audio/SilentAudio.h"
#include "app/balance/PlotModel.h"
#include "app/balance/SampleCsv.h"
#include "app/balance/WaveTable.h"
#include "app/session/StartErrors.h"
#include "app/sim/ScratchProfile.h"
#include "app/sim/SimCommand.h"
#include "engine/files/Files.h"
#include "engine/logging/Log.h"
#include "engine/random/Random.h"
#include "engine/time/ManualClock.h"

namespace gravetap::app {
namespace {

/// The generator's diagnostics would bury the table; only warnings and errors show while it runs.
class QuietLog {
public:
    // The old level is saved in the initializer, before the body raises it, and the destructor
    // restores it on every way out, exceptions included.
    QuietLog() : _level(engine::Log::Logger().level()) { engine::Log::SetLevel(spdlog::level::warn); }
    QuietLog(const QuietLog&) = delete;
    QuietLog& operator=(const QuietLog&) = delete;
    ~QuietLog() { engine::Log::SetLevel(_level); }

private:
    spdlog::level::level_enum _level;
};

// Composes a complete game just to read its wave figures. The scratch folder, clock, random source
// and audio are declared before the session and so outlive it; the table is returned by value.
WaveTable MakeWaveTable(const BalanceOptions& options) {
    const ScratchProfile saves(std::nullopt);
    // A fixed day and seed: the same data gives the same table on every run.
    const engine::ManualClock clock{engine::DateTime::FromCalendar(2024, 1, 1, 12)};
    engine::Random random{1};
    SilentAudio audio{clock};
    SessionOptions session = options.session;
    // These settings override the caller's, so the table is generated against the scratch folder
    // and not the player's own saves.
    session.dataDir = saves.Path();
    session.logToFile = false;
    session.skipTutorial = true;
    GameSession game(session, clock, random, audio);
    return WaveTable::Generate(game.Game(), options.waves);
}

void WriteFile(const std::filesystem::path& file, const std::string& text) {
    try {
        engine::Files::WriteAtomically(file, text);
    } catch (const std::system_error& error) {
        // Rethrown with the path in front, since the system's reason alone need not say which file
        // failed.
        throw std::runtime_error("cannot write " + file.string() + ": " + error.what());
    }
}

void WritePlot(const BalanceOptions& options, const std::filesystem::path& samplesFile, std::string title,
               const PlotWriterMaker& makePlotWriter) {
    const std::vector<Sample> samples = ReadSampleFile(samplesFile);
    // The plot model takes seconds: 5 wall minutes are passed as 300.
    const PlotModel plot(samples, {std::move(title), options.wallMinutes * 60.0});
    std::unique_ptr<IPlotWriter> writer;
    try {
        // The writer is made only once the samples have been read, and in its own try block, so a
        // failure to create it reads differently from a failure to write the plot.
        writer = makePlotWriter();
    } catch (const std::exception& error) {
        throw std::runtime_error(std::string("cannot draw the plot: ") + error.what());
    }
    std::string error;
    if (!writer->WritePlot(plot, options.plot, error)) {
        throw std::runtime_error("cannot write the plot " + options.plot.string() + ": " + error);
    }
}

}  // namespace

// Runs in stages: the table is generated, printed, optionally saved as CSV, and then the plot is
// drawn if one was asked for. A failed stage ends the run with a nonzero code, but output already
// written stays.
int RunBalance(const BalanceOptions& options, const PlotWriterMaker& makePlotWriter, std::ostream& out,
               std::ostream& err) {
    // Lives until the function returns, so the simulation run for the plot is quieted as well.
    const QuietLog quiet;
    std::optional<WaveTable> table;
    // The table is optional because it is filled inside the callback; past this check it holds a
    // value.
    if (const int failed = ReportingStartErrors(err,
                                                [&] {
                                                    table = MakeWaveTable(options);
                                                    return 0;
                                                });
        failed != 0) {
        return failed;
    }
    try {
        table->WriteText(out);
        if (!options.csv.empty()) {
            // The CSV is composed in memory first, so WriteFile gets the complete text to write in
            // one go.
            std::ostringstream csv;
            table->WriteCsv(csv);
            WriteFile(options.csv, csv.str());
            out << "table written to " << options.csv.string() << "\n";
        }
        // Without a samples file the built-in player is run to produce one; with one, that file is
        // plotted and nothing is simulated.
        if (!options.plot.empty() && options.samples.empty()) {
            // The run's progress table goes out with the wave table; its samples stay in a scratch folder.
            const ScratchProfile run(std::nullopt);
            // A copy, because options is const and the samples must go to the scratch folder
            // whatever CSV path the caller gave.
            SimOptions simulation = options.simulation;
            simulation.csvFile = run.Path() / "samples.csv";
            if (const int failed = RunSim(simulation, out, err); failed != 0) {
                return failed;
            }
            // Must happen inside this block, while the scratch folder holding the samples is still
            // in scope. A run of 5400 seconds is titled as 90 simulated minutes, and a missing
            // seed is shown as 0.
            WritePlot(options, simulation.csvFile,
                      fmt::format("the built-in player, {:g} simulated minutes, seed {}",
                                  simulation.lengthSeconds / 60.0, simulation.seed.value_or(0)),
                      makePlotWriter);
            out << "plot written to " << options.plot.string() << "\n";
        } else if (!options.plot.empty()) {
            WritePlot(options, options.samples, options.samples.filename().string(), makePlotWriter);
            out << "plot written to " << options.plot.string() << "\n";
        }
    } catch (const std::exception& error) {
        err << error.what() << "\n";
        return 1;
    }
    return 0;
}

}  // namespace gravetap::app
