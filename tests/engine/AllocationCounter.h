// Counts the calls of the global operator new made on this thread while an instance lives, so that
// a test can show that a hot path allocates nothing.
#pragma once

#include <cstddef>

namespace gravetap::tests {

class AllocationCounter {
public:
    AllocationCounter() noexcept;
    AllocationCounter(const AllocationCounter&) = delete;
    AllocationCounter& operator=(const AllocationCounter&) = delete;

    /// Allocations on this thread since construction.
    [[nodiscard]] std::size_t Count() const noexcept;

private:
    std::size_t _start;
};

}  // namespace gravetap::tests
