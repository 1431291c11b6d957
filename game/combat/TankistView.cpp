// The tankist leaves by its own animation rather than vanishing at once.
#include "game/combat/TankistView.h"

#include "game/zombies/CharacterAnimation.h"

namespace gravetap::combat {

void TankistView::ResetOnNight() {
    OnShotEnded();
    PlayAnimation(zombies::CharacterAnimation::TankistHide);
}

}  // namespace gravetap::combat
