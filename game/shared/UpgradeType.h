// Kinds of upgrade offer: profit multipliers, speed-ups, free levels, time travel and gift boxes.
// The types above 5 are gift boxes; saves and the catalogue refer to them by name.
#pragma once

#include <array>
#include <cstdint>

#include "engine/enums/EnumNames.h"

namespace gravetap::shared {

enum class UpgradeType : std::int32_t {
    Unknown = -5,
    MultiProfit = 0,
    SuperMedal = 1,
    TimeTravel = 2,
    MedalProc = 3,
    Upgrade = 4,
    SpeedUp = 5,
    Giftbox = 6,
    GiftboxSuper = 7,
    GiftboxWeapon = 8,
    GiftboxEquip = 9,
};

}  // namespace gravetap::shared

template <>
struct gravetap::engine::EnumTraits<gravetap::shared::UpgradeType> {
    using Type = gravetap::shared::UpgradeType;
    static constexpr std::array Entries{
        EnumEntry<Type>{Type::Unknown, "Unknown"},
        EnumEntry<Type>{Type::MultiProfit, "MultiProfit"},
        EnumEntry<Type>{Type::SuperMedal, "SuperMedal"},
        EnumEntry<Type>{Type::TimeTravel, "TimeTravel"},
        EnumEntry<Type>{Type::MedalProc, "MedalProc"},
        EnumEntry<Type>{Type::Upgrade, "Upgrade"},
        EnumEntry<Type>{Type::SpeedUp, "SpeedUp"},
        EnumEntry<Type>{Type::Giftbox, "Giftbox"},
        EnumEntry<Type>{Type::GiftboxSuper, "GiftboxSuper"},
        EnumEntry<Type>{Type::GiftboxWeapon, "GiftboxWeapon"},
        EnumEntry<Type>{Type::GiftboxEquip, "GiftboxEquip"},
    };
};
