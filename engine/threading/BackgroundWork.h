// One piece of work run beside the main thread's frames, in slices: on a thread of its own, or,
// where there are no threads (the browser), a slice at each drain of the main thread's dispatcher.
#pragma once

#include <functional>
#include <memory>
#include <thread>

#include "engine/threading/WorkMode.h"

namespace gravetap::engine {

class MainThreadDispatcher;

class BackgroundWork {
public:
    /// Runs one slice of the work; true while slices remain.
    using Slice = std::function<bool()>;

    explicit BackgroundWork(WorkMode mode = PlatformWorkMode()) noexcept : _mode(mode) {}
    BackgroundWork(const BackgroundWork&) = delete;
    BackgroundWork& operator=(const BackgroundWork&) = delete;
    /// Waits for work still running on its thread; slices still waiting for a drain never run.
    ~BackgroundWork();

    /// Starts `work`; in MainThreadSlices mode `mainThread` runs its first slice at its next drain,
    /// and each slice posts the next. Throws std::system_error when no thread can be started. One
    /// piece at a time: Join the last before starting another.
    void Start(Slice work, MainThreadDispatcher& mainThread);
    /// Waits until work on its thread has ended; harmless when none was started, and nothing to
    /// wait for where the main thread runs the slices itself.
    void Join();

    [[nodiscard]] WorkMode Mode() const noexcept { return _mode; }

private:
    static void RunSliceAndPostNext(const std::weak_ptr<Slice>& work, MainThreadDispatcher& mainThread);

    WorkMode _mode;
    std::thread _thread;
    /// The work whose slices wait in the dispatcher; they hold it weakly, so going away cancels them.
    std::shared_ptr<Slice> _dispatched;
};

}  // namespace gravetap::engine
