// Where a text label's lines sit across its rectangle.
// Named through EnumTraits so authored data can write the names.
#pragma once

#include <array>
#include <cstdint>

#include "engine/enums/EnumNames.h"

namespace gravetap::engine {

enum class TextHorizontalAlignment : std::int32_t {
    Left = 0,
    Center = 1,
    Right = 2,
};

template <>
struct EnumTraits<TextHorizontalAlignment> {
    using Type = TextHorizontalAlignment;
    static constexpr std::array Entries{
        EnumEntry<Type>{Type::Left, "Left"},
        EnumEntry<Type>{Type::Center, "Center"},
        EnumEntry<Type>{Type::Right, "Right"},
    };
};

}  // namespace gravetap::engine
