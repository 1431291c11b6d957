// What a fighter's level-up button shows: the price, what the level adds, the kind of damage and
// where the fighter stands between its milestones. A snapshot with its own copies of the numbers.
#pragma once

#include "game/bignum/InfInt.h"
#include "game/shared/DamageType.h"

namespace gravetap::combat {

class CharacterUpgradeData {
public:
    CharacterUpgradeData(const bignum::InfInt& upgradePrice, const bignum::InfInt& damageBonus, int level,
                         int prevMacroLevel, int nextMacroLevel, shared::DamageType damageType);

    bignum::InfInt UpgradePrice;
    bignum::InfInt DamageBonus;
    shared::DamageType DamageType = shared::DamageType::None;
    int Level = 1;
    int PrevMacroUpgradeLevel = 0;
    int NextMacroUpgradeLevel = 0;

    class Factory {
    public:
        [[nodiscard]] CharacterUpgradeData GetUpgradeData(const bignum::InfInt& upgradePrice,
                                                          const bignum::InfInt& damageBonus, int level,
                                                          int prevMacroLevel, int nextMacroLevel,
                                                          shared::DamageType damageType) const;
    };
};

}  // namespace gravetap::combat
