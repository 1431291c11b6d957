// How an image covers its rectangle: stretched, nine-sliced by its sprite's borders, or partly filled.
// Named through EnumTraits so authored data can write the names.
#pragma once

#include <array>
#include <cstdint>

#include "engine/enums/EnumNames.h"

namespace gravetap::engine {

enum class ImageType : std::int32_t {
    Simple = 0,
    Sliced = 1,
    Filled = 2,
};

template <>
struct EnumTraits<ImageType> {
    using Type = ImageType;
    static constexpr std::array Entries{
        EnumEntry<Type>{Type::Simple, "Simple"},
        EnumEntry<Type>{Type::Sliced, "Sliced"},
        EnumEntry<Type>{Type::Filled, "Filled"},
    };
};

}  // namespace gravetap::engine
