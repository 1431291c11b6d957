// Reads the analytics thresholds.
#include "game/config/AnalyticsSettings.h"

namespace gravetap::config {

// Reads the two wave limits, refusing negative numbers but accepting 0, and leaves the warning
// about unread keys until both are read.
AnalyticsSettings AnalyticsSettings::Read(const engine::ConfigReader& reader) {
    AnalyticsSettings settings;
    settings.FifthMaxWaveNumber = reader.ReadIntAtLeast("FifthMaxWaveNumber", 0);
    settings.OrderedMaxWaveNumber = reader.ReadIntAtLeast("OrderedMaxWaveNumber", 0);
    reader.WarnUnreadKeys();
    return settings;
}

}  // namespace gravetap::config
