// Damage over time carried by one shot. One item is shared by every zombie the shot hit and every
// zombie that walks into the puddle it left: each holder's tick shortens the same Duration.
#pragma once

#include <memory>

#include "game/bignum/InfInt.h"
#include "game/shared/DamageType.h"
#include "game/shared/DotSettings.h"

namespace gravetap::shared {

class DotItem {
public:
    DotItem(shared::DamageType damageType, float duration, const bignum::InfInt& dps);
    DotItem(const DotItem&) = delete;
    DotItem& operator=(const DotItem&) = delete;

    shared::DamageType DamageType = shared::DamageType::None;  ///< kind of damage of each tick
    float Duration = 0.0F;                                     ///< seconds, one tick each, left to run
    bignum::InfInt DPS;                                        ///< damage of one tick

    /// One tick has run: exactly one second less.
    void DecreaseDuration() noexcept { Duration -= 1.0F; }

    class Factory {
    public:
        [[nodiscard]] std::shared_ptr<DotItem> Create(shared::DamageType damageType, float duration,
                                                      const bignum::InfInt& dps) const;
        /// The item an attacker's Dot weapon adds to one shot: a tick is damagePercent of the hit's
        /// damage, at least 1, so that even the weakest shot burns.
        [[nodiscard]] std::shared_ptr<DotItem> CreateForHit(shared::DamageType damageType,
                                                            const bignum::InfInt& hitDamage,
                                                            const shared::DotSettings& settings) const;
    };
};

}  // namespace gravetap::shared
