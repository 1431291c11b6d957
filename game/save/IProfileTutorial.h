// What the profile needs of the tutorial: the gold-collecting steps it completes, and a way to hand
// itself over, since the tutorial keeps a reference to the profile. The tutorial manager implements it.
#pragma once

#include "game/shared/TutorialAction.h"

namespace gravetap::save {

class ProfileManager;

class IProfileTutorial {
public:
    virtual ~IProfileTutorial() = default;

    /// Reports an action; only the active step's action has an effect, so repeats are harmless.
    virtual void CompleteTutorialStep(shared::TutorialAction action) = 0;
    virtual void SetProfile(ProfileManager& profile) = 0;
};

}  // namespace gravetap::save
