// What the upgrade shop asks of the collection when a box offer is bought: more boxes of one kind.
// The puzzle manager implements it.
#pragma once

#include "game/shared/UpgradeType.h"

namespace gravetap::progression {

class IGiftBoxes {
public:
    virtual ~IGiftBoxes() = default;

    /// Adds `amount` unopened boxes of `kind` (one of the four gift-box types).
    virtual void AddBox(shared::UpgradeType kind, int amount) = 0;
};

}  // namespace gravetap::progression
