// What a defender's model asks of the upgrade catalogue: the milestone it reaches next.
#pragma once

#include "game/config/MacroUpgradeInfo.h"

namespace gravetap::combat {

class IMacroUpgrades {
public:
    virtual ~IMacroUpgrades() = default;
    /// The first milestone above `characterLevel`.
    [[nodiscard]] virtual config::MacroUpgradeInfo GetNextMacroUpgrade(int characterLevel) const = 0;
};

}  // namespace gravetap::combat
