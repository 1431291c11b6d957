// Kinds of step an animation queue plays for a zombie, plus the defender's turn towards one.
#pragma once

#include <array>
#include <cstdint>

#include "engine/enums/EnumNames.h"

namespace gravetap::zombies {

// Selects the case by which the step pool fills a zombie's step, and with it the parameters the
// caller must supply. The names in the trait below also appear in the pool's error messages.
enum class AnimationObjectType : std::int32_t {
    ZombieWalk = 0,
    ZombieHit = 1,
    ZombieHitWithoutAnimation = 2,
    ZombieFly = 3,
    // Needs a live sequence from the caller, as ZombieFlyDeath and ZombieBossFail do.
    ZombieJump = 4,
    // The one zombie kind that moves the queue on by itself when its animation is reported
    // finished.
    ZombieInstaKill = 5,
    ZombieDeath = 6,
    ZombieFlyDeath = 7,
    ZombieDeathFinish = 8,
    ZombieAfterJump = 9,
    ZombieBossFail = 10,
    ZombieRotateToTarget = 11,
    // Makes no step: asking the pool's zombie table for it throws.
    GetCharacterRotateToZombie = 12,
};

}  // namespace gravetap::zombies

// Written after the namespace closes, since a specialization has to stand in a namespace that
// encloses the template.
template <>
struct gravetap::engine::EnumTraits<gravetap::zombies::AnimationObjectType> {
    using Type = gravetap::zombies::AnimationObjectType;
    static constexpr std::array Entries{
        EnumEntry<Type>{Type::ZombieWalk, "ZombieWalk"},
        EnumEntry<Type>{Type::ZombieHit, "ZombieHit"},
        EnumEntry<Type>{Type::ZombieHitWithoutAnimation, "ZombieHitWithoutAnimation"},
        EnumEntry<Type>{Type::ZombieFly, "ZombieFly"},
        EnumEntry<Type>{Type::ZombieJump, "ZombieJump"},
        EnumEntry<Type>{Type::ZombieInstaKill, "ZombieInstaKill"},
        EnumEntry<Type>{Type::ZombieDeath, "ZombieDeath"},
        EnumEntry<Type>{Type::ZombieFlyDeath, "ZombieFlyDeath"},
        EnumEntry<Type>{Type::ZombieDeathFinish, "ZombieDeathFinish"},
        EnumEntry<Type>{Type::ZombieAfterJump, "ZombieAfterJump"},
        EnumEntry<Type>{Type::ZombieBossFail, "ZombieBossFail"},
        EnumEntry<Type>{Type::ZombieRotateToTarget, "ZombieRotateToTarget"},
        EnumEntry<Type>{Type::GetCharacterRotateToZombie, "GetCharacterRotateToZombie"},
    };
};
