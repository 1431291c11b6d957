// Where a text label's block of lines sits from top to bottom of its rectangle.
// Named through EnumTraits so authored data can write the names.
#pragma once

#include <array>
#include <cstdint>

#include "engine/enums/EnumNames.h"

namespace gravetap::engine {

enum class TextVerticalAlignment : std::int32_t {
    Top = 0,
    Middle = 1,
    Bottom = 2,
};

template <>
struct EnumTraits<TextVerticalAlignment> {
    using Type = TextVerticalAlignment;
    static constexpr std::array Entries{
        EnumEntry<Type>{Type::Top, "Top"},
        EnumEntry<Type>{Type::Middle, "Middle"},
        EnumEntry<Type>{Type::Bottom, "Bottom"},
    };
};

}  // namespace gravetap::engine
