// The controller type of each animal: CharController's fight, with the animal's row of states.
// The eight names are the ones the defender builder and the tests know the animals by.
#pragma once

#include <cstddef>

#include "game/combat/AnimalStates.h"
#include "game/combat/CharController.h"
#include "game/shared/Character.h"
#include "game/zombies/CharacterAnimation.h"

namespace gravetap::combat {

template <shared::Character Animal>
class AnimalController final : public CharController {
public:
    AnimalController(const Services& services, const Parts& parts)
        : CharController(Animal, services, parts) {}

    [[nodiscard]] static zombies::CharacterAnimation IdleAnimation(int weaponIndex) noexcept {
        return AnimalTable[Row].ForWeapon(weaponIndex).idle;
    }
    [[nodiscard]] static zombies::CharacterAnimation ShotAnimation(int weaponIndex) noexcept {
        return AnimalTable[Row].ForWeapon(weaponIndex).shot;
    }

private:
    static constexpr std::size_t Row = AnimalRowOf(Animal);
    static_assert(Row < AnimalTable.size(), "not one of the animals");
};

using PandaController = AnimalController<shared::Character::Panda>;
using KittyController = AnimalController<shared::Character::Kitty>;
using LizardController = AnimalController<shared::Character::Lizard>;
using RacoonController = AnimalController<shared::Character::Racoon>;
using PigController = AnimalController<shared::Character::Pig>;
using HedgehogController = AnimalController<shared::Character::Hedgehog>;
using SquirrelContorller = AnimalController<shared::Character::Squirrel>;
using MoleController = AnimalController<shared::Character::Mole>;

}  // namespace gravetap::combat
