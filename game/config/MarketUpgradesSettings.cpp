// Reads the shop settings; a clone must never be cheaper than free.
#include "game/config/MarketUpgradesSettings.h"

namespace gravetap::config {

MarketUpgradesSettings MarketUpgradesSettings::Read(const engine::ConfigReader& reader) {
    MarketUpgradesSettings settings;
    settings.MarketShowCount = reader.ReadIntAtLeast("MarketShowCount", 0);
    settings.GoldPriceMultiplier = reader.ReadIntAtLeast("GoldPriceMultiplier", 1);
    settings.MedalsPriceMultplier = reader.ReadIntAtLeast("MedalsPriceMultplier", 1);
    reader.WarnUnreadKeys();
    return settings;
}

}  // namespace gravetap::config
