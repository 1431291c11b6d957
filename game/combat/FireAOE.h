// The defenders' generic strike of fire, basic and armour hits that do not blow zombies away.
// Its own class for its own pool; all it does is the base's, with its authored delays, radius and look.
#pragma once

#include "game/combat/AOEShot.h"

namespace gravetap::combat {

class FireAOE final : public AOEShot {
public:
    using AOEShot::AOEShot;
};

}  // namespace gravetap::combat
