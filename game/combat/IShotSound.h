// A defender's shot sound, by fighter and weapon; the sound service implements it.
#pragma once

#include "game/shared/Character.h"

namespace gravetap::combat {

class IShotSound {
public:
    virtual ~IShotSound() = default;

    virtual void PlayShot(shared::Character character, int weaponIndex) = 0;

protected:
    IShotSound() = default;
    IShotSound(const IShotSound&) = default;
    IShotSound& operator=(const IShotSound&) = default;
};

}  // namespace gravetap::combat
