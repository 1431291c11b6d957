// What the time-travel window asks of the game once it covers the field: to perform the jump; and,
// once it has gone, to tell the player what the jump brought. The game controller implements it.
#pragma once

#include "engine/time/TimeSpan.h"

namespace gravetap::windows {

class ITimeTravelApplier {
public:
    virtual ~ITimeTravelApplier() = default;

    /// Clears the field, moves the time-dependent state on by `timeToTravel`, pays its progress and
    /// starts the next wave.
    virtual void ApplyTimeTravel(engine::TimeSpan timeToTravel) = 0;
    /// The window has hidden itself after the jump: the field is the player's again.
    virtual void OnTimeTravelWindowHidden() = 0;
};

}  // namespace gravetap::windows
