// Whether a collection item is a weapon or a piece of equipment; saved by name.
#pragma once

#include <array>
#include <cstdint>

#include "engine/enums/EnumNames.h"

namespace gravetap::progression {

enum class PuzzleType : std::int32_t {
    Unknown = -1,
    Weapon = 0,
    Equip = 1,
};

}  // namespace gravetap::progression

template <>
struct gravetap::engine::EnumTraits<gravetap::progression::PuzzleType> {
    using Type = gravetap::progression::PuzzleType;
    static constexpr std::array Entries{
        EnumEntry<Type>{Type::Unknown, "Unknown"},
        EnumEntry<Type>{Type::Weapon, "Weapon"},
        EnumEntry<Type>{Type::Equip, "Equip"},
    };
};
