// Callbacks that arrive on other threads (an SDK's, an HTTP client's) wait here until the main
// thread runs them, so that no game state is ever touched off the main thread.
#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace gravetap::engine {

class MainThreadDispatcher {
public:
    /// Safe from any thread.
    void Post(std::function<void()> callback);
    /// Runs, on the calling (main) thread, every callback posted before the call, in posting order.
    /// A callback that throws is logged; the rest still run. Returns how many ran.
    std::size_t Drain();

private:
    std::mutex _mutex;
    std::vector<std::function<void()>> _pending;
    std::vector<std::function<void()>> _running;
};

}  // namespace gravetap::engine
