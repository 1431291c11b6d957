// A zombie on the road as its collection knows it: the slot of its scene half and the life it had
// there, so that a hit aimed at it finds it in one step and misses a slot reused since.
#pragma once

#include <cstdint>
#include <limits>

namespace gravetap::zombies {

struct ZombieHandle {
    static constexpr std::uint32_t NoIndex = std::numeric_limits<std::uint32_t>::max();

    std::uint32_t index = NoIndex;  ///< slot in the collection; NoIndex for no zombie
    std::uint32_t generation = 0;   ///< the slot's life when the handle was taken

    [[nodiscard]] bool IsValid() const noexcept { return index != NoIndex; }
    friend bool operator==(const ZombieHandle&, const ZombieHandle&) = default;
};

}  // namespace gravetap::zombies
