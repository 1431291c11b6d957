// What an advertisement is shown for: the interstitial, or the boost a rewarded one pays.
#pragma once

#include <array>
#include <cstdint>

#include "engine/enums/EnumNames.h"

namespace gravetap::shared {

enum class AdType : std::int32_t {
    Interstitial = 0,
    Tank = 1,
    Night = 2,
    HandDD = 3,
};

}  // namespace gravetap::shared

template <>
struct gravetap::engine::EnumTraits<gravetap::shared::AdType> {
    using Type = gravetap::shared::AdType;
    static constexpr std::array Entries{
        EnumEntry<Type>{Type::Interstitial, "Interstitial"},
        EnumEntry<Type>{Type::Tank, "Tank"},
        EnumEntry<Type>{Type::Night, "Night"},
        EnumEntry<Type>{Type::HandDD, "HandDD"},
    };
};
