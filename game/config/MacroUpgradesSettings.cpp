// Reads the milestone upgrade; a factor of zero would wipe a defender's damage for good.
#include "game/config/MacroUpgradesSettings.h"

namespace gravetap::config {

MacroUpgradesSettings MacroUpgradesSettings::Read(const engine::ConfigReader& reader) {
    MacroUpgradesSettings settings;
    settings.upgradeType = reader.ReadEnum<shared::UpgradeType>("upgradeType");
    settings.parameter = reader.ReadIntAtLeast("parameter", 1);
    reader.WarnUnreadKeys();
    return settings;
}

}  // namespace gravetap::config
