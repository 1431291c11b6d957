// The test program's count of heap allocations: a replacement of the global operator new that
// behaves like the library's own (malloc and free), and GMP's allocator wrapped while a counter lives.
#include "tests/support/AllocationCounter.h"

#include <gmp.h>

#include <cstdlib>
#include <new>

namespace {

thread_local std::size_t allocationsOnThisThread = 0;

void* (*gmpAllocate)(std::size_t) = nullptr;
void* (*gmpReallocate)(void*, std::size_t, std::size_t) = nullptr;

void* CountedGmpAllocate(std::size_t size) {
    ++allocationsOnThisThread;
    return gmpAllocate(size);
}

void* CountedGmpReallocate(void* block, std::size_t oldSize, std::size_t newSize) {
    ++allocationsOnThisThread;
    return gmpReallocate(block, oldSize, newSize);
}

}  // namespace

#if !defined(__SANITIZE_ADDRESS__)
// The library's array and nothrow forms forward to these.
void* operator new(std::size_t size) {
    ++allocationsOnThisThread;
    if (void* memory = std::malloc(size == 0 ? 1 : size)) {
        return memory;
    }
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept { std::free(memory); }

void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
#endif

namespace gravetap::tests {

AllocationCounter::AllocationCounter() noexcept : _start(allocationsOnThisThread) {
    mp_get_memory_functions(&_previousAllocate, &_previousReallocate, &_previousFree);
    gmpAllocate = _previousAllocate;
    gmpReallocate = _previousReallocate;
    mp_set_memory_functions(&CountedGmpAllocate, &CountedGmpReallocate, _previousFree);
}

AllocationCounter::~AllocationCounter() {
    mp_set_memory_functions(_previousAllocate, _previousReallocate, _previousFree);
}

std::size_t AllocationCounter::Count() const noexcept { return allocationsOnThisThread - _start; }

}  // namespace gravetap::tests
