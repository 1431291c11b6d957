// The Hand's explosion, which blows zombies away.
// Its own class for its own pool; all it does is the base's, with its authored delays, radius and look.
#pragma once

#include "game/combat/AOEShot.h"

namespace gravetap::combat {

class HandExplosion final : public AOEShot {
public:
    using AOEShot::AOEShot;
};

}  // namespace gravetap::combat
