// Reads the tank settings; the damage factor is a divisor and must not be zero.
#include "game/config/TankSettings.h"

namespace gravetap::config {

engine::TimeSpan TankSettings::Duration() const {
    return engine::TimeSpan::FromHours(_duration);
}

TankSettings TankSettings::Read(const engine::ConfigReader& reader) {
    TankSettings settings;
    settings._duration = reader.ReadIntAtLeast("_duration", 0);
    settings.tankDamageFactor = reader.ReadIntAtLeast("tankDamageFactor", 1);
    reader.WarnUnreadKeys();
    return settings;
}

}  // namespace gravetap::config
