// One record of the upgrade catalogue, built once at start and shared by every offer made from it.
#pragma once

#include <optional>

#include "game/bignum/InfInt.h"
#include "game/shared/Character.h"
#include "game/shared/ResourceType.h"
#include "game/shared/UpgradeType.h"

namespace gravetap::config {

struct UpgradeBalanceData {
    int Id = 0;  ///< position in the catalogue, counted from 1
    shared::UpgradeType UpgradeType = shared::UpgradeType::Unknown;
    int Parameter = 0;  ///< factor, levels, seconds or boxes, by type
    shared::Character Character = shared::Character::All;  ///< target; All: the Hand and every defender
    shared::ResourceType PriceType = shared::ResourceType::Gold;
    bool Repeatable = false;
    std::optional<bignum::InfInt> Price;  ///< gold and medal prices; none for gasoline
    int PriceGasoline = 0;                ///< gasoline price; 0 for the others
};

}  // namespace gravetap::config
