// The scheduler's table of timers and routines: slots are reused through a free list and carry a
// generation, so that stale handles miss and steady play allocates nothing.
#include "engine/scheduling/Scheduler.h"

#include <algorithm>
#include <cassert>
#include <exception>
#include <string_view>
#include <utility>

#include "engine/logging/Log.h"

namespace gravetap::engine {

namespace {

// Keeps timers and suspended routines in one table of slots and moves them on once per FrameStep.
// Repeat, Delay and StartRoutine fill a slot and hand back its index and generation; FrameStep
// passes each due candidate to RunTimer or AdvanceRoutine, and both end in FreeSlot once the work
// is over. Code run from here may call back into the scheduler, so isRunning turns a cancel into a
// mark that the running method acts on afterwards, and entries are looked up again after such
// calls.
void LogFailure(std::string_view what, const std::exception* error) {
    if (error != nullptr) {
        Log::Exception(what, *error);
    } else {
        Log::Error("{}: an exception of unknown type", what);
    }
}

/// Runs `call`; false if it threw, which is logged.
template <typename Call>
bool CallGuarded(std::string_view what, Call&& call) {
    // Nothing thrown leaves this function, so one failing callback does not stop the step for the
    // slots after it.
    try {
        call();
        return true;
    } catch (const std::exception& error) {
        LogFailure(what, &error);
    } catch (...) {
        LogFailure(what, nullptr);
    }
    return false;
}

// A NaN fails the comparison too and becomes 0, so a due time built from it can still be reached.
double NonNegative(double seconds) noexcept { return seconds > 0.0 ? seconds : 0.0; }

}  // namespace

// ---- scheduling -------------------------------------------------------------------------------

Scheduler::~Scheduler() {
    assert(std::none_of(_entries.begin(), _entries.end(), [](const Entry& entry) { return entry.isRunning; }) &&
           "a scheduler destroyed from inside one of its callbacks");
    CancelAll();
}

ScheduleHandle Scheduler::Repeat(double intervalSeconds, ScheduledCall callback, SchedulerClock clock) {
    // Written as a negated comparison so that a NaN interval is refused along with zero and
    // negative ones.
    if (!(intervalSeconds > 0.0) || !callback) {
        Log::Error("a repeating timer needs a positive interval and a callback (interval {})", intervalSeconds);
        return {};
    }
    const std::uint32_t slot = TakeSlot(EntryKind::Timer);
    Entry& entry = _entries[slot];
    entry.clock = clock;
    entry.isRepeating = true;
    entry.intervalSeconds = intervalSeconds;
    entry.dueTime = Now(clock) + intervalSeconds;
    entry.callback = std::move(callback);
    return {slot, entry.generation};
}

ScheduleHandle Scheduler::Delay(double delaySeconds, ScheduledCall callback, SchedulerClock clock) {
    if (!callback) {
        Log::Error("a delayed call needs a callback");
        return {};
    }
    const std::uint32_t slot = TakeSlot(EntryKind::Timer);
    Entry& entry = _entries[slot];
    entry.clock = clock;
    // A zero or negative delay is due at once, yet still waits for a later step because TakeSlot
    // stamped the slot with the current one.
    entry.dueTime = Now(clock) + NonNegative(delaySeconds);
    entry.callback = std::move(callback);
    return {slot, entry.generation};
}

ScheduleHandle Scheduler::StartRoutine(Routine routine) {
    Routine::Handle frame = routine.Release();
    if (!frame) {
        Log::Error("a routine that was already started or moved from cannot be started");
        return {};
    }
    const std::uint32_t slot = TakeSlot(EntryKind::Routine);
    _entries[slot].routine = frame;
    // Copied before the first resume: a routine that ends right away has its slot freed and the
    // generation raised, which leaves this handle already over.
    const ScheduleHandle handle{slot, _entries[slot].generation};
    Resume(slot);
    return handle;
}

bool Scheduler::Cancel(ScheduleHandle handle) noexcept {
    if (!IsScheduled(handle)) {
        return false;
    }
    Entry& entry = _entries[handle.slot];
    if (entry.isRunning) {
        // Its code is on the stack; it is freed as soon as that returns.
        entry.isCancelled = true;
    } else {
        FreeSlot(handle.slot);
    }
    return true;
}

void Scheduler::CancelAll() noexcept {
    // By index and size read each time: freeing a routine runs its destructors, which may schedule.
    for (std::uint32_t slot = 0; slot < _entries.size(); ++slot) {
        Cancel({slot, _entries[slot].generation});
    }
}

bool Scheduler::IsScheduled(ScheduleHandle handle) const noexcept {
    if (handle.slot >= _entries.size()) {
        return false;
    }
    const Entry& entry = _entries[handle.slot];
    // A cancelled entry that is still running counts as gone, so cancelling it a second time
    // returns false.
    return entry.kind != EntryKind::Free && entry.generation == handle.generation && !entry.isCancelled;
}

std::size_t Scheduler::ScheduledCount() const noexcept {
    std::size_t count = 0;
    for (const Entry& entry : _entries) {
        count += entry.kind != EntryKind::Free && !entry.isCancelled ? 1U : 0U;
    }
    return count;
}

// ---- stepping ---------------------------------------------------------------------------------

void Scheduler::FrameStep(const GameTime& time) {
    _time = &time;
    // Raised before the loop, so entries stamped in an earlier step, or before the first one, now
    // pass the check below.
    ++_step;
    // Entries are read by index every time: callbacks may schedule and so move the table.
    const auto count = static_cast<std::uint32_t>(_entries.size());
    for (std::uint32_t slot = 0; slot < count; ++slot) {
        const Entry& entry = _entries[slot];
        // The stamp covers what the fixed count cannot: a callback may schedule into a freed slot
        // further along, and that entry must wait for the next step.
        if (entry.kind == EntryKind::Free || entry.isCancelled || entry.scheduledInStep >= _step) {
            continue;
        }
        if (entry.kind == EntryKind::Timer) {
            RunTimer(slot);
        } else {
            AdvanceRoutine(slot);
        }
    }
}

double Scheduler::Now(SchedulerClock clock) const noexcept {
    return clock == SchedulerClock::Unscaled ? _time->unscaledTime : _time->time;
}

std::uint32_t Scheduler::TakeSlot(EntryKind kind) {
    std::uint32_t slot = 0;
    if (_freeSlots.empty()) {
        slot = static_cast<std::uint32_t>(_entries.size());
        _entries.emplace_back();
    } else {
        slot = _freeSlots.back();
        _freeSlots.pop_back();
    }
    Entry& entry = _entries[slot];
    // The generation is left alone, since FreeSlot already moved it on. Due time and interval may
    // be left from the last user; the interval is read only for repeating timers, which set it.
    entry.kind = kind;
    entry.clock = SchedulerClock::GameTime;
    entry.isRepeating = false;
    entry.isRunning = false;
    entry.isCancelled = false;
    entry.scheduledInStep = _step;
    return slot;
}

void Scheduler::FreeSlot(std::uint32_t slot) noexcept {
    Entry& entry = _entries[slot];
    entry.callback = {};
    const Routine::Handle routine = std::exchange(entry.routine, nullptr);
    entry.kind = EntryKind::Free;
    entry.isCancelled = false;
    // Outdates handles to the ended entry. Wrapping goes to 1 and skips 0, so a default handle,
    // with generation 0, never matches.
    entry.generation = entry.generation == UINT32_MAX ? 1 : entry.generation + 1;
    _freeSlots.push_back(slot);  // within the capacity the table once had, so it does not allocate
    // Last, with the table consistent: a frame's destructors may schedule or cancel.
    if (routine) {
        routine.destroy();
    }
}

void Scheduler::RunTimer(std::uint32_t slot) {
    const double now = Now(_entries[slot].clock);
    if (now + GameTime::TimeTolerance < _entries[slot].dueTime) {
        return;
    }
    // The callback runs from a local: scheduling inside it may move the table.
    ScheduledCall callback = std::move(_entries[slot].callback);
    if (!_entries[slot].isRepeating) {
        // Freed before the call, so inside its own callback a delayed call is no longer scheduled,
        // and the callback may reuse the slot. That is also why the result of the call is ignored.
        FreeSlot(slot);
        CallGuarded("a delayed call", callback);
        return;
    }
    _entries[slot].isRunning = true;
    const bool succeeded = CallGuarded("a repeating timer", callback);
    Entry& entry = _entries[slot];
    entry.isRunning = false;
    if (!succeeded || entry.isCancelled) {
        FreeSlot(slot);
        return;
    }
    entry.callback = std::move(callback);
    entry.dueTime += entry.intervalSeconds;
    // With an interval of 0.5 and a due time of 1.0, a frame at 1.1 gives 1.5 and keeps the beat.
    // A frame at 1.7 finds 1.5 already past and sets 2.2, so missed beats are dropped, not made
    // up.
    if (entry.dueTime <= now + GameTime::TimeTolerance) {
        entry.dueTime = now + entry.intervalSeconds;
    }
}

void Scheduler::AdvanceRoutine(std::uint32_t slot) {
    // This reference stays valid when the table moves, because the promise lives in the
    // coroutine's frame and not in the entry.
    Routine::promise_type& promise = _entries[slot].routine.promise();
    switch (promise.waitKind) {
    case Routine::promise_type::WaitKind::NextFrame:
        break;
    case Routine::promise_type::WaitKind::Seconds:
        if (Now(promise.waitClock) + GameTime::TimeTolerance < _entries[slot].dueTime) {
            return;
        }
        break;
    case Routine::promise_type::WaitKind::Until: {
        bool holds = false;
        // The predicate is stored in the promise, so a condition that cancels its own routine must
        // not free the frame while it is still being evaluated.
        _entries[slot].isRunning = true;
        const bool succeeded = CallGuarded("a routine's wait condition", [&] { holds = promise.waitPredicate(); });
        _entries[slot].isRunning = false;
        if (!succeeded || _entries[slot].isCancelled) {
            FreeSlot(slot);
            return;
        }
        if (!holds) {
            return;
        }
        break;
    }
    }
    Resume(slot);
}

void Scheduler::Resume(std::uint32_t slot) {
    // A copy of the handle, since the body may schedule and move the table before resume returns.
    const Routine::Handle routine = _entries[slot].routine;
    _entries[slot].isRunning = true;
    routine.resume();  // the body's exceptions end in unhandled_exception, which logs them
    Entry& entry = _entries[slot];
    entry.isRunning = false;
    // The routine suspends at its end instead of freeing itself, so asking whether it is done is
    // still valid here and FreeSlot destroys the frame.
    if (routine.done() || entry.isCancelled) {
        FreeSlot(slot);
        return;
    }
    const Routine::promise_type& promise = routine.promise();
    entry.scheduledInStep = _step;
    // Counted from the clock at this resume: a wait of 0.5 seconds begun at 2.0 is due at 2.5.
    // Only waits in seconds read it later.
    entry.dueTime = Now(promise.waitClock) + NonNegative(promise.waitSeconds);
}

}  // namespace gravetap::engine
