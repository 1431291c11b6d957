// The Panda's animations by weapon: idle after the hire, the shot after the turn.
#pragma once

#include "game/combat/CharController.h"

namespace gravetap::combat {

class PandaController final : public CharController {
public:
    using CharController::CharController;
    using CharController::OnBuyCharacter;

    [[nodiscard]] static zombies::CharacterAnimation IdleAnimation(int weaponIndex) noexcept;
    [[nodiscard]] static zombies::CharacterAnimation ShotAnimation(int weaponIndex) noexcept;

protected:
    void OnBuyCharacter() override;
    void OnAttack() override;
};

}  // namespace gravetap::combat
