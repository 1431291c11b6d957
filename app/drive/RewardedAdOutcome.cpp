// The boosts are watched rather than the video's end alone: the game's own handlers of the end run
// first, and one that fails stops the raise before a later listener hears it.
#include "app/drive/RewardedAdOutcome.h"

#include "game/shared/Signals.h"

namespace gravetap::app {

RewardedAdOutcome::RewardedAdOutcome(shared::Signals& signals)
    : _adFinished(signals.Get<shared::RewardedAdFinishedSignal>().Connect<&RewardedAdOutcome::OnAdFinished>(*this)),
      _timerStarted(signals.Get<shared::TimerStartedSignal>().Connect<&RewardedAdOutcome::OnTimerStarted>(*this)),
      _nightChanged(signals.Get<shared::NightActiveChangedSignal>().Connect<&RewardedAdOutcome::OnNightChanged>(*this)) {}

void RewardedAdOutcome::Clear() noexcept {
    _heard = false;
    _earned = false;
}

void RewardedAdOutcome::OnAdFinished(shared::AdType /*type*/, bool /*isFinished*/) {
    _heard = true;
}

void RewardedAdOutcome::OnTimerStarted(shared::TimerType type) {
    // The night lock starts on a hire, never from a video.
    _earned = _earned || type == shared::TimerType::Tank || type == shared::TimerType::HandDD;
}

void RewardedAdOutcome::OnNightChanged(bool isActive) {
    _earned = _earned || isActive;
}

}  // namespace gravetap::app
