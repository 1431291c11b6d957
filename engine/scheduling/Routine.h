// A routine: a coroutine that waits and then goes on, run by the Scheduler on the main thread.
//
//   Routine Blink(Light& light) {
//       for (;;) { light.Toggle(); co_await WaitSeconds{0.5}; }
//   }
//   ScheduleHandle blinking = scheduler.StartRoutine(Blink(light));
//
// Only the waits below can be awaited. Frames come from a pool, so routines started again and again
// allocate nothing once the pool has grown to the most that run at a time.
#pragma once

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <utility>

#include "engine/functional/InlineFunction.h"
#include "engine/scheduling/SchedulerClock.h"

namespace gravetap::engine {

/// Goes on at the first frame at or after this many seconds of game time.
struct WaitSeconds {
    double seconds = 0.0;
};

/// Goes on at the first frame at or after this many unscaled seconds: it runs on while the game is paused.
struct WaitUnscaledSeconds {
    double seconds = 0.0;
};

/// Goes on at the next frame.
struct NextFrame {};

/// Goes on at the first frame, from the next one on, at which the predicate holds.
struct WaitUntil {
    InlineFunction<bool(), 48> predicate;
};

class Routine {
public:
    struct promise_type {
        enum class WaitKind : std::uint8_t { NextFrame, Seconds, Until };

        static void* operator new(std::size_t size);
        static void operator delete(void* frame, std::size_t size) noexcept;

        Routine get_return_object() noexcept { return Routine(Handle::from_promise(*this)); }
        // Suspended at the start so that the scheduler decides when it runs, and at the end so
        // that the scheduler frees it.
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        /// Logs what the body threw; the routine ends there.
        void unhandled_exception() noexcept;

        std::suspend_always await_transform(WaitSeconds wait) noexcept {
            return Wait(WaitKind::Seconds, SchedulerClock::GameTime, wait.seconds);
        }
        std::suspend_always await_transform(WaitUnscaledSeconds wait) noexcept {
            return Wait(WaitKind::Seconds, SchedulerClock::Unscaled, wait.seconds);
        }
        std::suspend_always await_transform(NextFrame) noexcept { return Wait(WaitKind::NextFrame, SchedulerClock::GameTime, 0.0); }
        std::suspend_always await_transform(WaitUntil wait) noexcept {
            waitPredicate = std::move(wait.predicate);
            return Wait(WaitKind::Until, SchedulerClock::GameTime, 0.0);
        }

        WaitKind waitKind = WaitKind::NextFrame;
        SchedulerClock waitClock = SchedulerClock::GameTime;
        double waitSeconds = 0.0;
        InlineFunction<bool(), 48> waitPredicate;

    private:
        std::suspend_always Wait(WaitKind kind, SchedulerClock clock, double seconds) noexcept {
            waitKind = kind;
            waitClock = clock;
            waitSeconds = seconds;
            return {};
        }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            _handle = std::exchange(other._handle, nullptr);
        }
        return *this;
    }
    /// A routine never started is dropped without running.
    ~Routine() { Reset(); }

private:
    friend class Scheduler;

    explicit Routine(Handle handle) noexcept : _handle(handle) {}
    [[nodiscard]] Handle Release() noexcept { return std::exchange(_handle, nullptr); }
    void Reset() noexcept {
        if (_handle) {
            std::exchange(_handle, nullptr).destroy();
        }
    }

    Handle _handle;
};

}  // namespace gravetap::engine
