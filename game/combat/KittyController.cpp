#include "game/combat/KittyController.h"

namespace gravetap::combat {

using zombies::CharacterAnimation;

namespace {
/// The weapon index of the frost gun in the balance row.
constexpr int FrostGunIndex = 3;
}  // namespace

CharacterAnimation KittyController::IdleAnimation(int weaponIndex) noexcept {
    static_cast<void>(weaponIndex);  // the frost gun is held like the Uzi
    return CharacterAnimation::KittyUziIdle;
}

CharacterAnimation KittyController::ShotAnimation(int weaponIndex) noexcept {
    return weaponIndex == FrostGunIndex ? CharacterAnimation::KittyFrostShot : CharacterAnimation::KittyUziShot;
}

void KittyController::OnBuyCharacter() { QueueAndPlay(IdleAnimation(WeaponIndex())); }

void KittyController::OnAttack() {
    Queue(ShotAnimation(WeaponIndex()));
    // The shot hands over to the idle once it has played.
    Queue(IdleAnimation(WeaponIndex()));
}

}  // namespace gravetap::combat
