// What the time-travel window asks of the game once it covers the field: to perform the jump.
// The game controller implements it.
#pragma once

#include "engine/time/TimeSpan.h"

namespace gravetap::windows {

class ITimeTravelApplier {
public:
    virtual ~ITimeTravelApplier() = default;

    /// Clears the field, moves the time-dependent state on by `timeToTravel`, pays its progress and
    /// starts the next wave.
    virtual void ApplyTimeTravel(engine::TimeSpan timeToTravel) = 0;
};

}  // namespace gravetap::windows
