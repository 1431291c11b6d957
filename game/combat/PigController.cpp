#include "game/combat/PigController.h"

namespace gravetap::combat {

using zombies::CharacterAnimation;

CharacterAnimation PigController::IdleAnimation(int weaponIndex) noexcept {
    static_cast<void>(weaponIndex);  // one animation for every weapon
    return CharacterAnimation::PigBatIdle;
}

CharacterAnimation PigController::ShotAnimation(int weaponIndex) noexcept {
    static_cast<void>(weaponIndex);
    return CharacterAnimation::PigBatShot;
}

void PigController::OnBuyCharacter() { QueueAndPlay(IdleAnimation(WeaponIndex())); }

void PigController::OnAttack() {
    Queue(ShotAnimation(WeaponIndex()));
    // The shot hands over to the idle once it has played.
    Queue(IdleAnimation(WeaponIndex()));
}

}  // namespace gravetap::combat
