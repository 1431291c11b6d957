// What a time travel asks of the boost timers: to move every running timer on by the span jumped.
// The timers manager provides it.
#pragma once

#include "engine/time/TimeSpan.h"

namespace gravetap::root {

class ITimersTimeTravel {
public:
    virtual ~ITimersTimeTravel() = default;
    virtual void ApplyTimeTravel(engine::TimeSpan timeToTravel) = 0;
};

}  // namespace gravetap::root
