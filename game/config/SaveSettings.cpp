// A period of zero would write every frame; a day bounds what a player would still call "periodic".
#include "game/config/SaveSettings.h"

namespace gravetap::config {

SaveSettings SaveSettings::Read(const engine::ConfigReader& reader) {
    constexpr int Day = 24 * 60;
    SaveSettings settings;
    settings.autosaveSeconds = reader.ReadIntInRange("autosaveSeconds", 1, Day * 60);
    settings.backupMinutes = reader.ReadIntInRange("backupMinutes", 1, Day);
    settings.backupsKept = reader.ReadIntInRange("backupsKept", 1, 100);
    reader.WarnUnreadKeys();
    return settings;
}

}  // namespace gravetap::config
