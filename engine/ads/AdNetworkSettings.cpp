// Reads adnetwork.json.
#include "engine/ads/AdNetworkSettings.h"

namespace gravetap::engine {

// Builds the settings from a config file, Load only forming the path and Read holding each value
// to its lowest allowed one.
AdNetworkSettings AdNetworkSettings::Load(const std::filesystem::path& configFolder) {
    return Read(ConfigReader::FromFile(configFolder / FileName));
}

AdNetworkSettings AdNetworkSettings::Read(const ConfigReader& reader) {
    AdNetworkSettings settings;
    settings.videoSeconds = reader.ReadIntAtLeast("videoSeconds", 1);
    // Zero is allowed here and means no wait for a load.
    settings.loadSeconds = reader.ReadFloatAtLeast("loadSeconds", 0.0F);
    settings.failedLoads = reader.ReadIntAtLeast("failedLoads", 0);
    reader.WarnUnreadKeys();
    return settings;
}

}  // namespace gravetap::engine
