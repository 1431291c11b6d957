// The game's balance sheet: every settings record, read once at start from game.json and read-only
// afterwards.
#pragma once

#include <filesystem>

#include "engine/config/ConfigReader.h"
#include "game/core/config/BarricadesSettings.h"
#include "game/core/config/CharUpgradeSettings.h"
#include "game/core/config/DotSettings.h"
#include "game/core/config/FXSettings.h"
#include "game/core/config/MacroUpgradesSettings.h"
#include "game/core/config/MarketUpgradesSettings.h"
#include "game/core/config/NightSettings.h"
#include "game/core/config/OfflineAndTimeTravelSettings.h"
#include "game/core/config/PuzzlesSettings.h"
#include "game/core/config/RockMusicSettings.h"
#include "game/core/config/SocialSetting.h"
#include "game/core/config/StartSettings.h"
#include "game/core/config/TankSettings.h"
#include "game/core/config/WaveSetting.h"

namespace gravetap::core {

// Holds the settings records by value, so one GameConfig owns the complete balance data. Load
// finds the file in a folder and passes it to Read, which replaces every record; a
// default-constructed GameConfig has only the records' built-in defaults, not authored values.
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
    DotSettings dots;
    TankSettings tank;
    RockMusicSettings rockMusic;
    // Its MinKillTime and MaxKillTime fill a cache on the first call, even through a const
    // GameConfig. Changing the integer fields after that does not change the returned numbers, and
    // first calls from several threads need outside locking.
    OfflineAndTimeTravelSettings offlineAndTimeTravel;

    static constexpr const char* FileName = "game.json";

    /// Reads configFolder/game.json; throws engine::ConfigError naming the file and the field.
    [[nodiscard]] static GameConfig Load(const std::filesystem::path& configFolder);
    [[nodiscard]] static GameConfig Read(const engine::ConfigReader& reader);
};

}  // namespace gravetap::core
