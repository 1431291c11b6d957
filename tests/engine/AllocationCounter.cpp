// The test program's replacement of the global operator new: it behaves like the library's own
// (malloc and free) and only adds a per-thread count that AllocationCounter reads.
#include "tests/engine/AllocationCounter.h"

#include <cstdlib>
#include <new>

namespace {

thread_local std::size_t allocationsOnThisThread = 0;

}  // namespace

// The library's array and nothrow forms forward to these.
void* operator new(std::size_t size) {
    ++allocationsOnThisThread;
    if (void* memory = std::malloc(size == 0 ? 1 : size)) {
        return memory;
    }
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

namespace gravetap::tests {

AllocationCounter::AllocationCounter() noexcept : _start(allocationsOnThisThread) {}

std::size_t AllocationCounter::Count() const noexcept {
    return allocationsOnThisThread - _start;
}

}  // namespace gravetap::tests
