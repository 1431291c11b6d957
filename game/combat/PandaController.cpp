#include "game/combat/PandaController.h"

namespace gravetap::combat {

using zombies::CharacterAnimation;

namespace {
/// The weapon index of the minigun in the balance row.
constexpr int MinigunIndex = 3;
}  // namespace

CharacterAnimation PandaController::IdleAnimation(int weaponIndex) noexcept {
    return weaponIndex == MinigunIndex ? CharacterAnimation::PandaMinigunIdle : CharacterAnimation::PandaMachinegunIdle;
}

CharacterAnimation PandaController::ShotAnimation(int weaponIndex) noexcept {
    return weaponIndex == MinigunIndex ? CharacterAnimation::PandaMinigunShot : CharacterAnimation::PandaMachinegunShot;
}

void PandaController::OnBuyCharacter() { QueueAndPlay(IdleAnimation(WeaponIndex())); }

void PandaController::OnAttack() {
    Queue(ShotAnimation(WeaponIndex()));
    // The shot hands over to the idle once it has played.
    Queue(IdleAnimation(WeaponIndex()));
}

}  // namespace gravetap::combat
