// One kind of zombie effect, the acid-fountain death that takes the body's place: its own class so that it
// has its own pool. Everything it does is the base's and its authored look.
#pragma once

#include "game/zombies/ZombieFXController.h"

namespace gravetap::zombies {

class ZombieAcidFountainDieFX final : public ZombieFXController {
public:
    using ZombieFXController::ZombieFXController;
};

}  // namespace gravetap::zombies
