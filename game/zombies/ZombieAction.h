// What a zombie's controller is doing right now; None after a reset.
#pragma once

#include <array>
#include <cstdint>

#include "engine/enums/EnumNames.h"

namespace gravetap::zombies {

// Gives a zombie's controller one value for its current activity, with a name for each value. The
// numbers run from 0 to 14 and are not bit flags, so a variable holds one action at a time and
// values must not be combined with |.
enum class ZombieAction : std::int32_t {
    None = 0,
    MovingToBarricades = 1,
    HitAndAliveOnGround = 2,
    DieOnGround = 3,
    TakingOff = 4,
    InFly = 5,
    InSalto = 6,
    DieInFly = 7,
    HitAndAliveInFly = 8,
    LandingAlive = 9,
    LandingDied = 10,
    Jumping = 11,
    Rotating = 12,
    GettingUp = 13,
    ReturnToPool = 14,
};

}  // namespace gravetap::zombies

// Stands outside the zombies namespace because a specialization has to be declared in a namespace
// that encloses engine.
template <>
struct gravetap::engine::EnumTraits<gravetap::zombies::ZombieAction> {
    using Type = gravetap::zombies::ZombieAction;
    // The array takes its size from this list, so a new action left out here still compiles but
    // has no entry.
    static constexpr std::array Entries{
        EnumEntry<Type>{Type::None, "None"},
        EnumEntry<Type>{Type::MovingToBarricades, "MovingToBarricades"},
        EnumEntry<Type>{Type::HitAndAliveOnGround, "HitAndAliveOnGround"},
        EnumEntry<Type>{Type::DieOnGround, "DieOnGround"},
        EnumEntry<Type>{Type::TakingOff, "TakingOff"},
        EnumEntry<Type>{Type::InFly, "InFly"},
        EnumEntry<Type>{Type::InSalto, "InSalto"},
        EnumEntry<Type>{Type::DieInFly, "DieInFly"},
        EnumEntry<Type>{Type::HitAndAliveInFly, "HitAndAliveInFly"},
        EnumEntry<Type>{Type::LandingAlive, "LandingAlive"},
        EnumEntry<Type>{Type::LandingDied, "LandingDied"},
        EnumEntry<Type>{Type::Jumping, "Jumping"},
        EnumEntry<Type>{Type::Rotating, "Rotating"},
        EnumEntry<Type>{Type::GettingUp, "GettingUp"},
        EnumEntry<Type>{Type::ReturnToPool, "ReturnToPool"},
    };
};
