// Stepping through a clip: events of the pass first, then the end of the pass, where a looping
// clip starts its next pass and one that does not loop stops.
#include "engine/animation/ClipPlayhead.h"

#include <algorithm>
#include <cmath>

namespace gravetap::engine {

void ClipPlayhead::Start(const AnimationClip& clip, std::span<const AnimationEvent> events) noexcept {
    _clip = &clip;
    _events = events;
    _nextEvent = 0;
    _time = 0.0F;
    _hasEnded = false;
}

void ClipPlayhead::Clear() noexcept {
    *this = ClipPlayhead{};
}

float ClipPlayhead::NormalizedTime() const noexcept {
    if (_clip == nullptr) {
        return 0.0F;
    }
    return _hasEnded ? 1.0F : _time / _clip->length;
}

ClipPlayhead::Stop ClipPlayhead::Advance(float& seconds) noexcept {
    if (_clip == nullptr || _hasEnded) {
        seconds = 0.0F;
        return Stop::None;
    }
    seconds = std::max(seconds, 0.0F);
    for (;;) {
        if (_nextEvent < _events.size()) {
            const float eventTime = _events[_nextEvent].time;
            if (eventTime <= _time + seconds) {
                seconds = std::max(0.0F, seconds - (eventTime - _time));
                _time = std::max(_time, eventTime);
                ++_nextEvent;
                return Stop::Event;
            }
        }
        const float toEnd = _clip->length - _time;
        if (seconds < toEnd) {
            _time += seconds;
            seconds = 0.0F;
            return Stop::None;
        }
        seconds -= toEnd;
        if (!_clip->isLooping) {
            _time = _clip->length;
            _hasEnded = true;
            seconds = 0.0F;
            return Stop::End;
        }
        _time = 0.0F;
        _nextEvent = 0;
        if (_events.empty()) {
            // Nothing to report in the passes in between: skip them at once, however many.
            seconds = std::fmod(seconds, _clip->length);
        }
    }
}

void ClipPlayhead::Skip(float seconds) noexcept {
    while (Advance(seconds) != Stop::None) {
    }
}

}  // namespace gravetap::engine
