// Reads the start values; a gold or medal text that is not a whole number stops the start.
#include "game/config/StartSettings.h"

namespace gravetap::config {

StartSettings StartSettings::Read(const engine::ConfigReader& reader) {
    StartSettings settings;
    settings.gold = reader.ReadNonNegativeDecimalText("gold");
    settings.medals = reader.ReadNonNegativeDecimalText("medals");
    settings.gasoline = reader.ReadIntAtLeast("gasoline", 0);
    settings.medalsProfit = reader.ReadIntAtLeast("medalsProfit", 0);
    settings.boxesSuper = reader.ReadIntAtLeast("boxesSuper", 0);
    reader.WarnUnreadKeys();
    return settings;
}

}  // namespace gravetap::config
