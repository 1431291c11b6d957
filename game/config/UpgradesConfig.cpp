// Reads the catalogue's rows in order; their order is their identity in the saves.
#include "game/config/UpgradesConfig.h"

namespace gravetap::config {

UpgradesConfig UpgradesConfig::Read(const engine::ConfigReader& reader) {
    UpgradesConfig config;
    const std::size_t count = reader.ArraySize("upgradeData");
    config.upgradeData.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        config.upgradeData.push_back(UpgradeConfigData::Read(reader.Item("upgradeData", i)));
    }
    reader.WarnUnreadKeys();
    return config;
}

}  // namespace gravetap::config
