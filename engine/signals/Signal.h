// Typed synchronous broadcast: Fire calls every handler, in the order they subscribed, before it
// returns. Handlers are an object plus a member function, added and removed by that pair.
//
// Re-entrancy rules:
//  - A handler removed during a raise (itself or another) is not called after its removal; the others
//    are still called, in order.
//  - A handler added during a raise is first called by the next raise.
//  - Raising with no handler does nothing. Raising allocates nothing.
//  - A handler that throws ends the raise there; the exception reaches the raiser and the signal
//    stays usable.
#pragma once

#include <cassert>
#include <cstddef>
#include <vector>

#include "engine/signals/Connection.h"

namespace gravetap::engine {

template <typename... Args>
class Signal {
public:
    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;
    ~Signal() { assert(_raiseDepth == 0 && "a signal destroyed while it is being raised"); }

    /// Adds `instance.*Method` as the last handler. Subscribing the same pair twice is a programming error.
    template <auto Method, typename T>
    void Subscribe(T& instance) {
        const Thunk thunk = &Invoke<Method, T>;
        assert(Find(&instance, thunk) == _slots.size() && "handler subscribed twice");
        _slots.push_back(Slot{&instance, thunk});
    }

    /// Removes the pair if it is subscribed; harmless otherwise.
    template <auto Method, typename T>
    void Unsubscribe(T& instance) noexcept {
        Remove(&instance, &Invoke<Method, T>);
    }

    /// Subscribes and returns the subscription; it unsubscribes when destroyed.
    /// The signal must outlive the connection.
    template <auto Method, typename T>
    [[nodiscard]] Connection Connect(T& instance) {
        Subscribe<Method>(instance);
        return Connection(this, &instance, reinterpret_cast<void (*)()>(&Invoke<Method, T>), &DisconnectErased);
    }

    void Fire(Args... args) {
        const RaiseScope scope(*this);
        // Only the handlers present when the raise began; a slot is copied before the call because a
        // handler may subscribe and so move the storage.
        const std::size_t count = _slots.size();
        for (std::size_t i = 0; i < count; ++i) {
            const Slot slot = _slots[i];
            if (slot.thunk != nullptr) {
                slot.thunk(slot.instance, args...);
            }
        }
    }

    [[nodiscard]] std::size_t HandlerCount() const noexcept {
        std::size_t count = 0;
        for (const Slot& slot : _slots) {
            count += slot.thunk != nullptr ? 1U : 0U;
        }
        return count;
    }

private:
    using Thunk = void (*)(void*, Args...);

    struct Slot {
        void* instance;
        Thunk thunk;
    };

    // Ends the raise on every way out, a throwing handler included: a depth left behind would keep
    // removed slots blanked for good and trip the destructor's check.
    class RaiseScope {
    public:
        explicit RaiseScope(Signal& signal) noexcept : _signal(signal) { ++_signal._raiseDepth; }
        RaiseScope(const RaiseScope&) = delete;
        RaiseScope& operator=(const RaiseScope&) = delete;
        ~RaiseScope() {
            if (--_signal._raiseDepth == 0 && _signal._hasRemovedSlots) {
                _signal.Compact();
            }
        }

    private:
        Signal& _signal;
    };

    template <auto Method, typename T>
    static void Invoke(void* instance, Args... args) {
        (static_cast<T*>(instance)->*Method)(args...);
    }

    static void DisconnectErased(void* signal, void* instance, void (*thunk)()) {
        static_cast<Signal*>(signal)->Remove(instance, reinterpret_cast<Thunk>(thunk));
    }

    [[nodiscard]] std::size_t Find(const void* instance, Thunk thunk) const noexcept {
        for (std::size_t i = 0; i < _slots.size(); ++i) {
            if (_slots[i].instance == instance && _slots[i].thunk == thunk) {
                return i;
            }
        }
        return _slots.size();
    }

    void Remove(void* instance, Thunk thunk) noexcept {
        const std::size_t index = Find(instance, thunk);
        if (index == _slots.size()) {
            return;
        }
        if (_raiseDepth > 0) {
            // Erasing would shift the slots under the running loop; blank it and compact afterwards.
            _slots[index].thunk = nullptr;
            _hasRemovedSlots = true;
        } else {
            _slots.erase(_slots.begin() + static_cast<std::ptrdiff_t>(index));
        }
    }

    void Compact() noexcept {
        std::erase_if(_slots, [](const Slot& slot) { return slot.thunk == nullptr; });
        _hasRemovedSlots = false;
    }

    std::vector<Slot> _slots;
    int _raiseDepth = 0;
    bool _hasRemovedSlots = false;
};

}  // namespace gravetap::engine
