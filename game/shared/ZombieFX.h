// Effects played where a zombie is hit or dies; the death ones may replace the body.
// The names are kept as the effect assets know them.
#pragma once

#include <array>
#include <cstdint>

#include "engine/enums/EnumNames.h"

namespace gravetap::shared {

enum class ZombieFX : std::int32_t {
    Unknown = 0,
    Acid = 1,
    Armor = 2,
    Basic = 3,
    Electro = 4,
    Fire = 5,
    Explosion = 6,
    HitPila = 7,
    HitStandartDeath = 8,
    HitSuperWeapon = 9,
    FireAshDie = 10,
    AcidFountainDie = 11,
    BodyExplosionDie = 12,
    LaserAshDie = 13,
};

}  // namespace gravetap::shared

template <>
struct gravetap::engine::EnumTraits<gravetap::shared::ZombieFX> {
    using Type = gravetap::shared::ZombieFX;
    static constexpr std::array Entries{
        EnumEntry<Type>{Type::Unknown, "Unknown"},
        EnumEntry<Type>{Type::Acid, "Acid"},
        EnumEntry<Type>{Type::Armor, "Armor"},
        EnumEntry<Type>{Type::Basic, "Basic"},
        EnumEntry<Type>{Type::Electro, "Electro"},
        EnumEntry<Type>{Type::Fire, "Fire"},
        EnumEntry<Type>{Type::Explosion, "Explosion"},
        EnumEntry<Type>{Type::HitPila, "HitPila"},
        EnumEntry<Type>{Type::HitStandartDeath, "HitStandartDeath"},
        EnumEntry<Type>{Type::HitSuperWeapon, "HitSuperWeapon"},
        EnumEntry<Type>{Type::FireAshDie, "FireAshDie"},
        EnumEntry<Type>{Type::AcidFountainDie, "AcidFountainDie"},
        EnumEntry<Type>{Type::BodyExplosionDie, "BodyExplosionDie"},
        EnumEntry<Type>{Type::LaserAshDie, "LaserAshDie"},
    };
};
