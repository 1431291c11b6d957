// Which way a slider's value grows along its rectangle.
// Named through EnumTraits so authored data can write the names.
#pragma once

#include <array>
#include <cstdint>

#include "engine/enums/EnumNames.h"

namespace gravetap::engine {

enum class SliderDirection : std::int32_t {
    LeftToRight = 0,
    RightToLeft = 1,
    BottomToTop = 2,
    TopToBottom = 3,
};

template <>
struct EnumTraits<SliderDirection> {
    using Type = SliderDirection;
    static constexpr std::array Entries{
        EnumEntry<Type>{Type::LeftToRight, "LeftToRight"},
        EnumEntry<Type>{Type::RightToLeft, "RightToLeft"},
        EnumEntry<Type>{Type::BottomToTop, "BottomToTop"},
        EnumEntry<Type>{Type::TopToBottom, "TopToBottom"},
    };
};

}  // namespace gravetap::engine
