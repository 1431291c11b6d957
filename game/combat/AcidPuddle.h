// An acid puddle of every defender but the Lizard.
// Its own class for its own pool; all it does is the base's, with its authored volume and look.
#pragma once

#include "game/combat/PuddleController.h"

namespace gravetap::combat {

class AcidPuddle final : public PuddleController {
public:
    using PuddleController::PuddleController;
};

}  // namespace gravetap::combat
