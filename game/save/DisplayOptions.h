// The choices of the display settings, with their names as saved and shown to automation.
#pragma once

#include <array>
#include <cstdint>

#include "engine/enums/EnumNames.h"
#include "game/bignum/Notation.h"

namespace gravetap::save {

/// Every label's text grows by a step; labels that would overflow their rectangle shrink to fit it.
enum class TextSize : std::uint8_t {
    Normal,
    Large,
    Largest,
};

/// The colours of damage and zombie kinds; the safe one also marks each kind with a shape.
enum class Palette : std::uint8_t {
    Standard,
    ColourBlindSafe,
};

}  // namespace gravetap::save

template <>
struct gravetap::engine::EnumTraits<gravetap::bignum::Notation> {
    using Type = gravetap::bignum::Notation;
    static constexpr std::array Entries{
        EnumEntry<Type>{Type::Short, "Short"},
        EnumEntry<Type>{Type::Scientific, "Scientific"},
        EnumEntry<Type>{Type::Engineering, "Engineering"},
    };
};

template <>
struct gravetap::engine::EnumTraits<gravetap::save::TextSize> {
    using Type = gravetap::save::TextSize;
    static constexpr std::array Entries{
        EnumEntry<Type>{Type::Normal, "Normal"},
        EnumEntry<Type>{Type::Large, "Large"},
        EnumEntry<Type>{Type::Largest, "Largest"},
    };
};

template <>
struct gravetap::engine::EnumTraits<gravetap::save::Palette> {
    using Type = gravetap::save::Palette;
    static constexpr std::array Entries{
        EnumEntry<Type>{Type::Standard, "Standard"},
        EnumEntry<Type>{Type::ColourBlindSafe, "ColourBlindSafe"},
    };
};
