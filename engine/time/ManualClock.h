// A clock that moves only when told: tests and the headless runner step it.
#pragma once

#include "engine/time/IClock.h"

namespace gravetap::engine {

class ManualClock final : public IClock {
public:
    explicit ManualClock(DateTime start = DateTime::UnixEpoch()) noexcept : _now(start) {}

    [[nodiscard]] DateTime UtcNow() const override { return _now; }
    void Set(DateTime now) noexcept { _now = now; }
    /// Moves the clock by `span`; a negative span sets it back, as a player's device clock may.
    void Advance(TimeSpan span) noexcept { _now += span; }

private:
    DateTime _now;
};

}  // namespace gravetap::engine
