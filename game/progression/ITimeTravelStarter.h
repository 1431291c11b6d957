// What the upgrade shop asks of the game when a time-travel offer is bought: to jump that far ahead.
// The game controller implements it.
#pragma once

#include "engine/time/TimeSpan.h"

namespace gravetap::progression {

class ITimeTravelStarter {
public:
    virtual ~ITimeTravelStarter() = default;

    /// Locks the field and shows the jump; the progress of `timeToTravel` follows once it is on screen.
    virtual void StartTimeTravel(engine::TimeSpan timeToTravel) = 0;
};

}  // namespace gravetap::progression
