// Reads the damage-over-time settings; none of them can be negative.
#include "game/shared/DotSettings.h"

namespace gravetap::shared {

DotSettings DotSettings::Read(const engine::ConfigReader& reader) {
    DotSettings settings;
    settings.damagePercent = reader.ReadIntAtLeast("damagePercent", 0);
    settings.duration = reader.ReadFloatAtLeast("duration", 0.0F);
    settings.puddleDuration = reader.ReadFloatAtLeast("puddleDuration", 0.0F);
    reader.WarnUnreadKeys();
    return settings;
}

}  // namespace gravetap::shared
