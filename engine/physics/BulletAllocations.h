// Bullet allocates through its own functions, not operator new; the physics world routes them
// through a counter so that tests and benchmarks can prove a steady step allocates nothing.
#pragma once

#include <cstdint>

namespace gravetap::engine {

/// Routes Bullet's allocations through the counter; idempotent, done by every PhysicsWorld.
void CountBulletAllocations() noexcept;

/// Blocks Bullet has allocated since the counter was installed, on every thread.
[[nodiscard]] std::uint64_t BulletAllocationCount() noexcept;

}  // namespace gravetap::engine
