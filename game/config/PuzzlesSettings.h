// The collection's gift boxes: how gold-priced boxes grow dearer, what a duplicate part pays and the
// boxes a night gives.
#pragma once

#include "engine/config/ConfigReader.h"

namespace gravetap::config {

struct PuzzlesSettings {
    int goldBoxPriceMultiplier = 1;    ///< price factor of a gold-priced box offer after each purchase
    int gasForDuplicatePuzzle = 0;     ///< gasoline paid instead of a part the item already has
    float thirdBoxProbability = 0.0F;  ///< chance of one more box at the end of a night
    int boxCountForNight = 0;          ///< boxes given at the end of a night

    [[nodiscard]] static PuzzlesSettings Read(const engine::ConfigReader& reader);
};

}  // namespace gravetap::config
