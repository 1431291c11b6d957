// What the Hand's tests stand in for: the HandDD timer as the timers manager keeps it, and a
// collection in which no item has been upgraded.
#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "engine/time/DateTime.h"
#include "engine/time/IClock.h"
#include "engine/time/TimeSpan.h"
#include "game/combat/IPuzzleGrades.h"
#include "game/combat/ITimerState.h"

namespace gravetap::combat::rig {

/// Ends at the first question after its end time and reports the end before it answers.
class HandDDTimer final : public combat::ITimerState {
public:
    explicit HandDDTimer(const engine::IClock& clock) : _clock(clock) {}

    void Start(engine::TimeSpan duration) { _end = _clock.UtcNow() + duration; }
    [[nodiscard]] bool IsTimerActive(shared::TimerType type) override {
        if (type != shared::TimerType::HandDD || !_end) {
            return false;
        }
        if (*_end < _clock.UtcNow()) {
            _end.reset();
            if (onEnded) {
                onEnded();
            }
            return false;
        }
        return true;
    }

    /// What the timer's end signal sets off.
    std::function<void()> onEnded;

private:
    const engine::IClock& _clock;
    std::optional<engine::DateTime> _end;
};

class NoUpgradedItems final : public combat::IPuzzleGrades {
public:
    [[nodiscard]] std::optional<combat::PuzzleGrade> GetPuzzleGrade(std::string_view) const override {
        return std::nullopt;
    }
};

}  // namespace gravetap::combat::rig
