// A callable stored inside the object, never on the heap: a lambda that captures a few pointers or
// small values, or a plain function. Too big or non-trivial captures fail to compile, not to allocate.
#pragma once

#include <cassert>
#include <cstddef>
#include <functional>
#include <new>
#include <type_traits>
#include <utility>

namespace gravetap::engine {

template <typename Signature, std::size_t Capacity = 32>
class InlineFunction;

template <typename Result, typename... Args, std::size_t Capacity>
class InlineFunction<Result(Args...), Capacity> {
public:
    /// Empty: calling it is a programming error; test it with operator bool.
    InlineFunction() noexcept = default;

    /// Implicit, so that a lambda can be passed where a callback is expected.
    template <typename Callable>
        requires(!std::is_same_v<std::decay_t<Callable>, InlineFunction> &&
                 std::is_invocable_r_v<Result, const std::decay_t<Callable>&, Args...>)
    // NOLINTNEXTLINE(bugprone-forwarding-reference-overload): the constraint keeps copies and moves away
    InlineFunction(Callable&& callable) noexcept {
        using Stored = std::decay_t<Callable>;
        static_assert(sizeof(Stored) <= Capacity,
                      "the callable captures too much to be stored inline: capture pointers, not values");
        static_assert(alignof(Stored) <= alignof(void*), "the callable's captures are over-aligned");
        static_assert(std::is_trivially_copyable_v<Stored> && std::is_trivially_destructible_v<Stored>,
                      "the callable may capture only trivially copyable values: pointers, numbers, vectors");
        ::new (static_cast<void*>(_storage)) Stored(std::forward<Callable>(callable));
        _invoke = &InvokeStored<Stored>;
    }

    [[nodiscard]] explicit operator bool() const noexcept { return _invoke != nullptr; }

    Result operator()(Args... args) const {
        assert(_invoke != nullptr && "an empty callable was called");
        return _invoke(_storage, std::forward<Args>(args)...);
    }

private:
    template <typename Stored>
    static Result InvokeStored(const std::byte* storage, Args... args) {
        const Stored& stored = *std::launder(reinterpret_cast<const Stored*>(storage));
        return std::invoke(stored, std::forward<Args>(args)...);
    }

    alignas(void*) std::byte _storage[Capacity]{};
    Result (*_invoke)(const std::byte*, Args...) = nullptr;
};

}  // namespace gravetap::engine
