// Defender animations, named after the animator states that play them; Unknown means none.
#pragma once

#include <array>
#include <cstdint>

#include "engine/enums/EnumNames.h"

namespace gravetap::zombies {

// Names what a defender's step plays, and its numeric order carries meaning: the step pool accepts
// the values after RotateToTarget up to TankHatchReturn as animations by comparing numbers. A new
// animation belongs inside that range, or the pool's upper bound has to move along. Whether a step
// hands over to the next one is not read from the name but from a separate list of shots in the
// pool.
enum class CharacterAnimation : std::int32_t {
    Unknown = 0,
    // Not an animation but a turn: the pool builds a sequence for it and leaves the step's
    // CharacterAnim at Unknown. It also marks the lower end of the range check, so animations have
    // to come after it.
    RotateToTarget = 1,
    PandaMachinegunIdle = 2,
    PandaMachinegunShot = 3,
    PandaMinigunIdle = 4,
    PandaMinigunShot = 5,
    KittyUziIdle = 6,
    KittyUziShot = 7,
    // Has no idle value of its own next to it, so shots and idles do not pair up by adding or
    // subtracting one.
    KittyFrostShot = 8,
    LizardShotgunIdle = 9,
    LizardShotgunShot = 10,
    LizardAcidIdle = 11,
    LizardAcidShot = 12,
    LizardFireIdle = 13,
    LizardFireShot = 14,
    RacoonRevolverIdle = 15,
    RacoonRevolverShot = 16,
    PigBatIdle = 17,
    PigBatShot = 18,
    HedgehogGrenadeIdle = 19,
    HedgehogGrenadeShot = 20,
    SquirrelRifleIdle = 21,
    SquirrelRifleShot = 22,
    SquirrelGunIdle = 23,
    SquirrelGunShot = 24,
    SquirrelRayIdle = 25,
    SquirrelRayShot = 26,
    MoleRocketIdle = 27,
    MoleRocketShot = 28,
    // From here on nothing advances the queue by itself, TankistShot and TankShot included: such a
    // step stays current until another is played.
    TankistIdle = 29,
    TankistShot = 30,
    TankistHide = 31,
    TankIdle = 32,
    TankShot = 33,
    TankHatchReturn = 34,
};

}  // namespace gravetap::zombies

template <>
struct gravetap::engine::EnumTraits<gravetap::zombies::CharacterAnimation> {
    using Type = gravetap::zombies::CharacterAnimation;
    // Follows the order of the enum and has to be extended together with it; the length is deduced
    // from the list.
    static constexpr std::array Entries{
        EnumEntry<Type>{Type::Unknown, "Unknown"},
        EnumEntry<Type>{Type::RotateToTarget, "RotateToTarget"},
        EnumEntry<Type>{Type::PandaMachinegunIdle, "PandaMachinegunIdle"},
        EnumEntry<Type>{Type::PandaMachinegunShot, "PandaMachinegunShot"},
        EnumEntry<Type>{Type::PandaMinigunIdle, "PandaMinigunIdle"},
        EnumEntry<Type>{Type::PandaMinigunShot, "PandaMinigunShot"},
        EnumEntry<Type>{Type::KittyUziIdle, "KittyUziIdle"},
        EnumEntry<Type>{Type::KittyUziShot, "KittyUziShot"},
        EnumEntry<Type>{Type::KittyFrostShot, "KittyFrostShot"},
        EnumEntry<Type>{Type::LizardShotgunIdle, "LizardShotgunIdle"},
        EnumEntry<Type>{Type::LizardShotgunShot, "LizardShotgunShot"},
        EnumEntry<Type>{Type::LizardAcidIdle, "LizardAcidIdle"},
        EnumEntry<Type>{Type::LizardAcidShot, "LizardAcidShot"},
        EnumEntry<Type>{Type::LizardFireIdle, "LizardFireIdle"},
        EnumEntry<Type>{Type::LizardFireShot, "LizardFireShot"},
        EnumEntry<Type>{Type::RacoonRevolverIdle, "RacoonRevolverIdle"},
        EnumEntry<Type>{Type::RacoonRevolverShot, "RacoonRevolverShot"},
        EnumEntry<Type>{Type::PigBatIdle, "PigBatIdle"},
        EnumEntry<Type>{Type::PigBatShot, "PigBatShot"},
        EnumEntry<Type>{Type::HedgehogGrenadeIdle, "HedgehogGrenadeIdle"},
        EnumEntry<Type>{Type::HedgehogGrenadeShot, "HedgehogGrenadeShot"},
        EnumEntry<Type>{Type::SquirrelRifleIdle, "SquirrelRifleIdle"},
        EnumEntry<Type>{Type::SquirrelRifleShot, "SquirrelRifleShot"},
        EnumEntry<Type>{Type::SquirrelGunIdle, "SquirrelGunIdle"},
        EnumEntry<Type>{Type::SquirrelGunShot, "SquirrelGunShot"},
        EnumEntry<Type>{Type::SquirrelRayIdle, "SquirrelRayIdle"},
        EnumEntry<Type>{Type::SquirrelRayShot, "SquirrelRayShot"},
        EnumEntry<Type>{Type::MoleRocketIdle, "MoleRocketIdle"},
        EnumEntry<Type>{Type::MoleRocketShot, "MoleRocketShot"},
        EnumEntry<Type>{Type::TankistIdle, "TankistIdle"},
        EnumEntry<Type>{Type::TankistShot, "TankistShot"},
        EnumEntry<Type>{Type::TankistHide, "TankistHide"},
        EnumEntry<Type>{Type::TankIdle, "TankIdle"},
        EnumEntry<Type>{Type::TankShot, "TankShot"},
        EnumEntry<Type>{Type::TankHatchReturn, "TankHatchReturn"},
    };
};
