// One authored row of the roster: whom it describes, its prices, base damage, shot interval,
// weapons and collection item identifiers.
#pragma once

#include <string>
#include <vector>

#include "game/config/WeaponsConfig.h"
#include "game/shared/Character.h"

namespace gravetap::config {

struct CharacterData {
    shared::Character character = shared::Character::Hand;
    std::string priceCreate = "0";       ///< decimal text: hire price in gold
    std::string priceUpgradeBase = "0";  ///< decimal text: gold price of the first level-up
    float priceUpgradeMultiplier = 1.0F;  ///< growth of the level-up price, kept to whole percents
    std::string damageBase = "0";        ///< decimal text: damage at level 1, every multiplier at 1
    float cooldown = 0.0F;               ///< seconds between shots; 0: the weapon's own cooldown
    WeaponsConfig weaponsConfig;         ///< weapons in index order
    /// The collection items: first one per weapon in weapon order, then the equipment.
    std::vector<std::string> puzzleIds;
};

}  // namespace gravetap::config
