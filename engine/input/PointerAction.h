// What happened to a pointer (the mouse or one finger).
// Named through EnumTraits so authored data can write the names.
#pragma once

#include <array>
#include <cstdint>

#include "engine/enums/EnumNames.h"

namespace gravetap::engine {

enum class PointerAction : std::int32_t {
    Down = 0,
    Move = 1,
    Up = 2,
    Cancel = 3,
    Scroll = 4,
};

template <>
struct EnumTraits<PointerAction> {
    using Type = PointerAction;
    static constexpr std::array Entries{
        EnumEntry<Type>{Type::Down, "Down"},     EnumEntry<Type>{Type::Move, "Move"},
        EnumEntry<Type>{Type::Up, "Up"},         EnumEntry<Type>{Type::Cancel, "Cancel"},
        EnumEntry<Type>{Type::Scroll, "Scroll"},
    };
};

}  // namespace gravetap::engine
