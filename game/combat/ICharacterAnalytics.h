// What the character collection reports to analytics: every hire. The analytics manager implements it.
#pragma once

#include "game/shared/Character.h"

namespace gravetap::combat {

class ICharacterAnalytics {
public:
    virtual ~ICharacterAnalytics() = default;

    virtual void SendCharacterUnlocked(shared::Character character) = 0;
};

}  // namespace gravetap::combat
