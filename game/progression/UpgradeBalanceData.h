// One record of the upgrade catalogue, built once at start and shared by every offer made from it.
#pragma once

#include <optional>

#include "game/bignum/InfInt.h"
#include "game/combat/Character.h"
#include "game/progression/UpgradeType.h"
#include "game/save/ResourceType.h"

namespace gravetap::progression {

struct UpgradeBalanceData {
    int Id = 0;  ///< position in the catalogue, counted from 1
    progression::UpgradeType UpgradeType = progression::UpgradeType::Unknown;
    int Parameter = 0;  ///< factor, levels, seconds or boxes, by type
    combat::Character Character = combat::Character::All;  ///< target; All: the Hand and every defender
    save::ResourceType PriceType = save::ResourceType::Gold;
    bool Repeatable = false;
    std::optional<bignum::InfInt> Price;  ///< gold and medal prices; none for gasoline
    int PriceGasoline = 0;                ///< gasoline price; 0 for the others
};

}  // namespace gravetap::progression
