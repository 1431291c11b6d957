// States by name from the body's set; their events and ends go out through the animator's signals.
#include "engine/animation/Animator.h"

#include "engine/logging/Log.h"
#include "engine/scene/SceneObject.h"

namespace gravetap::engine {

bool Animator::CrossFade(std::string_view stateName, float seconds) {
    const AnimatorState* state = _states.FindState(stateName);
    if (state == nullptr) {
        Log::Error("{}: no animator state named \"{}\"", Owner().Name(), stateName);
        return false;
    }
    _state = state;
    StartClip(*state->clip, state->events, seconds);
    return true;
}

const AnimatorState* Animator::CurrentState() const noexcept {
    // Stop clears the clip but knows nothing of states.
    return CurrentClip() != nullptr ? _state : nullptr;
}

void Animator::OnEventReached(const AnimationEvent& event) {
    _eventRaised.Fire(*_state, event);
}

void Animator::OnClipEnded() {
    _stateEnded.Fire(*_state);
}

}  // namespace gravetap::engine
