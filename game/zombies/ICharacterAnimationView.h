// What a defender's animation queue needs of the defender's view: enter one of its animator states.
#pragma once

#include "game/zombies/CharacterAnimation.h"

namespace gravetap::zombies {

class ICharacterAnimationView {
public:
    virtual ~ICharacterAnimationView() = default;
    /// Plays the animator state named like `animation`.
    virtual void PlayAnimation(CharacterAnimation animation) = 0;
};

}  // namespace gravetap::zombies
