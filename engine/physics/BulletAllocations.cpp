// Recycling allocation functions for Bullet. Each block carries a header with its size class; a
// freed block goes onto its class's list and is handed out again before the heap is asked. Blocks
// above the largest class go straight back to the heap.
#include "engine/physics/BulletAllocations.h"

#include <LinearMath/btAlignedAllocator.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cstddef>
#include <cstdlib>
#include <mutex>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#endif

namespace gravetap::engine {

namespace {

// Bullet aligns its blocks itself inside what it asks for; the header keeps malloc's alignment.
constexpr std::size_t HeaderSize = 16;
constexpr std::size_t SmallestClassBits = 5;  // 32 bytes
constexpr std::size_t ClassCount = 16;        // up to 1 MiB
constexpr std::uint32_t Unrecycled = ClassCount;

struct Header {
    std::uint32_t sizeClass;
};
static_assert(sizeof(Header) <= HeaderSize);

struct FreeBlock {
    FreeBlock* next;
};

std::atomic<std::uint64_t> heapAllocations{0};
std::mutex listsLock;
std::array<FreeBlock*, ClassCount> freeLists{};

[[nodiscard]] std::uint32_t SizeClassOf(std::size_t size) noexcept {
    const std::size_t bits = std::bit_width(std::max<std::size_t>(size, 1) - 1);
    const std::size_t index = bits <= SmallestClassBits ? 0 : bits - SmallestClassBits;
    return index < ClassCount ? static_cast<std::uint32_t>(index) : Unrecycled;
}

// A recycled block stays poisoned while it waits, so that the sanitizer build still catches Bullet
// (or us) touching it after it was freed; only its link stays readable.
void Poison([[maybe_unused]] FreeBlock* block, [[maybe_unused]] std::size_t bytes) noexcept {
#if defined(__SANITIZE_ADDRESS__)
    __asan_poison_memory_region(block + 1, bytes - sizeof(FreeBlock));
#endif
}

void Unpoison([[maybe_unused]] FreeBlock* block, [[maybe_unused]] std::size_t bytes) noexcept {
#if defined(__SANITIZE_ADDRESS__)
    __asan_unpoison_memory_region(block, bytes);
#endif
}

[[nodiscard]] std::size_t ClassBytes(std::uint32_t sizeClass) noexcept {
    return std::size_t{1} << (sizeClass + SmallestClassBits);
}

void* Allocate(std::size_t size) {
    const std::uint32_t sizeClass = SizeClassOf(size);
    if (sizeClass != Unrecycled) {
        const std::lock_guard lock(listsLock);
        if (FreeBlock* block = freeLists[sizeClass]; block != nullptr) {
            freeLists[sizeClass] = block->next;
            Unpoison(block, ClassBytes(sizeClass));
            return block;
        }
    }
    const std::size_t bytes = sizeClass != Unrecycled ? ClassBytes(sizeClass) : size;
    void* memory = std::malloc(HeaderSize + bytes);
    if (memory == nullptr) {
        return nullptr;
    }
    heapAllocations.fetch_add(1, std::memory_order_relaxed);
    ::new (memory) Header{sizeClass};
    return static_cast<std::byte*>(memory) + HeaderSize;
}

void Release(void* block) {
    if (block == nullptr) {
        return;
    }
    void* memory = static_cast<std::byte*>(block) - HeaderSize;
    const std::uint32_t sizeClass = static_cast<const Header*>(memory)->sizeClass;
    if (sizeClass == Unrecycled) {
        std::free(memory);
        return;
    }
    const std::lock_guard lock(listsLock);
    freeLists[sizeClass] = ::new (block) FreeBlock{freeLists[sizeClass]};
    Poison(freeLists[sizeClass], ClassBytes(sizeClass));
}

[[maybe_unused]] const bool installedAtStart = [] {
    CountBulletAllocations();
    return true;
}();

}  // namespace

void CountBulletAllocations() noexcept {
    static const bool installed = [] {
        btAlignedAllocSetCustom(&Allocate, &Release);
        return true;
    }();
    static_cast<void>(installed);
}

std::uint64_t BulletAllocationCount() noexcept { return heapAllocations.load(std::memory_order_relaxed); }

}  // namespace gravetap::engine
