// What a countdown label asks of the boost timers: how long a timer still runs. Asking does not end
// a timer that has run out (ITimerState does). The timers manager implements it.
#pragma once

#include "engine/time/TimeSpan.h"
#include "game/shared/TimerType.h"

namespace gravetap::combat {

class ITimerCountdown {
public:
    virtual ~ITimerCountdown() = default;

    /// The time left; zero when no timer of that type runs or it has run out.
    [[nodiscard]] virtual engine::TimeSpan GetTimeToEnd(shared::TimerType type) = 0;
};

}  // namespace gravetap::combat
