// How the last answered rewarded video ended, as the game heard it: whether the video's end reached
// the game and whether a boost started from it (the tank or the Hand's timer, or the night).
#pragma once

#include "engine/signals/Connection.h"
#include "game/shared/AdType.h"
#include "game/shared/TimerType.h"

namespace gravetap::shared {
class Signals;
}  // namespace gravetap::shared

namespace gravetap::app {

class RewardedAdOutcome {
public:
    /// Listens from now on; the signals must outlive this.
    explicit RewardedAdOutcome(shared::Signals& signals);

    /// Forgets the last video, before the next one is answered.
    void Clear() noexcept;
    /// The game has heard how the video ended, or a boost started from it.
    [[nodiscard]] bool IsSettled() const noexcept { return _heard || _earned; }
    /// A boost started since Clear.
    [[nodiscard]] bool Earned() const noexcept { return _earned; }

private:
    void OnAdFinished(shared::AdType type, bool isFinished);
    void OnTimerStarted(shared::TimerType type);
    void OnNightChanged(bool isActive);

    bool _heard = false;
    bool _earned = false;
    engine::Connection _adFinished;
    engine::Connection _timerStarted;
    engine::Connection _nightChanged;
};

}  // namespace gravetap::app
