// What an authored custom wave does when its wave starts.
#pragma once

#include <array>
#include <cstdint>

#include "engine/enums/EnumNames.h"

namespace gravetap::config {

// Lists what a custom wave can trigger and, through EnumTraits, the text name of each value. The
// numbers are explicit, so inserting an enumerator does not shift the others.
enum class ZombieWaveEvent : std::int32_t {
    Unknown = 0,
    UnlockAddZombieType = 1,
    FirstBoss = 2,
    CustomWave = 3,
};

}  // namespace gravetap::config

template <>
struct gravetap::engine::EnumTraits<gravetap::config::ZombieWaveEvent> {
    using Type = gravetap::config::ZombieWaveEvent;
    // The compiler does not compare this table with the enum: a new enumerator needs its own row.
    static constexpr std::array Entries{
        EnumEntry<Type>{Type::Unknown, "Unknown"},
        EnumEntry<Type>{Type::UnlockAddZombieType, "UnlockAddZombieType"},
        EnumEntry<Type>{Type::FirstBoss, "FirstBoss"},
        EnumEntry<Type>{Type::CustomWave, "CustomWave"},
    };
};
