// A free list of memory blocks of one size, and an allocator that draws from it: what a shared
// pointer's count block is made from when objects are shared over and over in a hot path, so that
// sharing one more allocates nothing once the list holds as many blocks as are in use at once.
// Held by a shared pointer, because every allocator copy (one lives inside each count block) keeps
// the pool alive until its last block is back. Not for use from several threads.
#pragma once

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace gravetap::engine {

class BlockPool {
public:
    explicit BlockPool(std::size_t reserved);
    BlockPool(const BlockPool&) = delete;
    BlockPool& operator=(const BlockPool&) = delete;
    ~BlockPool();

    /// A block of `size` bytes: from the list when it holds one of that size, else new. The first
    /// size asked for is the pool's; other sizes are left to the heap.
    [[nodiscard]] void* Take(std::size_t size);
    /// A block Take handed out, back on the list (or to the heap when it is of another size).
    void Give(void* block, std::size_t size) noexcept;

    /// Blocks ever taken from the heap for the pool's size.
    [[nodiscard]] std::size_t Made() const noexcept { return _made; }

private:
    std::vector<void*> _free;
    std::size_t _blockSize = 0;
    std::size_t _made = 0;
};

template <typename T>
class PooledAllocator {
public:
    using value_type = T;

    explicit PooledAllocator(std::shared_ptr<BlockPool> pool) noexcept : _pool(std::move(pool)) {}
    template <typename U>
    explicit PooledAllocator(const PooledAllocator<U>& other) noexcept : _pool(other.Pool()) {}

    [[nodiscard]] T* allocate(std::size_t count) { return static_cast<T*>(_pool->Take(count * sizeof(T))); }
    void deallocate(T* block, std::size_t count) noexcept { _pool->Give(block, count * sizeof(T)); }

    [[nodiscard]] const std::shared_ptr<BlockPool>& Pool() const noexcept { return _pool; }
    template <typename U>
    bool operator==(const PooledAllocator<U>& other) const noexcept {
        return _pool == other.Pool();
    }

private:
    std::shared_ptr<BlockPool> _pool;
};

}  // namespace gravetap::engine
