// The mouse buttons the game reads.
// Named through EnumTraits so authored data can write the names.
#pragma once

#include <array>
#include <cstdint>

#include "engine/enums/EnumNames.h"

namespace gravetap::engine {

enum class MouseButton : std::int32_t {
    Primary = 0,
    Secondary = 1,
    Middle = 2,
};

template <>
struct EnumTraits<MouseButton> {
    using Type = MouseButton;
    static constexpr std::array Entries{
        EnumEntry<Type>{Type::Primary, "Primary"},
        EnumEntry<Type>{Type::Secondary, "Secondary"},
        EnumEntry<Type>{Type::Middle, "Middle"},
    };
};

}  // namespace gravetap::engine
