// One piece of work run beside the main thread's frames: on a thread of its own, or, where there
// are no threads (the browser), from the main thread's dispatcher on its next drain.
#pragma once

#include <functional>
#include <thread>

namespace gravetap::engine {

class MainThreadDispatcher;

class BackgroundWork {
public:
    BackgroundWork() = default;
    BackgroundWork(const BackgroundWork&) = delete;
    BackgroundWork& operator=(const BackgroundWork&) = delete;
    /// Waits for work still running.
    ~BackgroundWork();

    /// Starts `work`; `mainThread` runs it where there is no thread for it. Throws std::system_error
    /// when no thread can be started. One piece at a time: Join the last before starting another.
    void Start(std::function<void()> work, MainThreadDispatcher& mainThread);
    /// Waits until the work has ended; harmless when none was started.
    void Join();

private:
    std::thread _thread;
};

}  // namespace gravetap::engine
