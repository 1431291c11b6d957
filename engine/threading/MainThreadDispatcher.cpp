// Hands callbacks from other threads to the main thread: posts queue under the lock, and Drain
// swaps the queue out so that callbacks run with the lock free.
#include "engine/threading/MainThreadDispatcher.h"

#include <cassert>
#include <exception>
#include <utility>

#include "engine/logging/Log.h"

namespace gravetap::engine {

void MainThreadDispatcher::Post(std::function<void()> callback) {
    const std::lock_guard lock(_mutex);
    _pending.push_back(std::move(callback));
}

std::size_t MainThreadDispatcher::Drain() {
    // A callback that drains again would swap the running batch out from under this loop.
    if (!_running.empty()) {
        assert(false && "MainThreadDispatcher::Drain called from one of its own callbacks");
        return 0;
    }
    {
        const std::lock_guard lock(_mutex);
        // The two buffers trade places, so in steady state their storage is reused, never regrown.
        _running.swap(_pending);
    }
    for (auto& callback : _running) {
        try {
            callback();
        } catch (const std::exception& error) {
            Log::Exception("a callback dispatched to the main thread failed", error);
        } catch (...) {
            Log::Error("a callback dispatched to the main thread failed with an unknown exception");
        }
    }
    const std::size_t count = _running.size();
    _running.clear();
    return count;
}

}  // namespace gravetap::engine
