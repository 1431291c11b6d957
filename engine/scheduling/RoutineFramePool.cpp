// Free lists of routine frames by size class, linked through the freed blocks themselves. Frames
// larger than the biggest class are rare and go straight to the heap.
#include "engine/scheduling/RoutineFramePool.h"

#include <array>
#include <new>
#include <utility>

namespace gravetap::engine {

namespace {

constexpr std::size_t ClassSize = 128;
constexpr std::size_t ClassCount = 32;

struct FreeBlock {
    FreeBlock* next;
};

struct FreeLists {
    std::array<FreeBlock*, ClassCount> heads{};

    FreeLists() = default;
    FreeLists(const FreeLists&) = delete;
    FreeLists& operator=(const FreeLists&) = delete;
    ~FreeLists() {
        for (FreeBlock* head : heads) {
            while (head != nullptr) {
                ::operator delete(std::exchange(head, head->next));
            }
        }
    }
};

thread_local FreeLists freeLists;

/// The class of a size: blocks of class c hold (c + 1) * ClassSize bytes.
constexpr std::size_t ClassOf(std::size_t size) noexcept { return size == 0 ? 0 : (size - 1) / ClassSize; }

}  // namespace

void* RoutineFramePool::Allocate(std::size_t size) {
    const std::size_t sizeClass = ClassOf(size);
    if (sizeClass >= ClassCount) {
        return ::operator new(size);
    }
    if (FreeBlock* block = freeLists.heads[sizeClass]) {
        freeLists.heads[sizeClass] = block->next;
        return block;
    }
    return ::operator new((sizeClass + 1) * ClassSize);
}

void RoutineFramePool::Release(void* block, std::size_t size) noexcept {
    const std::size_t sizeClass = ClassOf(size);
    if (sizeClass >= ClassCount) {
        ::operator delete(block);
        return;
    }
    auto* freed = ::new (block) FreeBlock{freeLists.heads[sizeClass]};
    freeLists.heads[sizeClass] = freed;
}

}  // namespace gravetap::engine
