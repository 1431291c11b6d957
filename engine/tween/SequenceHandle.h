// A safe reference to a pooled sequence: it goes stale when the sequence completes or is killed, and
// stays stale after the pool has given the sequence's slot to someone else.
#pragma once

#include <cstdint>

namespace gravetap::engine {

class Sequence;
class TweenEngine;

class SequenceHandle {
public:
    /// Refers to nothing: every query answers false and every action does nothing.
    SequenceHandle() noexcept = default;

    /// The sequence has not yet completed nor been killed (it may not have been played yet).
    [[nodiscard]] bool IsAlive() const noexcept { return Get() != nullptr; }
    [[nodiscard]] bool IsPlaying() const noexcept;
    void Play() const;
    /// Stops it; with `complete`, it first jumps to its end and runs its remaining callbacks.
    void Kill(bool complete = false) const;
    /// The sequence while it is alive, else null.
    [[nodiscard]] Sequence* Get() const noexcept;

    [[nodiscard]] bool operator==(const SequenceHandle&) const noexcept = default;

private:
    friend class Sequence;

    SequenceHandle(TweenEngine& engine, std::uint32_t index, std::uint32_t generation) noexcept
        : _engine(&engine), _index(index), _generation(generation) {}

    TweenEngine* _engine = nullptr;
    std::uint32_t _index = 0;
    std::uint32_t _generation = 0;
};

}  // namespace gravetap::engine
