// The gravetap program: one binary, a subcommand per way of running the game.
#include <CLI/CLI.hpp>

#include <filesystem>
#include <iostream>
#include <string>

#include "app/StatusCommand.h"
#include "engine/files/PersistentStorage.h"

int main(int argc, char** argv) {
    CLI::App app{"Gravetap: hold the barricades against the waves."};
    app.require_subcommand(0, 1);

    std::filesystem::path dataDir = gravetap::engine::PersistentStorage::DefaultRoot();
    std::filesystem::path configDir = std::filesystem::path(GRAVETAP_DATA_DIR) / "config";
    app.add_option("--data-dir", dataDir, "Folder for saves and logs")->capture_default_str();
    app.add_option("--config-dir", configDir, "Folder of the authored configuration")->capture_default_str();

    bool logToFile = false;
    auto* status = app.add_subcommand("status", "Start the game headless, load the saves and print the profile");
    status->add_flag("--log-file", logToFile, "Also write this run's log to the logs folder");
    auto* play = app.add_subcommand("play", "Play in a window");

    CLI11_PARSE(app, argc, argv);

    if (status->parsed()) {
        return gravetap::app::RunStatus({dataDir, configDir, logToFile}, std::cout, std::cerr);
    }
    if (play->parsed() || app.get_subcommands().empty()) {
        std::cerr << "The game window is not built yet. `gravetap status` starts the game headless.\n";
        return 2;
    }
    return 0;
}
