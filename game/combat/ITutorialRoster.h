// What the character collection reports to the tutorial: the hiring lessons. The tutorial manager
// implements it; a null one stands for a finished tutorial.
#pragma once

#include "game/shared/TutorialAction.h"

namespace gravetap::combat {

class ITutorialRoster {
public:
    virtual ~ITutorialRoster() = default;

    /// Only the active step's action has an effect, so repeats are harmless.
    virtual void CompleteTutorialStep(shared::TutorialAction action) = 0;
};

}  // namespace gravetap::combat
