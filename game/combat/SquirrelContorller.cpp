/*
 * Maps the weapon index to the squirrel's idle and shot animations, which a purchase or an attack
 * then puts in the animation queue.
 */
#include "game/combat/SquirrelContorller.h"

namespace gravetap::combat {

using zombies::CharacterAnimation;

CharacterAnimation SquirrelContorller::IdleAnimation(int weaponIndex) noexcept {
    switch (weaponIndex) {
        case 0:
            return CharacterAnimation::SquirrelGunIdle;
        case 1:
            return CharacterAnimation::SquirrelRifleIdle;
        // Any index but 0 and 1 lands here, negative ones included; ShotAnimation splits the
        // indices the same way, so shot and idle match.
        default:
            return CharacterAnimation::SquirrelRayIdle;
    }
}

CharacterAnimation SquirrelContorller::ShotAnimation(int weaponIndex) noexcept {
    switch (weaponIndex) {
        case 0:
            return CharacterAnimation::SquirrelGunShot;
        case 1:
            return CharacterAnimation::SquirrelRifleShot;
        default:
            return CharacterAnimation::SquirrelRayShot;
    }
}

void SquirrelContorller::OnBuyCharacter() { QueueAndPlay(IdleAnimation(WeaponIndex())); }

void SquirrelContorller::OnAttack() {
    Queue(ShotAnimation(WeaponIndex()));
    // The shot hands over to the idle once it has played.
    Queue(IdleAnimation(WeaponIndex()));
}

}  // namespace gravetap::combat
