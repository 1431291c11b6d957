// How the upgrade shop keeps itself stocked: how many offers stay visible per currency and how much
// dearer each clone of a repeatable offer is.
#pragma once

#include "engine/config/ConfigReader.h"

namespace gravetap::config {

struct MarketUpgradesSettings {
    int MarketShowCount = 0;       ///< fewest visible offers per currency before repeatable ones are cloned
    int GoldPriceMultiplier = 1;   ///< price factor of a clone of a gold-priced offer
    int MedalsPriceMultplier = 1;  ///< price factor of a clone priced in any other currency

    [[nodiscard]] static MarketUpgradesSettings Read(const engine::ConfigReader& reader);
};

}  // namespace gravetap::config
