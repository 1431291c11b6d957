// The sound an area attack plays at its strike, chosen by the attacker and its weapon. The sound
// controller implements it; the strikes only ask for it.
#pragma once

#include "game/shared/Character.h"

namespace gravetap::combat {

class IExplosionSound {
public:
    virtual ~IExplosionSound() = default;
    virtual void PlayExplosionSound(shared::Character character, int weaponIndex) = 0;
};

}  // namespace gravetap::combat
