// The milestone upgrade a defender receives at every further hundred levels, beyond the authored
// list of milestones.
#pragma once

#include "engine/config/ConfigReader.h"
#include "game/shared/UpgradeType.h"

namespace gravetap::config {

struct MacroUpgradesSettings {
    /// kind of the milestone upgrade
    shared::UpgradeType upgradeType = shared::UpgradeType::MultiProfit;
    int parameter = 1;  ///< its factor (the Hand multiplies its profit multiplier by it)

    [[nodiscard]] static MacroUpgradesSettings Read(const engine::ConfigReader& reader);
};

}  // namespace gravetap::config
