// Plays a body's named states, each a clip with events placed in it, and reports those events and
// the end of states that do not loop: the defenders' animator (the shot moment, the shot end).
#pragma once

#include <string_view>

#include "engine/animation/AnimationClipSet.h"
#include "engine/animation/AnimationPlayback.h"
#include "engine/loop/GameTime.h"
#include "engine/signals/Signal.h"

namespace gravetap::engine {

/// Only the state playing now raises events; one fading out stays silent.
class Animator : public AnimationPlayback {
public:
    /// `states` and `time` (the loop's) must outlive the animator.
    Animator(const AnimationClipSet& states, const GameTime& time)
        : AnimationPlayback(time), _states(states) {}

    /// Enters the state from its start, even when it is the one playing, so its events come again.
    /// An unknown name is logged and changes nothing.
    bool Play(std::string_view stateName) { return CrossFade(stateName, 0.0F); }
    /// As Play, blending from the state playing now over `seconds`.
    bool CrossFade(std::string_view stateName, float seconds);

    /// Null when nothing plays.
    [[nodiscard]] const AnimatorState* CurrentState() const noexcept;

    /// Raised as the state reaches each of its events, once per pass, even when one frame passes
    /// several; a handler may play another state, and the events after it are not raised.
    [[nodiscard]] Signal<const AnimatorState&, const AnimationEvent&>& EventRaised() noexcept { return _eventRaised; }
    /// Raised once when a state whose clip does not loop reaches its end, after its last events.
    [[nodiscard]] Signal<const AnimatorState&>& StateEnded() noexcept { return _stateEnded; }

protected:
    void OnEventReached(const AnimationEvent& event) override;
    void OnClipEnded() override;

private:
    const AnimationClipSet& _states;
    const AnimatorState* _state = nullptr;
    Signal<const AnimatorState&, const AnimationEvent&> _eventRaised;
    Signal<const AnimatorState&> _stateEnded;
};

}  // namespace gravetap::engine
