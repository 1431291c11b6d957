// Reads the gift-box settings; a price factor below one would make boxes free.
#include "game/config/PuzzlesSettings.h"

namespace gravetap::config {

PuzzlesSettings PuzzlesSettings::Read(const engine::ConfigReader& reader) {
    PuzzlesSettings settings;
    settings.goldBoxPriceMultiplier = reader.ReadIntAtLeast("goldBoxPriceMultiplier", 1);
    settings.gasForDuplicatePuzzle = reader.ReadIntAtLeast("gasForDuplicatePuzzle", 0);
    settings.thirdBoxProbability = reader.ReadFloatInRange("thirdBoxProbability", 0.0F, 1.0F);
    settings.boxCountForNight = reader.ReadIntAtLeast("boxCountForNight", 0);
    reader.WarnUnreadKeys();
    return settings;
}

}  // namespace gravetap::config
