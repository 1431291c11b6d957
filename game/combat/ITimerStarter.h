// What the character collection asks of the boost timers once enough defenders are hired: to start
// the night lock. The timers manager implements it.
#pragma once

#include "game/shared/TimerType.h"

namespace gravetap::combat {

class ITimerStarter {
public:
    virtual ~ITimerStarter() = default;

    /// Starts or extends a timer of that type.
    virtual void StartTimer(shared::TimerType type) = 0;
};

}  // namespace gravetap::combat
