// Tabs of the arsenal window.
#pragma once

#include <array>
#include <cstdint>

#include "engine/enums/EnumNames.h"

namespace gravetap::progression {

// Numbers the arsenal tabs from 0 and lists a text name for each in EnumTraits, so a value and its
// name can be matched; a new tab needs both an enumerator and an entry.
enum class PuzzleWindowTab : std::int32_t {
    BoxTab = 0,
    WeaponTab = 1,
    EquipTab = 2,
    HandTab = 3,
};

}  // namespace gravetap::progression

template <>
struct gravetap::engine::EnumTraits<gravetap::progression::PuzzleWindowTab> {
    using Type = gravetap::progression::PuzzleWindowTab;
    static constexpr std::array Entries{
        EnumEntry<Type>{Type::BoxTab, "BoxTab"},
        EnumEntry<Type>{Type::WeaponTab, "WeaponTab"},
        EnumEntry<Type>{Type::EquipTab, "EquipTab"},
        EnumEntry<Type>{Type::HandTab, "HandTab"},
    };
};
