// Named text looks; the damage ones also tie a look to its damage kind.
#pragma once

#include <array>
#include <cstdint>

#include "engine/enums/EnumNames.h"

namespace gravetap::ui {

// Assigns each text look a number and a matching string in its EnumTraits table, from Unknown at 0
// to ZombiesCounter at 13.
enum class FontMaterialType : std::int32_t {
    Unknown = 0,
    White = 1,
    Black = 2,
    WhiteAndOutline = 3,
    YellowAndOutline = 4,
    NightStartTitle = 5,
    NightStartDesc = 6,
    CharBuyButtonDamage = 7,
    // Ends in Damage like the five below, but names no damage kind, so the run of damage kinds
    // starts at AcidDamage (8), not here.
    AcidDamage = 8,
    ArmorDamage = 9,
    BasicDamage = 10,
    ElectroDamage = 11,
    // Closes the run from 8 to 12; a damage look added at 14 would fall outside it, since
    // ZombiesCounter holds 13.
    FireDamage = 12,
    ZombiesCounter = 13,
};

}  // namespace gravetap::ui

template <>
struct gravetap::engine::EnumTraits<gravetap::ui::FontMaterialType> {
    using Type = gravetap::ui::FontMaterialType;
    // A static constexpr data member is implicitly inline, so many source files can include this
    // header without defining the table twice.
    static constexpr std::array Entries{
        EnumEntry<Type>{Type::Unknown, "Unknown"},
        EnumEntry<Type>{Type::White, "White"},
        EnumEntry<Type>{Type::Black, "Black"},
        EnumEntry<Type>{Type::WhiteAndOutline, "WhiteAndOutline"},
        EnumEntry<Type>{Type::YellowAndOutline, "YellowAndOutline"},
        EnumEntry<Type>{Type::NightStartTitle, "NightStartTitle"},
        EnumEntry<Type>{Type::NightStartDesc, "NightStartDesc"},
        EnumEntry<Type>{Type::CharBuyButtonDamage, "CharBuyButtonDamage"},
        EnumEntry<Type>{Type::AcidDamage, "AcidDamage"},
        EnumEntry<Type>{Type::ArmorDamage, "ArmorDamage"},
        EnumEntry<Type>{Type::BasicDamage, "BasicDamage"},
        EnumEntry<Type>{Type::ElectroDamage, "ElectroDamage"},
        EnumEntry<Type>{Type::FireDamage, "FireDamage"},
        EnumEntry<Type>{Type::ZombiesCounter, "ZombiesCounter"},
    };
};
