// The authored upgrade catalogue: its rows in shop order. The defenders' milestones are authored
// beside it, in macroupgrades.json (progression::MacroUpgradeTable).
#pragma once

#include <vector>

#include "engine/config/ConfigReader.h"
#include "game/config/UpgradeConfigData.h"

namespace gravetap::config {

struct UpgradesConfig {
    std::vector<UpgradeConfigData> upgradeData;  ///< a row's position, from 1, is its record's Id

    [[nodiscard]] static UpgradesConfig Read(const engine::ConfigReader& reader);
};

}  // namespace gravetap::config
