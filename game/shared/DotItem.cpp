// Making damage-over-time items; the attacker's share of the rule (the tick's size) lives here so
// that every Dot weapon computes it alike. Items come from the free list, a new one only while the
// pool warms up.
#include "game/shared/DotItem.h"

#include <utility>

namespace gravetap::shared {

DotItem::DotItem(shared::DamageType damageType, float duration, const bignum::InfInt& dps)
    : DamageType(damageType), Duration(duration), DPS(dps) {}

void DotItem::Recycler::operator()(DotItem* item) const noexcept {
    std::unique_ptr<DotItem> owned(item);
    _pool->free.push_back(std::move(owned));  // Create made room for it: no allocation, no throw
}

std::shared_ptr<DotItem> DotItem::Factory::Create(shared::DamageType damageType, float duration,
                                                  const bignum::InfInt& dps) const {
    Pool& pool = *_pool;
    std::unique_ptr<DotItem> item;
    if (pool.free.empty()) {
        ++pool.made;
        if (pool.free.capacity() < pool.made) {
            pool.free.reserve(2 * pool.made);
        }
        item = std::make_unique<DotItem>(damageType, duration, dps);
    } else {
        item = std::move(pool.free.back());
        pool.free.pop_back();
        item->DamageType = damageType;
        item->Duration = duration;
        item->DPS.Set(dps);
    }
    return {item.release(), Recycler(_pool), engine::PooledAllocator<DotItem>(_counts)};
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
