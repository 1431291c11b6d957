// The force last applied to a zombie's body, so that its landing knows how it got airborne.
#pragma once

#include <array>
#include <cstdint>

#include "engine/enums/EnumNames.h"

namespace gravetap::zombies {

enum class ForceType : std::int32_t {
    Unknown = 0,
    ExplosionFly = 1,
    AfterFlyJump = 2,
    Salto = 3,
};

}  // namespace gravetap::zombies

template <>
struct gravetap::engine::EnumTraits<gravetap::zombies::ForceType> {
    using Type = gravetap::zombies::ForceType;
    static constexpr std::array Entries{
        EnumEntry<Type>{Type::Unknown, "Unknown"},
        EnumEntry<Type>{Type::ExplosionFly, "ExplosionFly"},
        EnumEntry<Type>{Type::AfterFlyJump, "AfterFlyJump"},
        EnumEntry<Type>{Type::Salto, "Salto"},
    };
};
