// Tabs of the upgrades window; the Gold and Medals tabs are named after their currency.
#pragma once

#include <array>
#include <cstdint>

#include "engine/enums/EnumNames.h"

namespace gravetap::progression {

enum class UpgradeTab : std::int32_t {
    Actual = 0,
    Gold = 2,
    Medals = 3,
    Gasoline = 4,
};

}  // namespace gravetap::progression

template <>
struct gravetap::engine::EnumTraits<gravetap::progression::UpgradeTab> {
    using Type = gravetap::progression::UpgradeTab;
    static constexpr std::array Entries{
        EnumEntry<Type>{Type::Actual, "Actual"},
        EnumEntry<Type>{Type::Gold, "Gold"},
        EnumEntry<Type>{Type::Medals, "Medals"},
        EnumEntry<Type>{Type::Gasoline, "Gasoline"},
    };
};
