// Building a sequence's timeline and running it: the steps a frame reaches, passes and loops, and
// the two ways of stopping.
#include "engine/tween/Sequence.h"

#include <algorithm>
#include <cassert>
#include <exception>

#include "engine/logging/Log.h"
#include "engine/tween/TweenEngine.h"

namespace gravetap::engine {
namespace {

// Frame lengths add up with rounding errors; a point of the timeline counts as reached when the clock
// is within this of it, so that three frames of 0.1 s do end a 0.3 s tween.
constexpr double TimeTolerance = 1e-6;

}  // namespace

// A faulty callback is logged and the sequence goes on, so that one bad handler cannot leave a
// window half shown.
void Sequence::Invoke(const TweenCallback& callback) {
    if (!callback) {
        return;
    }
    try {
        callback();
    } catch (const std::exception& error) {
        Log::Exception("A tween sequence's callback", error);
    }
}

Sequence::Sequence(TweenEngine& engine, std::uint32_t index) : _engine(engine), _index(index) {
    _steps.reserve(TweenEngine::StepsPerSequence);
}

// ---- building -----------------------------------------------------------------------------------

bool Sequence::CanBuild() const noexcept {
    assert(_state == State::Built && "a sequence's timeline is built before it plays");
    return _state == State::Built;
}

void Sequence::AddStep(const Step& step) {
    // After the steps that start at the same time, so that equal times keep the order of building.
    const auto place = std::upper_bound(_steps.begin(), _steps.end(), step.startTime,
                                        [](float time, const Step& other) { return time < other.startTime; });
    _steps.insert(place, step);
    _duration = std::max(_duration, step.startTime + step.duration);
}

Sequence& Sequence::Append(const Tween& tween) {
    return Insert(_duration, tween);
}

Sequence& Sequence::Join(const Tween& tween) {
    return Insert(_lastTweenStart, tween);
}

Sequence& Sequence::Insert(float atSeconds, const Tween& tween) {
    if (CanBuild()) {
        _lastTweenStart = std::max(atSeconds, 0.0F);
        Step step;
        step.startTime = _lastTweenStart;
        step.duration = tween.Duration();
        step.tween = tween;
        AddStep(step);
    }
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (CanBuild()) {
        _duration += std::max(seconds, 0.0F);
    }
    return *this;
}

Sequence& Sequence::AppendCallback(TweenCallback callback) {
    return InsertCallback(_duration, callback);
}

Sequence& Sequence::InsertCallback(float atSeconds, TweenCallback callback) {
    if (CanBuild()) {
        Step step;
        step.startTime = std::max(atSeconds, 0.0F);
        step.isCallback = true;
        step.callback = callback;
        AddStep(step);
    }
    return *this;
}

Sequence& Sequence::SetDelay(float seconds) {
    if (CanBuild()) {
        _delay = std::max(seconds, 0.0F);
    }
    return *this;
}

Sequence& Sequence::SetLoops(int loops) {
    assert((loops == -1 || loops >= 1) && "loops are a positive count, or -1 for endless");
    if (CanBuild()) {
        _loops = loops < 0 ? -1 : std::max(loops, 1);
    }
    return *this;
}

Sequence& Sequence::SetIgnoreTimeScale(bool ignore) {
    if (CanBuild()) {
        _ignoresTimeScale = ignore;
    }
    return *this;
}

Sequence& Sequence::OnStart(TweenCallback callback) {
    assert(IsAlive() && "a callback set on an ended sequence");
    _onStart = callback;
    return *this;
}

Sequence& Sequence::OnComplete(TweenCallback callback) {
    assert(IsAlive() && "a callback set on an ended sequence");
    _onComplete = callback;
    return *this;
}

// ---- running ------------------------------------------------------------------------------------

SequenceHandle Sequence::Play() {
    assert(IsAlive() && "an ended sequence played through a kept reference; keep its handle instead");
    if (_state == State::Built) {
        _state = State::Playing;
        _engine.AddPlaying(_index);
    }
    return Handle();
}

SequenceHandle Sequence::Handle() const noexcept {
    return SequenceHandle(_engine, _index, _generation);
}

void Sequence::Kill(bool complete) {
    if (!IsAlive()) {
        return;
    }
    const bool isInPlayingList = _state == State::Playing;
    // Ended first, so that a callback run by the completion sees it stopped and cannot kill it twice.
    _state = State::Ended;
    if (complete) {
        RunToEnd();
    }
    // A playing sequence leaves the engine's list at the end of a frame step; one never played can
    // go back to the pool now.
    if (!isInPlayingList) {
        _engine.Recycle(_index);
    }
}

bool Sequence::Advance(double seconds) {
    _elapsed += seconds;
    const double time = _elapsed - _delay;
    if (time < -TimeTolerance) {
        return false;
    }
    if (!_hasStarted) {
        _hasStarted = true;
        Invoke(_onStart);
        if (_state != State::Playing) {
            return false;
        }
    }
    const double duration = _duration;
    for (;;) {
        const double passTime = time - duration * _completedLoops;
        const bool passEnds = passTime + TimeTolerance >= duration;
        if (!RunStepsUpTo(passEnds ? duration : passTime) || !passEnds) {
            return false;
        }
        ++_completedLoops;
        const bool isLastPass = _loops != -1 && _completedLoops >= _loops;
        // An endless loop of nothing would never let the frame end.
        if (isLastPass || duration <= TimeTolerance) {
            _state = State::Ended;
            return true;
        }
        for (Step& step : _steps) {
            step.isDone = false;
        }
    }
}

bool Sequence::RunStepsUpTo(double time) {
    for (Step& step : _steps) {
        if (step.startTime > time + TimeTolerance) {
            break;
        }
        if (step.isDone) {
            continue;
        }
        if (step.isCallback) {
            step.isDone = true;
            Invoke(step.callback);
            if (_state != State::Playing) {
                return false;
            }
            continue;
        }
        step.tween.AssertTargetAlive();
        if (!step.hasBegun) {
            step.hasBegun = true;
            step.tween.Begin();
        }
        const double sinceStart = time - step.startTime;
        step.isDone = sinceStart + TimeTolerance >= step.duration;
        step.tween.Apply(step.isDone ? 1.0F : static_cast<float>(std::max(sinceStart, 0.0) / step.duration));
    }
    return true;
}

void Sequence::RunToEnd() {
    if (!_hasStarted) {
        _hasStarted = true;
        Invoke(_onStart);
    }
    for (Step& step : _steps) {
        if (step.isDone) {
            continue;
        }
        step.isDone = true;
        if (step.isCallback) {
            Invoke(step.callback);
            continue;
        }
        if (!step.hasBegun) {
            step.hasBegun = true;
            step.tween.Begin();
        }
        step.tween.Apply(1.0F);
    }
    Invoke(_onComplete);
}

void Sequence::Recycle() {
    ++_generation;
    _state = State::Free;
    _steps.clear();
    _duration = 0.0F;
    _lastTweenStart = 0.0F;
    _delay = 0.0F;
    _loops = 1;
    _completedLoops = 0;
    _ignoresTimeScale = false;
    _hasStarted = false;
    _elapsed = 0.0;
    _onStart = {};
    _onComplete = {};
}

}  // namespace gravetap::engine
