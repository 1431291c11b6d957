// Kinds of damage, as bits: a hit matches a zombie when its kind shares a bit with the zombie's.
#pragma once

#include <array>
#include <cstdint>

#include "engine/enums/EnumNames.h"

namespace gravetap::shared {

enum class DamageType : std::int32_t {
    None = 1,
    Acid = 2,
    Armor = 4,
    Basic = 8,
    Electro = 16,
    Fire = 32,
};

}  // namespace gravetap::shared

template <>
struct gravetap::engine::EnumTraits<gravetap::shared::DamageType> {
    using Type = gravetap::shared::DamageType;
    static constexpr std::array Entries{
        EnumEntry<Type>{Type::None, "None"},       EnumEntry<Type>{Type::Acid, "Acid"},
        EnumEntry<Type>{Type::Armor, "Armor"},     EnumEntry<Type>{Type::Basic, "Basic"},
        EnumEntry<Type>{Type::Electro, "Electro"}, EnumEntry<Type>{Type::Fire, "Fire"},
    };
    static constexpr bool IsFlags = true;
};
