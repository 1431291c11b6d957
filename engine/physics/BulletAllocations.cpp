// Counting allocation functions for Bullet. They allocate with malloc like Bullet's defaults, so a
// block allocated before they were installed is still freed correctly.
#include "engine/physics/BulletAllocations.h"

#include <LinearMath/btAlignedAllocator.h>

#include <atomic>
#include <cstdlib>

namespace gravetap::engine {

namespace {

std::atomic<std::uint64_t> bulletAllocations{0};

void* CountedAllocate(std::size_t size) {
    bulletAllocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size);
}

void Release(void* block) { std::free(block); }

}  // namespace

void CountBulletAllocations() noexcept {
    static const bool installed = [] {
        btAlignedAllocSetCustom(&CountedAllocate, &Release);
        return true;
    }();
    static_cast<void>(installed);
}

std::uint64_t BulletAllocationCount() noexcept { return bulletAllocations.load(std::memory_order_relaxed); }

}  // namespace gravetap::engine
