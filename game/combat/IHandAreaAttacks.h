// Where a ground weapon's hit goes: the pool of area attacks takes the strike for the hit's kind
// and sets it off at the hit's target position. The projectile pool implements it.
#pragma once

#include <memory>

#include "game/shared/DamageInfo.h"

namespace gravetap::combat {

class IHandAreaAttacks {
public:
    virtual ~IHandAreaAttacks() = default;

    /// The strike keeps the hit until it goes back to its pool.
    virtual void FireCharacterAOE(shared::DamageInfo::Handle hit) = 0;
};

}  // namespace gravetap::combat
