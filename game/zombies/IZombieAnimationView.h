// What a zombie's animation queue needs of the zombie's view: play one of the baked animations on
// the body in use.
#pragma once

#include "game/zombies/ZombieAnimation.h"

namespace gravetap::zombies {

class IZombieAnimationView {
public:
    virtual ~IZombieAnimationView() = default;
    /// Plays the baked animation named like `animation` on the body the view shows now.
    virtual void PlayAnimation(ZombieAnimation animation) = 0;
};

}  // namespace gravetap::zombies
