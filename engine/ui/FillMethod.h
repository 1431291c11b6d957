// How a filled image grows with its fill amount: across, upwards, or round like a clock hand.
// Named through EnumTraits so authored data can write the names.
#pragma once

#include <array>
#include <cstdint>

#include "engine/enums/EnumNames.h"

namespace gravetap::engine {

enum class FillMethod : std::int32_t {
    Horizontal = 0,
    Vertical = 1,
    Radial360 = 2,
};

template <>
struct EnumTraits<FillMethod> {
    using Type = FillMethod;
    static constexpr std::array Entries{
        EnumEntry<Type>{Type::Horizontal, "Horizontal"},
        EnumEntry<Type>{Type::Vertical, "Vertical"},
        EnumEntry<Type>{Type::Radial360, "Radial360"},
    };
};

}  // namespace gravetap::engine
