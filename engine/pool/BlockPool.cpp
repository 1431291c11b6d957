// The free list grows only while the pool warms up: its room is made when a block is first made, so
// that giving a block back never allocates.
#include "engine/pool/BlockPool.h"

#include <new>

namespace gravetap::engine {

BlockPool::BlockPool(std::size_t reserved) { _free.reserve(reserved); }

BlockPool::~BlockPool() {
    for (void* block : _free) {
        ::operator delete(block);
    }
}

void* BlockPool::Take(std::size_t size) {
    if (_blockSize == 0) {
        _blockSize = size;
    }
    if (size != _blockSize) {
        return ::operator new(size);
    }
    if (!_free.empty()) {
        void* block = _free.back();
        _free.pop_back();
        return block;
    }
    ++_made;
    if (_free.capacity() < _made) {
        _free.reserve(2 * _made);
    }
    return ::operator new(size);
}

void BlockPool::Give(void* block, std::size_t size) noexcept {
    if (size != _blockSize) {
        ::operator delete(block);
        return;
    }
    _free.push_back(block);  // Take made room for every block it made
}

}  // namespace gravetap::engine
