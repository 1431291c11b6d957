// A boost that changes how the Hand's hit lands: the night kills outright, HandDD doubles it.
#pragma once

#include <array>
#include <cstdint>

#include "engine/enums/EnumNames.h"

namespace gravetap::shared {

enum class DamageModifier : std::int32_t {
    None = -1,
    Night = 0,
    HandDD = 1,
};

}  // namespace gravetap::shared

template <>
struct gravetap::engine::EnumTraits<gravetap::shared::DamageModifier> {
    using Type = gravetap::shared::DamageModifier;
    static constexpr std::array Entries{
        EnumEntry<Type>{Type::None, "None"},
        EnumEntry<Type>{Type::Night, "Night"},
        EnumEntry<Type>{Type::HandDD, "HandDD"},
    };
};
