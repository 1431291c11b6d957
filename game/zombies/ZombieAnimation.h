// The baked zombie animations, played by name; Unknown means none.
#pragma once

#include <array>
#include <cstdint>

#include "engine/enums/EnumNames.h"

namespace gravetap::zombies {

// Identifies the animation a zombie step plays and pairs each value with its name.
// ZombieAnimationQueue hands the value to the view when a step starts and compares it with the one
// reported finished, so both sides must use the same value for the step to complete.
enum class ZombieAnimation : std::int32_t {
    // Lies below the real animations, which start at 0. A value-initialized ZombieAnimation is
    // therefore Walk1, not Unknown, and "no animation" has to be set explicitly.
    Unknown = -1,
    Walk1 = 0,
    Walk2 = 1,
    Walk3 = 2,
    Walk4 = 3,
    Empty = 4,
    Fly = 5,
    Death = 6,
    DeathFinish = 7,
    FireDie = 8,
    ShotDie = 9,
    Hit = 10,
    AcidDie = 11,
    AfterHandExplosion = 12,
    RotateToTarget = 13,
    ZombieBossWalk = 14,
    AshDie = 15,
    ExplosionDie = 16,
    FountainDie = 17,
};

}  // namespace gravetap::zombies

template <>
struct gravetap::engine::EnumTraits<gravetap::zombies::ZombieAnimation> {
    using Type = gravetap::zombies::ZombieAnimation;
    // Keep the strings in step with the enumerators: the view plays the baked animation by this
    // name.
    static constexpr std::array Entries{
        EnumEntry<Type>{Type::Unknown, "Unknown"},
        EnumEntry<Type>{Type::Walk1, "Walk1"},
        EnumEntry<Type>{Type::Walk2, "Walk2"},
        EnumEntry<Type>{Type::Walk3, "Walk3"},
        EnumEntry<Type>{Type::Walk4, "Walk4"},
        EnumEntry<Type>{Type::Empty, "Empty"},
        EnumEntry<Type>{Type::Fly, "Fly"},
        EnumEntry<Type>{Type::Death, "Death"},
        EnumEntry<Type>{Type::DeathFinish, "DeathFinish"},
        EnumEntry<Type>{Type::FireDie, "FireDie"},
        EnumEntry<Type>{Type::ShotDie, "ShotDie"},
        EnumEntry<Type>{Type::Hit, "Hit"},
        EnumEntry<Type>{Type::AcidDie, "AcidDie"},
        EnumEntry<Type>{Type::AfterHandExplosion, "AfterHandExplosion"},
        EnumEntry<Type>{Type::RotateToTarget, "RotateToTarget"},
        EnumEntry<Type>{Type::ZombieBossWalk, "ZombieBossWalk"},
        EnumEntry<Type>{Type::AshDie, "AshDie"},
        EnumEntry<Type>{Type::ExplosionDie, "ExplosionDie"},
        EnumEntry<Type>{Type::FountainDie, "FountainDie"},
    };
};
