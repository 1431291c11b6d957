// A subscription that ends when it goes out of scope.
// Subscribers keep these as members, so tearing a subscriber down can never leave a dangling handler.
#pragma once

#include <utility>

namespace gravetap::engine {

class Connection {
public:
    using Disconnector = void (*)(void* signal, void* instance, void (*thunk)());

    Connection() noexcept = default;
    Connection(void* signal, void* instance, void (*thunk)(), Disconnector disconnector) noexcept
        : _signal(signal), _instance(instance), _thunk(thunk), _disconnector(disconnector) {}

    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    Connection(Connection&& other) noexcept { *this = std::move(other); }
    Connection& operator=(Connection&& other) noexcept {
        if (this != &other) {
            Disconnect();
            _signal = std::exchange(other._signal, nullptr);
            _instance = std::exchange(other._instance, nullptr);
            _thunk = std::exchange(other._thunk, nullptr);
            _disconnector = std::exchange(other._disconnector, nullptr);
        }
        return *this;
    }
    ~Connection() { Disconnect(); }

    [[nodiscard]] bool IsConnected() const noexcept { return _signal != nullptr; }

    /// Ends the subscription now; harmless when already ended.
    void Disconnect() noexcept {
        if (_signal != nullptr) {
            _disconnector(_signal, _instance, _thunk);
            _signal = nullptr;
        }
    }

private:
    void* _signal = nullptr;
    void* _instance = nullptr;
    void (*_thunk)() = nullptr;
    Disconnector _disconnector = nullptr;
};

}  // namespace gravetap::engine
