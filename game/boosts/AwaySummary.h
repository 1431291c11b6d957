// What one calculation of progress over a span paid: the span (time away or a time travel), the
// gold, the waves passed and the boosts that ran out inside it. The return window shows exactly
// these figures, so it can never tell of more or less than was paid.
#pragma once

#include <vector>

#include "engine/time/TimeSpan.h"
#include "game/bignum/InfInt.h"
#include "game/shared/TimerType.h"

namespace gravetap::boosts {

struct AwaySummary {
    bool travelled = false;       ///< a time travel bought, not time spent away
    engine::TimeSpan span;        ///< the time away, or the span travelled
    engine::TimeSpan paidSpan;    ///< the part of `span` paid: the time away at most `maxOfflineHours`
    bignum::InfInt gold;          ///< paid for the waves killed
    int waveFrom = 0;             ///< the wave before the calculation
    int waveTo = 0;               ///< the wave reached; equal to `waveFrom` when none passed
    std::vector<shared::TimerType> boostsEnded;  ///< in type order, each once

    /// Whether there is anything to tell: gold paid, a wave passed or a boost ended.
    [[nodiscard]] bool IsWorthShowing() const;
    /// Copies every figure of `other`: a copy in place is explicit, as for the gold itself.
    AwaySummary& Set(const AwaySummary& other);
};

}  // namespace gravetap::boosts
