// The Lizard's acid puddle.
// Its own class for its own pool; all it does is the base's, with its authored volume and look.
#pragma once

#include "game/combat/PuddleController.h"

namespace gravetap::combat {

class AcidLizardPuddle final : public PuddleController {
public:
    using PuddleController::PuddleController;
};

}  // namespace gravetap::combat
