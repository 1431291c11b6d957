// Every fighter: the Hand, the eight animal defenders, the tankist and the tank.
// All stands for every fighter at once; saves use the names.
#pragma once

#include <array>
#include <cstdint>

#include "engine/enums/EnumNames.h"

namespace gravetap::shared {

enum class Character : std::int32_t {
    All = -2,
    Hand = 1,
    Panda = 2,
    Kitty = 3,
    Lizard = 4,
    Racoon = 5,
    Pig = 6,
    Hedgehog = 7,
    Squirrel = 8,
    Mole = 9,
    Tankist = 10,
    Tank = 11,
};

}  // namespace gravetap::shared

template <>
struct gravetap::engine::EnumTraits<gravetap::shared::Character> {
    using Type = gravetap::shared::Character;
    static constexpr std::array Entries{
        EnumEntry<Type>{Type::All, "All"},           EnumEntry<Type>{Type::Hand, "Hand"},
        EnumEntry<Type>{Type::Panda, "Panda"},       EnumEntry<Type>{Type::Kitty, "Kitty"},
        EnumEntry<Type>{Type::Lizard, "Lizard"},     EnumEntry<Type>{Type::Racoon, "Racoon"},
        EnumEntry<Type>{Type::Pig, "Pig"},           EnumEntry<Type>{Type::Hedgehog, "Hedgehog"},
        EnumEntry<Type>{Type::Squirrel, "Squirrel"}, EnumEntry<Type>{Type::Mole, "Mole"},
        EnumEntry<Type>{Type::Tankist, "Tankist"},   EnumEntry<Type>{Type::Tank, "Tank"},
    };
};
