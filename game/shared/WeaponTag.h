// How a weapon makes and lands its hits, and which collection pool its item belongs to.
// Combined by bitwise OR; a weapon with no other tag carries exactly None.
#pragma once

#include <array>
#include <cstdint>

#include "engine/enums/EnumNames.h"

namespace gravetap::shared {

enum class WeaponTag : std::int32_t {
    None = 1,
    Basic = 2,
    Unique = 4,
    LateGame = 8,
    Physics = 16,
    UseSplash = 32,
    Dot = 64,
    Puddle = 128,
    InstantAOE = 256,
};

}  // namespace gravetap::shared

template <>
struct gravetap::engine::EnumTraits<gravetap::shared::WeaponTag> {
    using Type = gravetap::shared::WeaponTag;
    static constexpr std::array Entries{
        EnumEntry<Type>{Type::None, "None"},
        EnumEntry<Type>{Type::Basic, "Basic"},
        EnumEntry<Type>{Type::Unique, "Unique"},
        EnumEntry<Type>{Type::LateGame, "LateGame"},
        EnumEntry<Type>{Type::Physics, "Physics"},
        EnumEntry<Type>{Type::UseSplash, "UseSplash"},
        EnumEntry<Type>{Type::Dot, "Dot"},
        EnumEntry<Type>{Type::Puddle, "Puddle"},
        EnumEntry<Type>{Type::InstantAOE, "InstantAOE"},
    };
    static constexpr bool IsFlags = true;
};
