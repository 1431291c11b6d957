#include "game/combat/HedgehogController.h"

namespace gravetap::combat {

using zombies::CharacterAnimation;

CharacterAnimation HedgehogController::IdleAnimation(int weaponIndex) noexcept {
    static_cast<void>(weaponIndex);  // one animation for every weapon
    return CharacterAnimation::HedgehogGrenadeIdle;
}

CharacterAnimation HedgehogController::ShotAnimation(int weaponIndex) noexcept {
    static_cast<void>(weaponIndex);
    return CharacterAnimation::HedgehogGrenadeShot;
}

void HedgehogController::OnBuyCharacter() { QueueAndPlay(IdleAnimation(WeaponIndex())); }

void HedgehogController::OnAttack() {
    Queue(ShotAnimation(WeaponIndex()));
    // The shot hands over to the idle once it has played.
    Queue(IdleAnimation(WeaponIndex()));
}

}  // namespace gravetap::combat
