// What the character collection reports to analytics: every hire. The analytics manager implements it.
#pragma once

#include "game/combat/Character.h"

namespace gravetap::services {

class ICharacterAnalytics {
public:
    virtual ~ICharacterAnalytics() = default;

    virtual void SendCharacterUnlocked(combat::Character character) = 0;
};

}  // namespace gravetap::services
