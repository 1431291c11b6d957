// How a zombie's body moves: lying, walking, flying, jumping or left to the physics.
#pragma once

#include <array>
#include <cstdint>

#include "engine/enums/EnumNames.h"

namespace gravetap::zombies {

enum class ZombieMoveState : std::int32_t {
    Laying = 0,
    Moving = 1,
    Flying = 2,
    Jumping = 3,
    Physics = 4,
};

}  // namespace gravetap::zombies

template <>
struct gravetap::engine::EnumTraits<gravetap::zombies::ZombieMoveState> {
    using Type = gravetap::zombies::ZombieMoveState;
    static constexpr std::array Entries{
        EnumEntry<Type>{Type::Laying, "Laying"},   EnumEntry<Type>{Type::Moving, "Moving"},
        EnumEntry<Type>{Type::Flying, "Flying"},   EnumEntry<Type>{Type::Jumping, "Jumping"},
        EnumEntry<Type>{Type::Physics, "Physics"},
    };
};
