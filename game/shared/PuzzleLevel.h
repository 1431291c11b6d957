// Grades of a collection item, from not yet found to diamond; saved by name.
#pragma once

#include <array>
#include <cstdint>

#include "engine/enums/EnumNames.h"

namespace gravetap::shared {

enum class PuzzleLevel : std::int32_t {
    Blocked = 0,
    Simple = 1,
    Bronze = 2,
    Silver = 3,
    Gold = 4,
    Diamond = 5,
};

}  // namespace gravetap::shared

template <>
struct gravetap::engine::EnumTraits<gravetap::shared::PuzzleLevel> {
    using Type = gravetap::shared::PuzzleLevel;
    static constexpr std::array Entries{
        EnumEntry<Type>{Type::Blocked, "Blocked"}, EnumEntry<Type>{Type::Simple, "Simple"},
        EnumEntry<Type>{Type::Bronze, "Bronze"},   EnumEntry<Type>{Type::Silver, "Silver"},
        EnumEntry<Type>{Type::Gold, "Gold"},       EnumEntry<Type>{Type::Diamond, "Diamond"},
    };
};
