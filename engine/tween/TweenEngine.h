// Owns the pool of tween sequences and steps the playing ones once a frame, with the game's scaled
// time or, for sequences that ask for it, the unscaled frame length. Main thread only.
//
// Sequences and their steps are reused: once the pool has grown to the game's busiest moment,
// building, playing and ending sequences allocates nothing. The engine must outlive every handle
// that is still used.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "engine/loop/ILoopSystem.h"
#include "engine/tween/Sequence.h"

namespace gravetap::engine {

class TweenEngine final : public IFrameSystem {
public:
    /// Sequences made at start; the pool grows by one when all are in use.
    static constexpr std::size_t DefaultCapacity = 256;
    /// Steps each pooled sequence has room for before its list grows (and then keeps the room).
    static constexpr std::size_t StepsPerSequence = 8;

    explicit TweenEngine(std::size_t capacity = DefaultCapacity);
    TweenEngine(const TweenEngine&) = delete;
    TweenEngine& operator=(const TweenEngine&) = delete;
    ~TweenEngine() override;

    /// An empty sequence from the pool. Build it at once and keep its handle, not the reference.
    /// One that is never played stays reserved until it is killed.
    [[nodiscard]] Sequence& CreateSequence();

    /// Steps every sequence that was playing when the step began; one played during the step starts
    /// with the next.
    void FrameStep(const GameTime& time) override;

    [[nodiscard]] std::size_t PlayingCount() const noexcept;
    /// Sequences in the pool, in use or not.
    [[nodiscard]] std::size_t Capacity() const noexcept { return _sequences.size(); }

private:
    friend class Sequence;
    friend class SequenceHandle;

    [[nodiscard]] Sequence* Resolve(std::uint32_t index, std::uint32_t generation) const noexcept;
    void AddPlaying(std::uint32_t index);
    void Recycle(std::uint32_t index);
    void AddToPool();

    /// Marks a place in the playing list whose sequence has already gone back to the pool.
    static constexpr std::uint32_t Recycled = std::numeric_limits<std::uint32_t>::max();

    std::vector<std::unique_ptr<Sequence>> _sequences;  // stable addresses: callbacks may grow the pool
    std::vector<std::uint32_t> _free;                   // the next one taken is at the back
    std::vector<std::uint32_t> _playing;                // in the order they were played
};

}  // namespace gravetap::engine
