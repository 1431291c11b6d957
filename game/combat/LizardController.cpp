/*
 * Picks the Lizard's idle and shot animations from the weapon index and queues them on hire and on
 * attack. Both choices split the indices alike: 0 is fire, 2 is the shotgun and any other value, 1
 * included, is acid, so the idle that follows a shot always matches it.
 */
#include "game/combat/LizardController.h"

namespace gravetap::combat {

using zombies::CharacterAnimation;

CharacterAnimation LizardController::IdleAnimation(int weaponIndex) noexcept {
    switch (weaponIndex) {
        case 0:
            return CharacterAnimation::LizardFireIdle;
        case 2:
            return CharacterAnimation::LizardShotgunIdle;
        default:
            return CharacterAnimation::LizardAcidIdle;
    }
}

CharacterAnimation LizardController::ShotAnimation(int weaponIndex) noexcept {
    switch (weaponIndex) {
        case 0:
            return CharacterAnimation::LizardFireShot;
        case 2:
            return CharacterAnimation::LizardShotgunShot;
        default:
            return CharacterAnimation::LizardAcidShot;
    }
}

void LizardController::OnBuyCharacter() { QueueAndPlay(IdleAnimation(WeaponIndex())); }

void LizardController::OnAttack() {
    Queue(ShotAnimation(WeaponIndex()));
    // The shot hands over to the idle once it has played.
    Queue(IdleAnimation(WeaponIndex()));
}

}  // namespace gravetap::combat
