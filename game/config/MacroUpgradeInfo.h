// A milestone upgrade: the kind and factor a defender receives once it reaches the required level.
#pragma once

#include "game/shared/UpgradeType.h"

namespace gravetap::config {

struct MacroUpgradeInfo {
    shared::UpgradeType upgradeType = shared::UpgradeType::Unknown;  ///< models apply MultiProfit and SpeedUp
    int parameter = 1;      ///< factor
    int requiredLevel = 0;  ///< defender level at which it is applied

    class Factory {
    public:
        [[nodiscard]] static constexpr MacroUpgradeInfo CreateInfo(shared::UpgradeType upgradeType,
                                                                   int parameter, int requiredLevel) noexcept {
            return MacroUpgradeInfo{upgradeType, parameter, requiredLevel};
        }
    };
};

}  // namespace gravetap::config
