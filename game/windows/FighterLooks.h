// The colours that stand for the fighters on buttons and pictures until their artwork is drawn.
#pragma once

#include <glm/vec4.hpp>

#include "game/shared/Character.h"

namespace gravetap::windows::FighterLooks {

[[nodiscard]] glm::vec4 PortraitColour(shared::Character character) noexcept;
/// The button background when its price can be paid: the Hand's differs from the animals'.
[[nodiscard]] glm::vec4 ButtonBack(shared::Character character) noexcept;

}  // namespace gravetap::windows::FighterLooks
