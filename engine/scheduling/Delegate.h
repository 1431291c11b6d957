// A callable kept inside the object itself, never on the heap: what timers and waits hold, so that
// scheduling a call allocates nothing. A callable too big for the buffer does not compile.
#pragma once

#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>

namespace gravetap::engine {

template <typename Signature>
class Delegate;

template <typename Result, typename... Args>
class Delegate<Result(Args...)> {
public:
    /// Room for a lambda that captures `this` and a handful of values.
    static constexpr std::size_t Capacity = 6 * sizeof(void*);

    Delegate() noexcept = default;

    template <typename Callable>
        requires(!std::is_same_v<std::remove_cvref_t<Callable>, Delegate> &&
                 std::is_invocable_r_v<Result, std::remove_cvref_t<Callable>&, Args...>)
    Delegate(Callable&& callable) noexcept(std::is_nothrow_constructible_v<std::remove_cvref_t<Callable>, Callable&&>) {  // NOLINT(google-explicit-constructor): a lambda converts like a function
        using Stored = std::remove_cvref_t<Callable>;
        static_assert(sizeof(Stored) <= Capacity, "the callable captures too much for a Delegate; capture a pointer instead");
        static_assert(alignof(Stored) <= alignof(std::max_align_t), "the callable is over-aligned for a Delegate");
        static_assert(std::is_nothrow_move_constructible_v<Stored>, "a Delegate's callable must move without throwing");
        ::new (static_cast<void*>(_storage)) Stored(std::forward<Callable>(callable));
        _operations = &OperationsOf<Stored>;
    }

    Delegate(const Delegate&) = delete;
    Delegate& operator=(const Delegate&) = delete;
    Delegate(Delegate&& other) noexcept { TakeFrom(other); }
    Delegate& operator=(Delegate&& other) noexcept {
        if (this != &other) {
            Reset();
            TakeFrom(other);
        }
        return *this;
    }
    ~Delegate() { Reset(); }

    [[nodiscard]] explicit operator bool() const noexcept { return _operations != nullptr; }

    /// Calling an empty delegate is a programming error.
    Result operator()(Args... args) { return _operations->invoke(_storage, std::forward<Args>(args)...); }

    void Reset() noexcept {
        if (_operations != nullptr) {
            _operations->destroy(_storage);
            _operations = nullptr;
        }
    }

private:
    struct Operations {
        Result (*invoke)(void* storage, Args&&... args);
        void (*moveTo)(void* from, void* to) noexcept;
        void (*destroy)(void* storage) noexcept;
    };

    template <typename Stored>
    static constexpr Operations OperationsOf{
        [](void* storage, Args&&... args) -> Result {
            return (*static_cast<Stored*>(storage))(std::forward<Args>(args)...);
        },
        [](void* from, void* to) noexcept {
            ::new (to) Stored(std::move(*static_cast<Stored*>(from)));
            static_cast<Stored*>(from)->~Stored();
        },
        [](void* storage) noexcept { static_cast<Stored*>(storage)->~Stored(); },
    };

    void TakeFrom(Delegate& other) noexcept {
        if (other._operations != nullptr) {
            other._operations->moveTo(other._storage, _storage);
            _operations = std::exchange(other._operations, nullptr);
        }
    }

    alignas(std::max_align_t) std::byte _storage[Capacity];
    const Operations* _operations = nullptr;
};

}  // namespace gravetap::engine
