// Recycled memory for routine frames: blocks of a few size classes kept on free lists per thread,
// so that starting a routine stops allocating once as many have run at once as ever will.
#pragma once

#include <cstddef>

namespace gravetap::engine::RoutineFramePool {

[[nodiscard]] void* Allocate(std::size_t size);
/// `size` must be the one the block was allocated with.
void Release(void* block, std::size_t size) noexcept;

}  // namespace gravetap::engine::RoutineFramePool
