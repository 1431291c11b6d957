// One kind of zombie effect, the explosion hit effect (its pool is filled but no hit asks for it): its own
// class so that it has its own pool. Everything it does is the base's and its authored look.
#pragma once

#include "game/zombies/ZombieFXController.h"

namespace gravetap::zombies {

class ZombieExplosionFX final : public ZombieFXController {
public:
    using ZombieFXController::ZombieFXController;
};

}  // namespace gravetap::zombies
