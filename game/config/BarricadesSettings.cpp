// Reads the barricade settings; barricades without health would break at the first tick.
#include "game/config/BarricadesSettings.h"

namespace gravetap::config {

BarricadesSettings BarricadesSettings::Read(const engine::ConfigReader& reader) {
    BarricadesSettings settings;
    settings.defaultMaxHP = reader.ReadFloatAtLeast("defaultMaxHP", 1.0F);
    settings.hpRegen = reader.ReadFloatAtLeast("hpRegen", 0.0F);
    settings.zombieDamage = reader.ReadFloatAtLeast("zombieDamage", 0.0F);
    settings.bossDamage = reader.ReadFloatAtLeast("bossDamage", 0.0F);
    reader.WarnUnreadKeys();
    return settings;
}

}  // namespace gravetap::config
