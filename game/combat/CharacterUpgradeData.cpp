// Copies the numbers a level-up button shows, so that later changes of the model do not move them.
#include "game/combat/CharacterUpgradeData.h"

namespace gravetap::combat {

// Both big numbers arrive by reference and are copied into the members. The three level numbers
// are plain ints side by side, so a call that swaps two of them still compiles; the kind of damage
// comes last here although it is an earlier member.
CharacterUpgradeData::CharacterUpgradeData(const bignum::InfInt& upgradePrice, const bignum::InfInt& damageBonus,
                                           int level, int prevMacroLevel, int nextMacroLevel,
                                           shared::DamageType damageType)
    : UpgradePrice(upgradePrice),
      DamageBonus(damageBonus),
      DamageType(damageType),
      Level(level),
      PrevMacroUpgradeLevel(prevMacroLevel),
      NextMacroUpgradeLevel(nextMacroLevel) {}

CharacterUpgradeData CharacterUpgradeData::Factory::GetUpgradeData(const bignum::InfInt& upgradePrice,
                                                                   const bignum::InfInt& damageBonus, int level,
                                                                   int prevMacroLevel, int nextMacroLevel,
                                                                   shared::DamageType damageType) const {
    // The braces build the result straight through the constructor, which works only while that
    // constructor is not explicit.
    return {upgradePrice, damageBonus, level, prevMacroLevel, nextMacroLevel, damageType};
}

}  // namespace gravetap::combat
