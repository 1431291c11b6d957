// The game's balance sheet: every settings record, read once at start from game.json and read-only
// afterwards.
#pragma once

#include <filesystem>

#include "engine/config/ConfigReader.h"
#include "game/config/BarricadesSettings.h"
#include "game/config/CharUpgradeSettings.h"
#include "game/config/FXSettings.h"
#include "game/config/MacroUpgradesSettings.h"
#include "game/config/MarketUpgradesSettings.h"
#include "game/config/NightSettings.h"
#include "game/config/OfflineAndTimeTravelSettings.h"
#include "game/config/PuzzlesSettings.h"
#include "game/config/RockMusicSettings.h"
#include "game/config/SaveSettings.h"
#include "game/config/SocialSetting.h"
#include "game/config/StartSettings.h"
#include "game/config/TankSettings.h"
#include "game/config/WaveSetting.h"
#include "game/shared/DotSettings.h"

namespace gravetap::config {

// Holds the settings records by value, so one GameConfig owns the complete balance and needs no
// other object to stay alive for its members. A default-constructed one carries each record's
// defaults and has passed none of the checks made while reading; Load or Read gives a checked one.
struct GameConfig {
    StartSettings startSettings;
    WaveSetting waveSettings;
    SocialSetting socialSetting;
    MarketUpgradesSettings marketUpgrades;
    MacroUpgradesSettings macroUpgrades;
    NightSettings nightSettings;
    BarricadesSettings barricadesSetting;
    FXSettings fxSettings;
    CharUpgradeSettings charUpgrades;
    PuzzlesSettings puzzles;
    shared::DotSettings dots;
    TankSettings tank;
    RockMusicSettings rockMusic;
    OfflineAndTimeTravelSettings offlineAndTimeTravel;
    SaveSettings saveSettings;

    // Joined to the folder given to Load, so callers pass the folder and not the path of the file.
    static constexpr const char* FileName = "game.json";

    /// Reads configFolder/game.json; throws engine::ConfigError naming the file and the field.
    [[nodiscard]] static GameConfig Load(const std::filesystem::path& configFolder);
    // Does the work behind Load from a reader that already exists, which lets a caller supply the
    // balance without going through a folder.
    [[nodiscard]] static GameConfig Read(const engine::ConfigReader& reader);
};

}  // namespace gravetap::config
