// Bullet allocates through its own functions, not operator new. The physics world routes them
// through recycled blocks: Bullet creates and destroys small objects whenever pairs of bodies meet
// and part or a body joins the world, and a freed block of the same size serves the next one, so
// that a steady step takes nothing from the heap. The count says how often the heap was asked.
#pragma once

#include <cstdint>

namespace gravetap::engine {

/// Routes Bullet's allocations through the recycled blocks; idempotent, done by every PhysicsWorld
/// (and before main, so that no block Bullet frees comes from elsewhere).
void CountBulletAllocations() noexcept;

/// Blocks taken from the heap for Bullet since the start, on every thread; a block handed out again
/// after Bullet freed it is not counted.
[[nodiscard]] std::uint64_t BulletAllocationCount() noexcept;

}  // namespace gravetap::engine
