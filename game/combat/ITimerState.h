// What the Hand asks of the boost timers: whether one is running. Asking is what ends a timer that
// has run out, so the question is not const. The timers manager implements it.
#pragma once

#include "game/shared/TimerType.h"

namespace gravetap::combat {

class ITimerState {
public:
    virtual ~ITimerState() = default;

    /// Whether a timer of that type runs; one that has run out ends now and reports its end first.
    [[nodiscard]] virtual bool IsTimerActive(shared::TimerType type) = 0;
};

}  // namespace gravetap::combat
