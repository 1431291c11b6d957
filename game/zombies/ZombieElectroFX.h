// One kind of zombie effect, the hit effect of electro damage: its own class so that it has its own pool.
// Everything it does is the base's and its authored look.
#pragma once

#include "game/zombies/ZombieFXController.h"

namespace gravetap::zombies {

class ZombieElectroFX final : public ZombieFXController {
public:
    using ZombieFXController::ZombieFXController;
};

}  // namespace gravetap::zombies
