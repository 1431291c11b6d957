// `gravetap status`: composes the whole game without a window, loads the saves, prints the profile
// and writes back what changed, as quitting the game would.
#pragma once

#include <filesystem>
#include <iosfwd>

namespace gravetap::app {

struct StatusOptions {
    std::filesystem::path dataDir;
    std::filesystem::path configDir;
    std::filesystem::path animationDir;
    std::filesystem::path soundsDir;
    /// The battlefield the game's scene is composed with.
    std::filesystem::path mapFile;
    bool logToFile = false;
};

/// Returns the process exit code: 0, or 1 when the configuration, the map or the data folder is unusable.
int RunStatus(const StatusOptions& options, std::ostream& out, std::ostream& err);

}  // namespace gravetap::app
