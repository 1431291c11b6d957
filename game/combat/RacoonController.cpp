#include "game/combat/RacoonController.h"

namespace gravetap::combat {

using zombies::CharacterAnimation;

CharacterAnimation RacoonController::IdleAnimation(int weaponIndex) noexcept {
    static_cast<void>(weaponIndex);  // one animation for every weapon
    return CharacterAnimation::RacoonRevolverIdle;
}

CharacterAnimation RacoonController::ShotAnimation(int weaponIndex) noexcept {
    static_cast<void>(weaponIndex);
    return CharacterAnimation::RacoonRevolverShot;
}

void RacoonController::OnBuyCharacter() { QueueAndPlay(IdleAnimation(WeaponIndex())); }

void RacoonController::OnAttack() {
    Queue(ShotAnimation(WeaponIndex()));
    // The shot hands over to the idle once it has played.
    Queue(IdleAnimation(WeaponIndex()));
}

}  // namespace gravetap::combat
