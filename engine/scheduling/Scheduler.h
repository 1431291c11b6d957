// Repeating timers, delayed calls and routines on the main thread, stepped once per frame by the
// loop. Everything it runs can be cancelled through the handle it gave out.
//
// Rules:
//  - Something scheduled during a frame's step is first looked at in the next frame's step.
//  - A repeating timer is called at most once per frame; its beat stays on whole intervals from its
//    start unless a frame is longer than an interval, then it starts counting from that frame.
//  - What a callback, a routine or a wait condition throws is logged, and that one ends.
//  - Handles carry a generation: one whose timer or routine has ended is harmless to use.
//  - A routine may cancel itself; its frame is freed once it is back in the scheduler's hands.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/loop/GameTime.h"
#include "engine/loop/ILoopSystem.h"
#include "engine/functional/InlineFunction.h"
#include "engine/scheduling/Routine.h"
#include "engine/scheduling/SchedulerClock.h"

namespace gravetap::engine {

/// What a timer or delayed call runs: stored inline, so scheduling allocates nothing.
using ScheduledCall = InlineFunction<void(), 48>;

/// Names one timer or routine of a scheduler; the default one names nothing.
struct ScheduleHandle {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;

    friend bool operator==(const ScheduleHandle&, const ScheduleHandle&) = default;
};

class Scheduler final : public IFrameSystem {
public:
    /// Reads the clocks from `time`, normally the loop's.
    explicit Scheduler(const GameTime& time) noexcept : _time(&time) {}
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;
    ~Scheduler() override;

    /// Calls `callback` every `intervalSeconds`, the first time one interval from now. An interval
    /// that is not positive is refused with an error and a handle that names nothing.
    ScheduleHandle Repeat(double intervalSeconds, ScheduledCall callback, SchedulerClock clock = SchedulerClock::GameTime);
    /// Calls `callback` once, at the first frame at or after `delaySeconds` from now.
    ScheduleHandle Delay(double delaySeconds, ScheduledCall callback, SchedulerClock clock = SchedulerClock::GameTime);
    /// Runs the routine at once up to its first wait. A routine that ends before waiting gives a
    /// handle that is already over.
    ScheduleHandle StartRoutine(Routine routine);

    /// Ends the timer or routine; true if it was still scheduled.
    bool Cancel(ScheduleHandle handle) noexcept;
    void CancelAll() noexcept;
    [[nodiscard]] bool IsScheduled(ScheduleHandle handle) const noexcept;
    [[nodiscard]] std::size_t ScheduledCount() const noexcept;

    void FrameStep(const GameTime& time) override;

private:
    enum class EntryKind : std::uint8_t { Free, Timer, Routine };

    struct Entry {
        std::uint32_t generation = 1;
        EntryKind kind = EntryKind::Free;
        SchedulerClock clock = SchedulerClock::GameTime;
        bool isRepeating = false;
        /// Its callback, condition or body is on the stack right now; it must not be freed yet.
        bool isRunning = false;
        bool isCancelled = false;
        /// The step it was scheduled or last resumed in; it waits at least until the next one.
        std::uint64_t scheduledInStep = 0;
        double dueTime = 0.0;
        double intervalSeconds = 0.0;
        ScheduledCall callback;
        Routine::Handle routine;
    };

    [[nodiscard]] double Now(SchedulerClock clock) const noexcept;
    std::uint32_t TakeSlot(EntryKind kind);
    void FreeSlot(std::uint32_t slot) noexcept;
    void RunTimer(std::uint32_t slot);
    void AdvanceRoutine(std::uint32_t slot);
    void Resume(std::uint32_t slot);

    const GameTime* _time;
    std::vector<Entry> _entries;
    std::vector<std::uint32_t> _freeSlots;
    std::uint64_t _step = 0;
};

}  // namespace gravetap::engine
