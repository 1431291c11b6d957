// Reads the hold-to-upgrade timings; they cannot be negative.
#include "game/config/CharUpgradeSettings.h"

namespace gravetap::config {

CharUpgradeSettings CharUpgradeSettings::Read(const engine::ConfigReader& reader) {
    CharUpgradeSettings settings;
    settings.autoUpgradeStartDelay = reader.ReadFloatAtLeast("autoUpgradeStartDelay", 0.0F);
    settings.delay = reader.ReadFloatAtLeast("delay", 0.0F);
    reader.WarnUnreadKeys();
    return settings;
}

}  // namespace gravetap::config
