// The Hedgehog's electric pulse.
// Its own class for its own pool; all it does is the base's, with its authored delays, radius and look.
#pragma once

#include "game/combat/ElectroAOE.h"

namespace gravetap::combat {

class HedgehogEMP final : public ElectroAOE {
public:
    using ElectroAOE::ElectroAOE;
};

}  // namespace gravetap::combat
