// What the character collection reports to the tutorial: the hiring lessons. The tutorial manager
// implements it; a null one stands for a finished tutorial.
#pragma once

#include "game/tutorial/TutorialAction.h"

namespace gravetap::tutorial {

class ITutorialRoster {
public:
    virtual ~ITutorialRoster() = default;

    /// Only the active step's action has an effect, so repeats are harmless.
    virtual void CompleteTutorialStep(TutorialAction action) = 0;
};

}  // namespace gravetap::tutorial
