// The shared step: the fading clip and the fade move on quietly, then the current clip moves stop
// by stop, handing each event and its end to the player that owns it.
#include "engine/animation/AnimationPlayback.h"

#include <algorithm>

namespace gravetap::engine {

bool AnimationPlayback::IsPlaying() const noexcept {
    return _playhead.Clip() != nullptr && !_playhead.HasEnded();
}

// The division needs no check for 0: StartClip sets a fading clip only together with a fade length
// above 0. Half a second into a fade of 2 seconds gives 0.25.
float AnimationPlayback::BlendWeight() const noexcept {
    return IsCrossfading() ? _fadeElapsed / _fadeLength : 1.0F;
}

void AnimationPlayback::SetSpeed(float speed) noexcept {
    _speed = std::max(speed, 0.0F);
}

void AnimationPlayback::Update() {
    Advance(_time.deltaTime);
}

// The speed scales the step once, for both playheads and the fade: 0.5 seconds at speed 2 moves
// everything on by 1 second.
void AnimationPlayback::Advance(float seconds) {
    float left = std::max(seconds, 0.0F) * _speed;
    if (IsCrossfading()) {
        _fadeElapsed += left;
        if (_fadeElapsed >= _fadeLength) {
            _fadingFrom.Clear();
        } else {
            // Skip takes its seconds by value, so the current clip below still gets the whole
            // step.
            _fadingFrom.Skip(left);
        }
    }
    // Compared after each handler. A count also notices a handler that restarts the same clip,
    // which comparing clips would miss.
    const std::uint32_t startCount = _startCount;
    for (;;) {
        // Takes `left` by reference and lowers it to what remains after the stop, so the next
        // round goes on from there until None says the step is used up.
        const ClipPlayhead::Stop stop = _playhead.Advance(left);
        if (stop == ClipPlayhead::Stop::None) {
            return;
        }
        if (stop == ClipPlayhead::Stop::Event) {
            OnEventReached(_playhead.ReachedEvent());
        } else {
            OnClipEnded();
        }
        if (_startCount != startCount) {
            return;
        }
    }
}

void AnimationPlayback::Stop() noexcept {
    _playhead.Clear();
    _fadingFrom.Clear();
    // Counted like a start, so that a step whose handler calls Stop gives up its remainder.
    ++_startCount;
}

void AnimationPlayback::StartClip(const AnimationClip& clip, std::span<const AnimationEvent> events,
                                  float crossfadeSeconds) noexcept {
    // A clip that has ended is still set, so its last pose can be faded from as well.
    if (crossfadeSeconds > 0.0F && _playhead.Clip() != nullptr) {
        // Copied before Start below overwrites the playhead; the old clip keeps its time and moves
        // on from there.
        _fadingFrom = _playhead;
        _fadeLength = crossfadeSeconds;
        _fadeElapsed = 0.0F;
    } else {
        _fadingFrom.Clear();
    }
    _playhead.Start(clip, events);
    ++_startCount;
}

}  // namespace gravetap::engine
