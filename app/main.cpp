// The gravetap program: one binary, a subcommand per way of running the game.
#include <CLI/CLI.hpp>
#include <cstdint>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include "app/ShippedData.h"
#include "app/StatusCommand.h"
#include "app/balance/BalanceCommand.h"
#include "app/balance/WaveTable.h"
#include "app/audio/ClipLibrary.h"
#include "app/drive/DriveCommand.h"
#include "app/play/PlayCommand.h"
#include "app/render/SdlPlotWriter.h"
#include "app/render/SdlScreenshotWriter.h"
#include "app/sim/SimCommand.h"
#include "app/sim/SimLength.h"
#include "engine/files/PersistentStorage.h"

namespace {

// Turns the command line into one options struct and hands it to the Run function of the chosen
// mode, whose result becomes the exit code. main first registers the options, each bound by
// reference to a local variable, then parses, and only then copies shared values such as the
// configuration folder into the chosen struct, because before the parse they hold just their
// defaults. AddSessionOptions records the session's current values as the defaults shown in the
// help, so the paths must be filled in before it is called.
void AddSessionOptions(CLI::App& command, gravetap::app::SessionOptions& session) {
    command.add_flag("--log-file", session.logToFile, "Also write this run's log to the logs folder");
    command.add_flag("--skip-tutorial", session.skipTutorial, "A new profile starts past the tutorial");
    command.add_option("--width", session.screenWidth, "Screen width in pixels")
        ->capture_default_str()
        ->check(CLI::Range(16, 8192));
    command.add_option("--height", session.screenHeight, "Screen height in pixels")
        ->capture_default_str()
        ->check(CLI::Range(16, 8192));
    command.add_option("--map", session.mapFile, "The battlefield's map file")->capture_default_str();
}

/// The map, animation and sound files the headless runs share with the window's game.
void UseShippedFiles(gravetap::app::SessionOptions& session, const gravetap::app::SessionOptions& shipped) {
    // Plain copies, so this must run after the paths are set in `shipped` and before
    // AddSessionOptions records the default of --map. A --map given to one subcommand changes only
    // that subcommand's session.
    session.mapFile = shipped.mapFile;
    session.animationDir = shipped.animationDir;
    session.soundsDir = shipped.soundsDir;
}

// Returns the option so that the caller can ask after the parse whether it was given. `byDefault`
// is only wording for the help and sets nothing.
CLI::Option* AddStartTimeOption(CLI::App& command, std::int64_t& startTime, const std::string& byDefault) {
    auto* option = command.add_option("--start-time", startTime,
                                      "The simulated clock's start, milliseconds since 1970 (default: " + byDefault + ")");
    // Year 1 to the end of year 9999: beyond them the calendar and its arithmetic have no meaning.
    option->check(CLI::Range(std::int64_t{-62'135'596'800'000}, std::int64_t{253'402'300'799'999}));
    return option;
}

/// The seconds of a --length, or nothing with the reason on stderr.
std::optional<double> ReadLength(const std::string& text) {
    std::optional<double> seconds = gravetap::app::ParseSimLength(text);
    if (!seconds) {
        std::cerr << "--length: \"" << text << "\" is no length; give seconds, minutes or hours "
                  << "such as 90s, 30m or 2h (up to a year)\n";
    }
    return seconds;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Gravetap: hold the barricades against the waves."};
    // No subcommand is allowed: main then runs on to RunPlay at its end. Two at once are refused,
    // so at most one parsed() below is true.
    app.require_subcommand(0, 1);
    // The global options may also follow the subcommand (`scripts/play --data-dir DIR`).
    app.fallthrough();

    const std::filesystem::path dataRoot = gravetap::app::ShippedDataDir();
    std::filesystem::path dataDir = gravetap::engine::PersistentStorage::DefaultRoot();
    std::filesystem::path configDir = dataRoot / "config";
    app.add_option("--data-dir", dataDir, "Folder for saves and logs")->capture_default_str();
    app.add_option("--config-dir", configDir, "Folder of the authored configuration")->capture_default_str();
    bool logToFile = false;
    // Subcommands take over the fallthrough setting when they are created, so they must be added
    // after it is switched on.
    auto* status =
        app.add_subcommand("status", "Start the game headless, load the saves and print the profile");
    status->add_flag("--log-file", logToFile, "Also write this run's log to the logs folder");

    gravetap::app::PlayOptions play;
    play.session.mapFile = dataRoot / "map" / "battlefield.json";
    play.session.animationDir = dataRoot / "animation";
    play.session.soundsDir = dataRoot / gravetap::app::ClipLibrary::FolderName;
    play.fontsDir = dataRoot / "fonts";
    auto* playCommand = app.add_subcommand("play", "Play in a window (the default)");
    AddSessionOptions(*playCommand, play.session);
    playCommand
        ->add_option("--frames", play.frames, "Stop after this many frames (0: when the window closes)")
        ->check(CLI::NonNegativeNumber);
    playCommand->add_option(
        "--screenshot", play.screenshot,
        "Draw offscreen, 1/60 s per frame, and write the last frame as PNG (needs --frames)");

    gravetap::app::DriveOptions drive;
    UseShippedFiles(drive.session, play.session);
    auto* driveCommand =
        app.add_subcommand("drive", "Run headless, driven by JSON lines on stdin (see the README)");
    AddSessionOptions(*driveCommand, drive.session);
    // Both variables are bound twice, for drive and for sim, which works because only one of the
    // two can be parsed. Zero is a legal value for either, so it cannot mean "not given"; the
    // option's count() decides that after the parse.
    std::int64_t startTime = 0;
    std::uint64_t seed = 0;
    auto* startTimeOption = AddStartTimeOption(*driveCommand, startTime, "now");
    auto* seedOption =
        driveCommand->add_option("--seed", seed, "Seed of the game's randomness (default: random)");

    gravetap::app::SimOptions sim;
    UseShippedFiles(sim.session, play.session);
    auto* simCommand = app.add_subcommand(
        "sim", "The built-in player plays headless on a scratch copy of the profile (see the README)");
    AddSessionOptions(*simCommand, sim.session);
    bool followTutorial = false;
    std::string simLength = "1h";
    std::string strategy = "best-value";
    simCommand->add_option("--length", simLength, "Simulated time to play: 90s, 30m, 2h")->capture_default_str();
    auto* simSeedOption = simCommand->add_option("--seed", seed, "Seed of the game's randomness (default: random)");
    auto* simStartOption = AddStartTimeOption(*simCommand, startTime, "1 May 2024");
    simCommand->add_option("--csv", sim.csvFile, "Write the samples to this CSV file");
    simCommand->add_option("--sample-seconds", sim.sampleSeconds, "Simulated seconds between samples")
        ->capture_default_str()
        ->check(CLI::Range(0.1, 86400.0));
    simCommand->add_option("--taps-per-second", sim.tapsPerSecond, "Taps a second at most; 0 never taps")
        ->capture_default_str()
        ->check(CLI::Range(0.0, 60.0));
    simCommand->add_option("--strategy", strategy, "What it buys")
        ->capture_default_str()
        ->check(CLI::IsMember({"best-value", "cheapest", "idle"}));
    simCommand->add_flag("--tutorial", followTutorial, "Follow the tutorial instead of starting past it");

    gravetap::app::BalanceOptions balance;
    UseShippedFiles(balance.session, play.session);
    auto* balanceCommand = app.add_subcommand(
        "balance", "Print the table of the waves; with --plot, draw a simulated run's samples as PNG");
    balanceCommand->add_option("--waves", balance.waves, "Rows of the wave table")
        ->capture_default_str()
        ->check(CLI::Range(1, gravetap::app::WaveTable::MaxWaves));
    balanceCommand->add_option("--csv", balance.csv, "Also write the wave table to this CSV file");
    balanceCommand->add_option("--samples", balance.samples,
                               "The CSV of samples a `sim` run wrote (default: the plot plays a run of its own)");
    balanceCommand->add_option("--plot", balance.plot, "Draw the samples into this PNG file");
    std::string balanceLength = "1h";
    balanceCommand->add_option("--length", balanceLength, "Without --samples: the simulated time played")
        ->capture_default_str();
    // The optional must hold a value before the next line dereferences it to bind the option to
    // that value. So balance plays with seed 1 unless told otherwise.
    balance.simulation.seed = 1;
    balanceCommand->add_option("--seed", *balance.simulation.seed, "Without --samples: the run's seed")
        ->capture_default_str();
    balanceCommand
        ->add_option("--wall-minutes", balance.wallMinutes,
                     "Minutes without a new wave that the plot marks as a wall")
        ->capture_default_str()
        ->check(CLI::Range(0.1, 100000.0));

    // On --help or a bad argument this macro prints the message and returns from main with CLI11's
    // exit code, so the code below sees only arguments that passed their checks.
    CLI11_PARSE(app, argc, argv);

    if (simCommand->parsed()) {
        const std::optional<double> length = ReadLength(simLength);
        if (!length) {
            return 1;
        }
        sim.lengthSeconds = *length;
        // IsMember has already refused other names, so the last branch stands for best-value
        // alone. A name added to that check but not here would play as best-value.
        sim.strategy = strategy == "cheapest" ? gravetap::app::SimStrategyKind::Cheapest
                       : strategy == "idle"   ? gravetap::app::SimStrategyKind::Idle
                                              : gravetap::app::SimStrategyKind::BestValue;
        // Set after the parse, so --tutorial alone decides for sim: this overwrites whatever
        // --skip-tutorial put there.
        sim.session.skipTutorial = !followTutorial;
        if (simSeedOption->count() > 0) {
            sim.seed = seed;
        }
        if (simStartOption->count() > 0) {
            sim.startUnixMilliseconds = startTime;
        }
        // A profile named by --data-dir is played from a copy: the player's own saves stay as they are.
        if (app.get_option("--data-dir")->count() > 0) {
            // dataDir has a default, so its value cannot show whether a profile was named. Without
            // the option profileDir is left untouched.
            sim.profileDir = dataDir;
        }
        sim.session.configDir = configDir;
        return gravetap::app::RunSim(sim, std::cout, std::cerr);
    }

    if (status->parsed()) {
        // The order inside the braces must match the fields of the options struct. status has no
        // --map and play was not parsed, so play's session still holds the shipped paths here.
        return gravetap::app::RunStatus({dataDir, configDir, play.session.animationDir,
                                         play.session.soundsDir, play.session.mapFile, logToFile},
                                        std::cout, std::cerr);
    }
    if (driveCommand->parsed()) {
        if (startTimeOption->count() > 0) {
            drive.startUnixMilliseconds = startTime;
        }
        if (seedOption->count() > 0) {
            drive.seed = seed;
        }
        drive.session.dataDir = dataDir;
        drive.session.configDir = configDir;
        // Nothing is created until the factory is called. It holds a reference to play.fontsDir,
        // which stays valid because `play` lives until main returns.
        const auto makeScreenshots = [&fontsDir = play.fontsDir] {
            return std::make_unique<gravetap::app::SdlScreenshotWriter>(fontsDir);
        };
        return gravetap::app::RunDrive(drive, makeScreenshots, std::cin, std::cout, std::cerr);
    }
    if (balanceCommand->parsed()) {
        // Read even when --samples is given, so a malformed --length stops the command then too.
        const std::optional<double> length = ReadLength(balanceLength);
        if (!length) {
            return 1;
        }
        balance.session.configDir = configDir;
        // This is a copy, so it has to come after configDir is set. The next line changes
        // skipTutorial for the simulated run only.
        balance.simulation.session = balance.session;
        balance.simulation.session.skipTutorial = true;
        balance.simulation.lengthSeconds = *length;
        const auto makePlotWriter = [&fontsDir = play.fontsDir] {
            return std::make_unique<gravetap::app::SdlPlotWriter>(fontsDir);
        };
        return gravetap::app::RunBalance(balance, makePlotWriter, std::cout, std::cerr);
    }
    // Reached by `play` and by no subcommand at all. In the second case the play options hold
    // their defaults, because options such as --width belong to the subcommand and need `play`
    // written out.
    play.session.dataDir = dataDir;
    play.session.configDir = configDir;
    return gravetap::app::RunPlay(play, std::cout, std::cerr);
}
