// Which layers collide with which: a symmetric 32 x 32 table, all pairs colliding by default. The
// world consults it when two bodies first come near each other.
#pragma once

#include <array>
#include <cstdint>

#include "engine/physics/PhysicsLayers.h"

namespace gravetap::engine {

class LayerCollisionMatrix {
public:
    LayerCollisionMatrix() noexcept { _masks.fill(AllLayers); }

    /// Both directions at once; a layer outside 0..31 is logged and changes nothing.
    void SetCollides(int layerA, int layerB, bool collides);
    /// False for a layer outside 0..31.
    [[nodiscard]] bool Collides(int layerA, int layerB) const noexcept;

private:
    std::array<std::uint32_t, LayerCount> _masks{};
};

}  // namespace gravetap::engine
