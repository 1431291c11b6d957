// The editing keys a focused text field reacts to.
// Named through EnumTraits so authored data can write the names.
#pragma once

#include <array>
#include <cstdint>

#include "engine/enums/EnumNames.h"

namespace gravetap::engine {

enum class EditKey : std::int32_t {
    Backspace = 0,
    Return = 1,
    Escape = 2,
};

template <>
struct EnumTraits<EditKey> {
    using Type = EditKey;
    static constexpr std::array Entries{
        EnumEntry<Type>{Type::Backspace, "Backspace"},
        EnumEntry<Type>{Type::Return, "Return"},
        EnumEntry<Type>{Type::Escape, "Escape"},
    };
};

}  // namespace gravetap::engine
