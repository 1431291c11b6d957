// A bought upgrade as the upgrade catalogue hands it to a fighter, with only the fields a fighter
// reads.
#pragma once

#include "game/config/UpgradeBalanceData.h"
#include "game/shared/ResourceType.h"
#include "game/shared/UpgradeType.h"

namespace gravetap::combat::rig {

inline config::UpgradeBalanceData Bought(shared::UpgradeType type, int parameter,
                                              shared::ResourceType priceType = shared::ResourceType::Gold) {
    config::UpgradeBalanceData upgrade;
    upgrade.UpgradeType = type;
    upgrade.Parameter = parameter;
    upgrade.PriceType = priceType;
    return upgrade;
}

}  // namespace gravetap::combat::rig
