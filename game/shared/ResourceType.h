// The player's currencies and the gift boxes an offer or reward can be paid in.
// Gold and medals are big integers; gasoline is a plain count.
#pragma once

#include <array>
#include <cstdint>

#include "engine/enums/EnumNames.h"

namespace gravetap::shared {

enum class ResourceType : std::int32_t {
    Unknown = -1,
    Gold = 0,
    Medals = 1,
    Gasoline = 2,
    Box = 4,
    SuperBox = 5,
};

}  // namespace gravetap::shared

template <>
struct gravetap::engine::EnumTraits<gravetap::shared::ResourceType> {
    using Type = gravetap::shared::ResourceType;
    static constexpr std::array Entries{
        EnumEntry<Type>{Type::Unknown, "Unknown"}, EnumEntry<Type>{Type::Gold, "Gold"},
        EnumEntry<Type>{Type::Medals, "Medals"},   EnumEntry<Type>{Type::Gasoline, "Gasoline"},
        EnumEntry<Type>{Type::Box, "Box"},         EnumEntry<Type>{Type::SuperBox, "SuperBox"},
    };
};
