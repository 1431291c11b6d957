// Counts heap allocations made on this thread while an instance lives, through the global operator
// new and through GMP's allocator, so that a test can show that a hot path allocates nothing.
#pragma once

#include <cstddef>

namespace gravetap::tests {

class AllocationCounter {
public:
    AllocationCounter() noexcept;
    AllocationCounter(const AllocationCounter&) = delete;
    AllocationCounter& operator=(const AllocationCounter&) = delete;
    ~AllocationCounter();

    /// Allocations on this thread since construction.
    [[nodiscard]] std::size_t Count() const noexcept;

    /// Whether operator new is counted too. Sanitizer builds keep the sanitizer's own operator new,
    /// so there only GMP's allocations are seen.
    [[nodiscard]] static constexpr bool CountsOperatorNew() noexcept {
#if defined(__SANITIZE_ADDRESS__)
        return false;
#else
        return true;
#endif
    }

private:
    std::size_t _start;
    void* (*_previousAllocate)(std::size_t) = nullptr;
    void* (*_previousReallocate)(void*, std::size_t, std::size_t) = nullptr;
    void (*_previousFree)(void*, std::size_t) = nullptr;
};

}  // namespace gravetap::tests
