// The tankist: an animal's attack cycle with its weapon 0 and TankistIdle/TankistShot, whose model
// takes its damage from the roster rather than from its level.
#pragma once

#include "game/combat/CharController.h"
#include "game/combat/TankistModel.h"

namespace gravetap::combat {

class TankistController final : public CharController {
public:
    TankistController(const Services& services, const Parts& parts, TankistModel::Factory& tankistFactory)
        : CharController(shared::Character::Tankist, services.WithModelFactory(tankistFactory), parts) {}
};

}  // namespace gravetap::combat
