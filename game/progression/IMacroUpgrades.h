// What a defender's model asks of the upgrade catalogue: the milestone it reaches next.
#pragma once

#include "game/progression/MacroUpgradeInfo.h"

namespace gravetap::progression {

class IMacroUpgrades {
public:
    virtual ~IMacroUpgrades() = default;
    /// The first milestone above `characterLevel`.
    [[nodiscard]] virtual MacroUpgradeInfo GetNextMacroUpgrade(int characterLevel) const = 0;
};

}  // namespace gravetap::progression
