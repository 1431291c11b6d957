#include "app/sim/RecentValues.h"

#include <cstddef>

namespace gravetap::app {

void RecentValues::Record(double timeSeconds, double value) noexcept {
    if (_count > 0 && timeSeconds < _nextAt) {
        return;
    }
    _readings[static_cast<std::size_t>(_next)] = Reading{timeSeconds, value};
    _next = (_next + 1) % Slots;
    if (_count < Slots) {
        ++_count;
    }
    _nextAt = timeSeconds + _windowSeconds / Slots;
}

void RecentValues::Forget() noexcept {
    _count = 0;
    _next = 0;
    _nextAt = 0.0;
}

RecentValues::Reading RecentValues::Oldest() const noexcept {
    if (_count == 0) {
        return {};
    }
    // Until the ring has gone round, the first slot holds the oldest; after, the next to be written.
    return _readings[static_cast<std::size_t>(IsFull() ? _next : 0)];
}

}  // namespace gravetap::app
