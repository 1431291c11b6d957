// The edge a filled image starts from (Left or Right across, Bottom or Top upwards, any for radial).
// Named through EnumTraits so authored data can write the names.
#pragma once

#include <array>
#include <cstdint>

#include "engine/enums/EnumNames.h"

namespace gravetap::engine {

enum class FillOrigin : std::int32_t {
    Left = 0,
    Right = 1,
    Bottom = 2,
    Top = 3,
};

template <>
struct EnumTraits<FillOrigin> {
    using Type = FillOrigin;
    static constexpr std::array Entries{
        EnumEntry<Type>{Type::Left, "Left"},
        EnumEntry<Type>{Type::Right, "Right"},
        EnumEntry<Type>{Type::Bottom, "Bottom"},
        EnumEntry<Type>{Type::Top, "Top"},
    };
};

}  // namespace gravetap::engine
