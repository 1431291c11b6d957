// The sparks where a shot lands: an attacker asks for its kind of ricochet at a point. The effects
// manager implements it with its pooled bursts.
#pragma once

#include <glm/vec3.hpp>

#include "game/shared/Character.h"

namespace gravetap::combat {

class IRicochetEffects {
public:
    virtual ~IRicochetEffects() = default;

    /// The attacker's burst at `position`; an attacker without one shows nothing.
    virtual void ShowRicochet(shared::Character attacker, const glm::vec3& position) = 0;
};

}  // namespace gravetap::combat
