// Where a clip is being played: the time into its current pass and the next event of that pass.
// Players move it one stop at a time, so that whatever a stop's handler starts takes over at once.
#pragma once

#include <cstddef>
#include <span>

#include "engine/animation/AnimationClipSet.h"

namespace gravetap::engine {

class ClipPlayhead {
public:
    enum class Stop { None, Event, End };

    /// From the clip's start; `events` (in order of time, inside the clip) must outlive the playhead's use.
    void Start(const AnimationClip& clip, std::span<const AnimationEvent> events) noexcept;
    void Clear() noexcept;

    /// Null when nothing plays.
    [[nodiscard]] const AnimationClip* Clip() const noexcept { return _clip; }
    /// Seconds into the current pass.
    [[nodiscard]] float Time() const noexcept { return _time; }
    /// 0 at the start of a pass to 1 at its end; a looping clip stays below 1.
    [[nodiscard]] float NormalizedTime() const noexcept;
    /// A clip that does not loop has reached its end and holds its last pose.
    [[nodiscard]] bool HasEnded() const noexcept { return _hasEnded; }

    /// Moves forward through at most `seconds` and stops at the first event or end it reaches,
    /// leaving in `seconds` what is still to go. An event at time t is reached once the playhead
    /// stands at t; each event is reached once per pass, however long the step.
    Stop Advance(float& seconds) noexcept;
    /// The event the last Advance stopped at.
    [[nodiscard]] const AnimationEvent& ReachedEvent() const noexcept { return _events[_nextEvent - 1]; }
    /// Moves through all of `seconds` without stopping (a clip fading out reports nothing).
    void Skip(float seconds) noexcept;

private:
    const AnimationClip* _clip = nullptr;
    std::span<const AnimationEvent> _events;
    std::size_t _nextEvent = 0;
    float _time = 0.0F;
    bool _hasEnded = false;
};

}  // namespace gravetap::engine
