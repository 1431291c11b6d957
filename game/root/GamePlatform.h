// What the program running the game hands to the composition root: the platform's services and
// where the authored data lives.
#pragma once

#include <filesystem>
#include <string>

#include "engine/files/PersistentStorage.h"
#include "engine/random/IRandom.h"
#include "engine/time/IClock.h"

namespace gravetap::engine {
class IClipboard;
}  // namespace gravetap::engine
namespace gravetap::services {
class ISoundDevice;
}  // namespace gravetap::services
namespace gravetap::windows {
class ISceneReloader;
class IUrlOpener;
}  // namespace gravetap::windows

namespace gravetap::root {

struct GamePlatform {
    const engine::PersistentStorage& storage;
    const engine::IClock& clock;
    engine::IRandom& random;
    /// The folder holding the authored configuration (game.json, pools.json, zombies.json, ...).
    std::filesystem::path configFolder;
    /// The folder holding the baked animation clips (zombie.json).
    std::filesystem::path animationFolder;
    /// Copies the log into a file per run under the logs folder.
    bool logToFile = false;
    /// Where the game's sounds play, with every clip already loaded; null: the game is silent.
    services::ISoundDevice* sound = nullptr;
    /// Opens the problem report's mail link; none: the link is only logged.
    windows::IUrlOpener* urlOpener = nullptr;
    /// The device as the problem report names it.
    std::string deviceModel = "Desktop";
    std::string operatingSystem = "unknown";
    /// Starts the game afresh after the cheats wiped the saves; none: the game runs on (logged).
    windows::ISceneReloader* sceneReloader = nullptr;
    /// A new profile starts past the tutorial, as with the tutorial switched off (developers, tests).
    bool skipTutorial = false;
    /// Where the saves window exports to and imports from; none: exports go to a file only.
    engine::IClipboard* clipboard = nullptr;
};

}  // namespace gravetap::root
