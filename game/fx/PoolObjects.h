// Binds every pool of the game, in the game's order, from the authored sizes and templates, with
// the scene-object pools under their containers. Called once by the composition root, before the
// pool services are made.
#pragma once

#include "game/fx/ObjectPoolConfig.h"
#include "game/fx/ObjectPoolContainers.h"
#include "game/fx/PoolContainer.h"

namespace gravetap::fx {

class PoolObjects {
public:
    /// Throws std::logic_error when a pool is already bound in `container`.
    static void BindAll(PoolContainer& container, const ObjectPoolConfig& config,
                        const ObjectPoolContainers& containers);
};

}  // namespace gravetap::fx
