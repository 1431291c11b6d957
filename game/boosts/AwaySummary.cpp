/*
 * Decides from the summary's own figures whether there is anything to tell, and overwrites one
 * summary with another field by field, gold through its own Set.
 */
#include "game/boosts/AwaySummary.h"

namespace gravetap::boosts {

bool AwaySummary::IsWorthShowing() const {
    return gold > bignum::InfInt::Zero || waveTo != waveFrom || !boostsEnded.empty();
}

AwaySummary& AwaySummary::Set(const AwaySummary& other) {
    travelled = other.travelled;
    span = other.span;
    paidSpan = other.paidSpan;
    gold.Set(other.gold);
    waveFrom = other.waveFrom;
    waveTo = other.waveTo;
    boostsEnded = other.boostsEnded;
    return *this;
}

}  // namespace gravetap::boosts
