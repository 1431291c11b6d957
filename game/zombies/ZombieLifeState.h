// Whether a zombie is still alive.
#pragma once

#include <array>
#include <cstdint>

#include "engine/enums/EnumNames.h"

namespace gravetap::zombies {

// Gives each life state a fixed 32-bit value and, through the EnumTraits entries below, a text
// name, so a new state needs a line in both lists.
enum class ZombieLifeState : std::int32_t {
    Alive = 0,
    Dead = 1,
};

}  // namespace gravetap::zombies

template <>
struct gravetap::engine::EnumTraits<gravetap::zombies::ZombieLifeState> {
    using Type = gravetap::zombies::ZombieLifeState;
    static constexpr std::array Entries{
        EnumEntry<Type>{Type::Alive, "Alive"},
        EnumEntry<Type>{Type::Dead, "Dead"},
    };
};
