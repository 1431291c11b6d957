// When the game writes its saves on its own and how it keeps copies of them.
#pragma once

#include "engine/config/ConfigReader.h"

namespace gravetap::config {

struct SaveSettings {
    int autosaveSeconds = 30;      ///< seconds of play between writes of what changed
    int backupMinutes = 60;        ///< minutes of play between copies of the save folder
    int backupsKept = 8;           ///< copies kept; the oldest goes first

    [[nodiscard]] static SaveSettings Read(const engine::ConfigReader& reader);
};

}  // namespace gravetap::config
