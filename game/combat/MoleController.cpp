#include "game/combat/MoleController.h"

namespace gravetap::combat {

using zombies::CharacterAnimation;

CharacterAnimation MoleController::IdleAnimation(int weaponIndex) noexcept {
    static_cast<void>(weaponIndex);  // one animation for every weapon
    return CharacterAnimation::MoleRocketIdle;
}

CharacterAnimation MoleController::ShotAnimation(int weaponIndex) noexcept {
    static_cast<void>(weaponIndex);
    return CharacterAnimation::MoleRocketShot;
}

void MoleController::OnBuyCharacter() { QueueAndPlay(IdleAnimation(WeaponIndex())); }

void MoleController::OnAttack() {
    Queue(ShotAnimation(WeaponIndex()));
    // The shot hands over to the idle once it has played.
    Queue(IdleAnimation(WeaponIndex()));
}

}  // namespace gravetap::combat
