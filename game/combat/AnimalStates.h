// What tells the fighters apart in a fight: the animator states each plays with each weapon, for the
// eight animals and the tank boost's two. Second hands, grenades and rockets come from looks and pools.
#pragma once

#include <array>
#include <cstddef>

#include "game/shared/Character.h"
#include "game/zombies/CharacterAnimation.h"

namespace gravetap::combat {

/// The states of one weapon: the loop while waiting, and the shot played after the turn.
struct WeaponStates {
    zombies::CharacterAnimation idle = zombies::CharacterAnimation::Unknown;
    zombies::CharacterAnimation shot = zombies::CharacterAnimation::Unknown;
};

/// One animal's row: the states of most of its weapons, and the few weapons held their own way.
struct AnimalStates {
    /// A weapon, by its index in the balance row, whose states differ from the usual ones.
    struct OwnWeapon {
        int weaponIndex = 0;
        WeaponStates states;
    };

    shared::Character animal = shared::Character::Hand;
    WeaponStates usual;
    std::array<OwnWeapon, 2> own{};
    std::size_t ownCount = 0;  ///< the slots of `own` in use

    [[nodiscard]] constexpr const WeaponStates& ForWeapon(int weaponIndex) const noexcept {
        for (std::size_t slot = 0; slot < ownCount; ++slot) {
            if (own[slot].weaponIndex == weaponIndex) {
                return own[slot].states;
            }
        }
        return usual;
    }
};

namespace animal_states {

using enum zombies::CharacterAnimation;

/// The weapon indexes in the balance rows of the weapons held their own way.
constexpr int PandaMinigun = 3;
constexpr int KittyFrostGun = 3;
constexpr int LizardFireGun = 0;
constexpr int LizardShotgun = 2;
constexpr int SquirrelGun = 0;
constexpr int SquirrelRifle = 1;

inline constexpr std::array<AnimalStates, 8> Table{{
    {.animal = shared::Character::Panda,
     .usual = {PandaMachinegunIdle, PandaMachinegunShot},
     .own = {{{PandaMinigun, {PandaMinigunIdle, PandaMinigunShot}}}},
     .ownCount = 1},
    // The frost gun is held like the Uzi; only its shot is its own.
    {.animal = shared::Character::Kitty,
     .usual = {KittyUziIdle, KittyUziShot},
     .own = {{{KittyFrostGun, {KittyUziIdle, KittyFrostShot}}}},
     .ownCount = 1},
    {.animal = shared::Character::Lizard,
     .usual = {LizardAcidIdle, LizardAcidShot},
     .own = {{{LizardFireGun, {LizardFireIdle, LizardFireShot}},
              {LizardShotgun, {LizardShotgunIdle, LizardShotgunShot}}}},
     .ownCount = 2},
    {.animal = shared::Character::Racoon, .usual = {RacoonRevolverIdle, RacoonRevolverShot}},
    {.animal = shared::Character::Pig, .usual = {PigBatIdle, PigBatShot}},
    {.animal = shared::Character::Hedgehog, .usual = {HedgehogGrenadeIdle, HedgehogGrenadeShot}},
    {.animal = shared::Character::Squirrel,
     .usual = {SquirrelRayIdle, SquirrelRayShot},
     .own = {{{SquirrelGun, {SquirrelGunIdle, SquirrelGunShot}},
              {SquirrelRifle, {SquirrelRifleIdle, SquirrelRifleShot}}}},
     .ownCount = 2},
    {.animal = shared::Character::Mole, .usual = {MoleRocketIdle, MoleRocketShot}},
}};

/// The tank boost's fighters, each with its one weapon.
inline constexpr std::array<AnimalStates, 2> TankForces{{
    {.animal = shared::Character::Tankist, .usual = {TankistIdle, TankistShot}},
    {.animal = shared::Character::Tank, .usual = {TankIdle, TankShot}},
}};

}  // namespace animal_states

/// Every animal defender, in the order of shared::Character.
inline constexpr const std::array<AnimalStates, 8>& AnimalTable = animal_states::Table;
/// The tankist and the tank.
inline constexpr const std::array<AnimalStates, 2>& TankForcesTable = animal_states::TankForces;

/// The index of the row of `character` in AnimalTable; the table's size for a fighter that is not
/// one of the animals.
[[nodiscard]] constexpr std::size_t AnimalRowOf(shared::Character character) noexcept {
    std::size_t row = 0;
    while (row < AnimalTable.size() && AnimalTable[row].animal != character) {
        ++row;
    }
    return row;
}

/// The row of `character` among the animals or the tank forces; null for the Hand and the rest.
[[nodiscard]] inline const AnimalStates* FindAnimalStates(shared::Character character) noexcept {
    const std::size_t row = AnimalRowOf(character);
    if (row < AnimalTable.size()) {
        return &AnimalTable[row];
    }
    for (const AnimalStates& states : TankForcesTable) {
        if (states.animal == character) {
            return &states;
        }
    }
    return nullptr;
}

}  // namespace gravetap::combat
