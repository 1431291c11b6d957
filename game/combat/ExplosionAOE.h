// The defenders' explosion, for fire, basic and armour hits that blow zombies away.
// Its own class for its own pool; all it does is the base's, with its authored delays, radius and look.
#pragma once

#include "game/combat/AOEShot.h"

namespace gravetap::combat {

class ExplosionAOE final : public AOEShot {
public:
    using AOEShot::AOEShot;
};

}  // namespace gravetap::combat
