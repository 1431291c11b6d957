// Reads game.json record by record, in the order of the fields.
#include "game/config/GameConfig.h"

namespace gravetap::config {

// Assembles the whole balance sheet by handing each settings record a child reader for its own
// section of the file. Load only opens the file and leaves the rest to Read. Each record checks
// its own values, so a new section needs a field in GameConfig and a matching line in Read.
GameConfig GameConfig::Load(const std::filesystem::path& configFolder) {
    return Read(engine::ConfigReader::FromFile(configFolder / FileName));
}

GameConfig GameConfig::Read(const engine::ConfigReader& reader) {
    GameConfig config;
    config.startSettings = StartSettings::Read(reader.Child("startSettings"));
    config.waveSettings = WaveSetting::Read(reader.Child("waveSettings"));
    config.socialSetting = SocialSetting::Read(reader.Child("socialSetting"));
    config.marketUpgrades = MarketUpgradesSettings::Read(reader.Child("marketUpgrades"));
    config.macroUpgrades = MacroUpgradesSettings::Read(reader.Child("macroUpgrades"));
    config.nightSettings = NightSettings::Read(reader.Child("nightSettings"));
    config.barricadesSetting = BarricadesSettings::Read(reader.Child("barricadesSetting"));
    config.fxSettings = FXSettings::Read(reader.Child("fxSettings"));
    config.charUpgrades = CharUpgradeSettings::Read(reader.Child("charUpgrades"));
    config.puzzles = PuzzlesSettings::Read(reader.Child("puzzles"));
    config.dots = shared::DotSettings::Read(reader.Child("dots"));
    config.tank = TankSettings::Read(reader.Child("tank"));
    config.rockMusic = RockMusicSettings::Read(reader.Child("rockMusic"));
    config.offlineAndTimeTravel = OfflineAndTimeTravelSettings::Read(reader.Child("offlineAndTimeTravel"));
    config.saveSettings = SaveSettings::Read(reader.Child("saveSettings"));
    // Concerns the keys of the top level and comes after all sections have been requested. Records
    // such as FXSettings and NightSettings make the same call on their own child readers.
    reader.WarnUnreadKeys();
    return config;
}

}  // namespace gravetap::config
