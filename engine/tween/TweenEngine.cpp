// The sequence pool and the frame step that advances the playing sequences.
#include "engine/tween/TweenEngine.h"

#include <algorithm>

#include "engine/loop/GameTime.h"

namespace gravetap::engine {

TweenEngine::TweenEngine(std::size_t capacity) {
    _sequences.reserve(capacity);
    _free.reserve(capacity);
    _playing.reserve(2 * capacity);
    for (std::size_t i = 0; i < capacity; ++i) {
        AddToPool();
    }
    // Hand out the lowest slots first, which keeps logs and tests easy to follow.
    std::reverse(_free.begin(), _free.end());
}

TweenEngine::~TweenEngine() = default;

void TweenEngine::AddToPool() {
    const auto index = static_cast<std::uint32_t>(_sequences.size());
    // The constructor is private to the engine, so make_unique cannot reach it.
    _sequences.push_back(std::unique_ptr<Sequence>(new Sequence(*this, index)));
    _free.push_back(index);
    // During a frame step the list holds every sequence playing at its start, plus every one played
    // while it runs, each from a slot of the pool.
    _playing.reserve(2 * _sequences.size());
}

Sequence& TweenEngine::CreateSequence() {
    if (_free.empty()) {
        AddToPool();
    }
    Sequence& sequence = *_sequences[_free.back()];
    _free.pop_back();
    sequence._state = Sequence::State::Built;
    return sequence;
}

void TweenEngine::FrameStep(const GameTime& time) {
    const double scaled = std::max(static_cast<double>(time.deltaTime), 0.0);
    const double unscaled = std::max(static_cast<double>(time.unscaledDeltaTime), 0.0);
    // By index and up to the count at the start: callbacks may play new sequences and so grow the list.
    const std::size_t count = _playing.size();
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint32_t index = _playing[i];
        Sequence& sequence = *_sequences[index];
        if (!sequence.IsPlaying() || !sequence.Advance(sequence._ignoresTimeScale ? unscaled : scaled)) {
            continue;
        }
        // A sequence that reached its end is back in the pool before its OnComplete runs, so that the
        // common "when done, play the next one" reuses its slot instead of growing the pool.
        const TweenCallback onComplete = sequence._onComplete;
        _playing[i] = Recycled;
        Recycle(index);
        Sequence::Invoke(onComplete);
    }
    // Sequences killed during the frame go back to the pool now, when none of them is running any more.
    std::size_t kept = 0;
    for (const std::uint32_t index : _playing) {
        if (index == Recycled) {
            continue;
        }
        if (_sequences[index]->IsPlaying()) {
            _playing[kept++] = index;
        } else {
            Recycle(index);
        }
    }
    _playing.resize(kept);
}

std::size_t TweenEngine::PlayingCount() const noexcept {
    return static_cast<std::size_t>(std::count_if(
        _playing.begin(), _playing.end(),
        [this](std::uint32_t index) { return index != Recycled && _sequences[index]->IsPlaying(); }));
}

Sequence* TweenEngine::Resolve(std::uint32_t index, std::uint32_t generation) const noexcept {
    if (index >= _sequences.size()) {
        return nullptr;
    }
    Sequence& sequence = *_sequences[index];
    return sequence._generation == generation && sequence.IsAlive() ? &sequence : nullptr;
}

void TweenEngine::AddPlaying(std::uint32_t index) {
    _playing.push_back(index);
}

void TweenEngine::Recycle(std::uint32_t index) {
    _sequences[index]->Recycle();
    _free.push_back(index);
}

}  // namespace gravetap::engine
