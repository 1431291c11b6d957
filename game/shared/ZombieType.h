// Kinds of zombie, as bits: a hit whose damage type shares a bit with the zombie's kind matches it.
#pragma once

#include <array>
#include <cstdint>

#include "engine/enums/EnumNames.h"

namespace gravetap::shared {

enum class ZombieType : std::int32_t {
    Unknown = 0,
    Acid = 2,
    Armor = 4,
    Basic = 8,
    Electro = 16,
    Fire = 32,
};

}  // namespace gravetap::shared

template <>
struct gravetap::engine::EnumTraits<gravetap::shared::ZombieType> {
    using Type = gravetap::shared::ZombieType;
    static constexpr std::array Entries{
        EnumEntry<Type>{Type::Unknown, "Unknown"}, EnumEntry<Type>{Type::Acid, "Acid"},
        EnumEntry<Type>{Type::Armor, "Armor"},     EnumEntry<Type>{Type::Basic, "Basic"},
        EnumEntry<Type>{Type::Electro, "Electro"}, EnumEntry<Type>{Type::Fire, "Fire"},
    };
};
