// A bought upgrade as the upgrade catalogue hands it to a fighter, with only the fields a fighter
// reads.
#pragma once

#include "game/progression/UpgradeBalanceData.h"
#include "game/progression/UpgradeType.h"
#include "game/save/ResourceType.h"

namespace gravetap::combat::rig {

inline progression::UpgradeBalanceData Bought(progression::UpgradeType type, int parameter,
                                              save::ResourceType priceType = save::ResourceType::Gold) {
    progression::UpgradeBalanceData upgrade;
    upgrade.UpgradeType = type;
    upgrade.Parameter = parameter;
    upgrade.PriceType = priceType;
    return upgrade;
}

}  // namespace gravetap::combat::rig
