// What an input field accepts: any text, or a whole number (digits with an optional leading minus).
// Named through EnumTraits so authored data can write the names.
#pragma once

#include <array>
#include <cstdint>

#include "engine/enums/EnumNames.h"

namespace gravetap::engine {

enum class InputContentType : std::int32_t {
    Standard = 0,
    IntegerNumber = 1,
};

template <>
struct EnumTraits<InputContentType> {
    using Type = InputContentType;
    static constexpr std::array Entries{
        EnumEntry<Type>{Type::Standard, "Standard"},
        EnumEntry<Type>{Type::IntegerNumber, "IntegerNumber"},
    };
};

}  // namespace gravetap::engine
