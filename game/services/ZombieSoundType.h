// The zombie voices the sound controller draws clips for.
#pragma once

#include <array>
#include <cstdint>

#include "engine/enums/EnumNames.h"

namespace gravetap::services {

enum class ZombieSoundType : std::int32_t {
    Roar = 0,
    Moan = 1,
};

}  // namespace gravetap::services

template <>
struct gravetap::engine::EnumTraits<gravetap::services::ZombieSoundType> {
    using Type = gravetap::services::ZombieSoundType;
    static constexpr std::array Entries{
        EnumEntry<Type>{Type::Roar, "Roar"},
        EnumEntry<Type>{Type::Moan, "Moan"},
    };
};
