// What a time travel asks of the night: to count the span jumped towards the night's medals.
// The night manager provides it.
#pragma once

#include "engine/time/TimeSpan.h"

namespace gravetap::root {

class INightTimeTravelBonus {
public:
    virtual ~INightTimeTravelBonus() = default;
    virtual void AddTimeTravelBonus(engine::TimeSpan timeToTravel) = 0;
};

}  // namespace gravetap::root
