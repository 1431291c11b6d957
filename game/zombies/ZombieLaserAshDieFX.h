// One kind of zombie effect, the laser death that turns the body to ash: its own class so that it has its own
// pool. Everything it does is the base's and its authored look.
#pragma once

#include "game/zombies/ZombieFXController.h"

namespace gravetap::zombies {

class ZombieLaserAshDieFX final : public ZombieFXController {
public:
    using ZombieFXController::ZombieFXController;
};

}  // namespace gravetap::zombies
