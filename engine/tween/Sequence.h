// A timeline of tweens and callbacks, taken from the TweenEngine's pool, built, then played once (or
// in loops) and given back to the pool when it completes or is killed.
//
//   Append     starts when everything added so far has ended;
//   Join       starts together with the tween added last (at 0 when there is none);
//   Insert     starts at a time from the sequence's start (its delay not counted).
// Steps reached in the same frame run in timeline order, so a later tween takes its start value from
// the end of an earlier one. A zero-length tween applies its value when it is reached.
//
// Killing without completing leaves every value where it is and runs no callback. Killing with
// completion runs OnStart if it has not run yet, jumps every tween to its end value and runs the
// callbacks not yet reached, in order, then OnComplete. Killing a sequence from one of its own
// callbacks is safe; the steps after that callback do not run.
//
// Keep the SequenceHandle, never the reference: the slot is reused once the sequence has ended, and
// a sequence that reaches its end is already back in the pool when its OnComplete runs.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/tween/SequenceHandle.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenCallback.h"

namespace gravetap::engine {

class TweenEngine;

class Sequence {
public:
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;
    ~Sequence() = default;

    // ---- building: only before Play -----------------------------------------------------------
    Sequence& Append(const Tween& tween);
    Sequence& Join(const Tween& tween);
    Sequence& Insert(float atSeconds, const Tween& tween);
    /// A pause after everything added so far.
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(TweenCallback callback);
    Sequence& InsertCallback(float atSeconds, TweenCallback callback);
    /// Holds the whole sequence back after Play; OnStart comes after the delay.
    Sequence& SetDelay(float seconds);
    /// Plays the timeline `loops` times (-1: until killed), each pass from the start values of the first.
    Sequence& SetLoops(int loops);
    /// Steps with the unscaled frame length, so that it goes on while the game's time is slowed.
    Sequence& SetIgnoreTimeScale(bool ignore);

    // ---- callbacks: also while playing --------------------------------------------------------
    Sequence& OnStart(TweenCallback callback);
    Sequence& OnComplete(TweenCallback callback);

    // ---- running ------------------------------------------------------------------------------
    /// It starts with the next frame step: nothing runs inside Play. Playing again does nothing.
    SequenceHandle Play();
    [[nodiscard]] SequenceHandle Handle() const noexcept;
    /// From Play until it completes or is killed, its delay included.
    [[nodiscard]] bool IsPlaying() const noexcept { return _state == State::Playing; }
    /// One pass of the timeline, the delay not counted.
    [[nodiscard]] float Duration() const noexcept { return _duration; }
    void Kill(bool complete = false);

private:
    friend class TweenEngine;

    enum class State : std::uint8_t { Free, Built, Playing, Ended };

    struct Step {
        float startTime = 0.0F;
        float duration = 0.0F;
        bool isCallback = false;
        bool hasBegun = false;
        bool isDone = false;
        Tween tween;
        TweenCallback callback;
    };

    Sequence(TweenEngine& engine, std::uint32_t index);

    [[nodiscard]] bool IsAlive() const noexcept { return _state == State::Built || _state == State::Playing; }
    [[nodiscard]] bool CanBuild() const noexcept;
    void AddStep(const Step& step);
    /// Moves the clock on by a frame and runs what it reaches; the engine calls it while playing.
    /// True when it has just reached its end: the engine then recycles it and runs OnComplete.
    [[nodiscard]] bool Advance(double seconds);
    /// Runs the steps reached by `time` within the current pass; false once the sequence was killed.
    bool RunStepsUpTo(double time);
    void RunToEnd();
    /// Back to its pooled, empty state; handles to it go stale.
    void Recycle();
    static void Invoke(const TweenCallback& callback);

    TweenEngine& _engine;
    std::uint32_t _index;
    std::uint32_t _generation = 0;
    State _state = State::Free;
    std::vector<Step> _steps;  // in timeline order
    float _duration = 0.0F;
    float _lastTweenStart = 0.0F;
    float _delay = 0.0F;
    int _loops = 1;
    int _completedLoops = 0;
    bool _ignoresTimeScale = false;
    bool _hasStarted = false;
    double _elapsed = 0.0;  // since Play, the delay included
    TweenCallback _onStart;
    TweenCallback _onComplete;
};

}  // namespace gravetap::engine
