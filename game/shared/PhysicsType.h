// The physical reaction a hit forces on a zombie: thrown by the Hand, a jump, a knockback or a salto.
#pragma once

#include <array>
#include <cstdint>

#include "engine/enums/EnumNames.h"

namespace gravetap::shared {

enum class PhysicsType : std::int32_t {
    None = -1,
    HandExplosion = 0,
    Jump = 1,
    Knockback = 2,
    Salto = 3,
};

}  // namespace gravetap::shared

template <>
struct gravetap::engine::EnumTraits<gravetap::shared::PhysicsType> {
    using Type = gravetap::shared::PhysicsType;
    static constexpr std::array Entries{
        EnumEntry<Type>{Type::None, "None"},   EnumEntry<Type>{Type::HandExplosion, "HandExplosion"},
        EnumEntry<Type>{Type::Jump, "Jump"},   EnumEntry<Type>{Type::Knockback, "Knockback"},
        EnumEntry<Type>{Type::Salto, "Salto"},
    };
};
