// What the profile tells the night's medal arithmetic: the gold earned in the current cycle and the
// medal balances around a night. The night manager implements it.
#pragma once

#include "game/bignum/InfInt.h"

namespace gravetap::save {

class IProfileNightBookkeeping {
public:
    virtual ~IProfileNightBookkeeping() = default;

    /// Adds gold earned in this cycle.
    virtual void UpdateGoldNow(const bignum::InfInt& gold) = 0;
    /// Copies the medal balance as it was before the night.
    virtual void UpdateMedalsBeforeNight(const bignum::InfInt& medals) = 0;
    /// The night's own part of the night reset.
    virtual void ResetOnNight() = 0;
    /// The medals the night gives; owned by the bookkeeping.
    [[nodiscard]] virtual const bignum::InfInt& MedalsFuture() const = 0;
    /// Copies the medal balance after the night's medals were added.
    virtual void UpdateMedalsAfterNight(const bignum::InfInt& medals) = 0;
};

}  // namespace gravetap::save
