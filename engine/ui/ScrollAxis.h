// The axis a scroll list lays out and scrolls its items along.
// Named through EnumTraits so authored data can write the names.
#pragma once

#include <array>
#include <cstdint>

#include "engine/enums/EnumNames.h"

namespace gravetap::engine {

enum class ScrollAxis : std::int32_t {
    Vertical = 0,
    Horizontal = 1,
};

template <>
struct EnumTraits<ScrollAxis> {
    using Type = ScrollAxis;
    static constexpr std::array Entries{
        EnumEntry<Type>{Type::Vertical, "Vertical"},
        EnumEntry<Type>{Type::Horizontal, "Horizontal"},
    };
};

}  // namespace gravetap::engine
