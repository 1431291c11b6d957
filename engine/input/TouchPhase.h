// Where a touch is in its life during the current frame.
// Named through EnumTraits so authored data can write the names.
#pragma once

#include <array>
#include <cstdint>

#include "engine/enums/EnumNames.h"

namespace gravetap::engine {

enum class TouchPhase : std::int32_t {
    Began = 0,
    Moved = 1,
    Stationary = 2,
    Ended = 3,
    Canceled = 4,
};

template <>
struct EnumTraits<TouchPhase> {
    using Type = TouchPhase;
    static constexpr std::array Entries{
        EnumEntry<Type>{Type::Began, "Began"},           EnumEntry<Type>{Type::Moved, "Moved"},
        EnumEntry<Type>{Type::Stationary, "Stationary"}, EnumEntry<Type>{Type::Ended, "Ended"},
        EnumEntry<Type>{Type::Canceled, "Canceled"},
    };
};

}  // namespace gravetap::engine
