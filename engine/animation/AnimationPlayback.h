// What the clip player and the animator share: a playhead moved by the frame's game time at the
// body's speed, and the clip it is fading from, exposed so that a renderer can pose the body.
#pragma once

#include <cstdint>
#include <span>

#include "engine/animation/AnimationClipSet.h"
#include "engine/animation/ClipPlayhead.h"
#include "engine/loop/GameTime.h"
#include "engine/scene/Component.h"

namespace gravetap::engine {

/// Plays on its own: it asks for the frame update and advances by the frame's game time, so a
/// paused game (time scale 0) freezes it. Advance steps it by hand.
class AnimationPlayback : public Component {
public:
    /// Null when nothing plays.
    [[nodiscard]] const AnimationClip* CurrentClip() const noexcept { return _playhead.Clip(); }
    /// Seconds into the current pass of the current clip.
    [[nodiscard]] float Time() const noexcept { return _playhead.Time(); }
    /// 0 to 1 through the current pass; a clip that does not loop holds 1 once it has ended.
    [[nodiscard]] float NormalizedTime() const noexcept { return _playhead.NormalizedTime(); }
    /// A clip is set and has not reached its end (a looping one always plays).
    [[nodiscard]] bool IsPlaying() const noexcept;

    // ---- crossfade: the pose blends from the fading clip to the current one ------------------
    [[nodiscard]] bool IsCrossfading() const noexcept { return _fadingFrom.Clip() != nullptr; }
    /// The clip being faded out, or null.
    [[nodiscard]] const AnimationClip* FadingClip() const noexcept { return _fadingFrom.Clip(); }
    [[nodiscard]] float FadingTime() const noexcept { return _fadingFrom.Time(); }
    /// Share of the current clip in the pose: rises from 0 to 1 over the crossfade; 1 without one.
    [[nodiscard]] float BlendWeight() const noexcept;

    /// Multiplies the game time, for the clips and the crossfade alike; 1 is the authored pace.
    /// Negative values count as 0.
    [[nodiscard]] float Speed() const noexcept { return _speed; }
    void SetSpeed(float speed) noexcept;

    /// Moves on by `seconds` of game time (times the speed), reporting what it passes.
    void Advance(float seconds);
    /// Nothing plays any more; no end is reported.
    void Stop() noexcept;

    void Update() override;

protected:
    explicit AnimationPlayback(const GameTime& time) : _time(time) { ReceiveUpdate(true); }

    /// From the clip's start; a crossfade of 0 or less cuts at once. A clip that was itself fading
    /// out is dropped: only the clip playing now fades.
    void StartClip(const AnimationClip& clip, std::span<const AnimationEvent> events, float crossfadeSeconds) noexcept;

    /// Called as the playhead reaches an event, and once as a clip that does not loop ends. A
    /// handler may start another clip (or stop): the new clip stands at its start, and the rest of
    /// this step is dropped rather than spent on it.
    virtual void OnEventReached(const AnimationEvent& event) { static_cast<void>(event); }
    virtual void OnClipEnded() = 0;

private:
    const GameTime& _time;
    ClipPlayhead _playhead;
    ClipPlayhead _fadingFrom;
    float _fadeLength = 0.0F;
    float _fadeElapsed = 0.0F;
    float _speed = 1.0F;
    /// Counts starts, so that a step can tell that a handler started something else.
    std::uint32_t _startCount = 0;
};

}  // namespace gravetap::engine
