// Making damage-over-time items; the attacker's share of the rule (the tick's size) lives here so
// that every Dot weapon computes it alike.
#include "game/shared/DotItem.h"

namespace gravetap::shared {

DotItem::DotItem(shared::DamageType damageType, float duration, const bignum::InfInt& dps)
    : DamageType(damageType), Duration(duration), DPS(dps) {}

std::shared_ptr<DotItem> DotItem::Factory::Create(shared::DamageType damageType, float duration,
                                                  const bignum::InfInt& dps) const {
    return std::make_shared<DotItem>(damageType, duration, dps);
}

std::shared_ptr<DotItem> DotItem::Factory::CreateForHit(shared::DamageType damageType,
                                                        const bignum::InfInt& hitDamage,
                                                        const shared::DotSettings& settings) const {
    auto item = Create(damageType, settings.duration, hitDamage);
    item->DPS.MultiplyInPercents(settings.damagePercent);
    if (item->DPS < bignum::InfInt::One) {
        item->DPS.Set(bignum::InfInt::One);
    }
    return item;
}

}  // namespace gravetap::shared
