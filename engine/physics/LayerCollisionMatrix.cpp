// The layer table's checks and updates.
#include "engine/physics/LayerCollisionMatrix.h"

#include <cstddef>

#include "engine/logging/Log.h"

namespace gravetap::engine {

// Each layer owns a 32-bit row whose bit n tells whether it collides with layer n. A change writes
// both layers' rows, so a lookup reads just one.
void LayerCollisionMatrix::SetCollides(int layerA, int layerB, bool collides) {
    const std::uint32_t bitA = LayerBit(layerA);
    const std::uint32_t bitB = LayerBit(layerB);
    if (bitA == 0 || bitB == 0) {
        Log::Error("Layer collision {} / {} ignored: layers are 0..{}", layerA, layerB, LayerCount - 1);
        return;
    }
    auto& rowA = _masks[static_cast<std::size_t>(layerA)];
    auto& rowB = _masks[static_cast<std::size_t>(layerB)];
    // Switching 8 and 9 off clears bit 9 in row 8 here, then bit 8 in row 9.
    rowA = collides ? (rowA | bitB) : (rowA & ~bitB);
    rowB = collides ? (rowB | bitA) : (rowB & ~bitA);
}

bool LayerCollisionMatrix::Collides(int layerA, int layerB) const noexcept {
    const std::uint32_t bitB = LayerBit(layerB);
    if (LayerBit(layerA) == 0 || bitB == 0) {
        return false;
    }
    return (_masks[static_cast<std::size_t>(layerA)] & bitB) != 0;
}

}  // namespace gravetap::engine
