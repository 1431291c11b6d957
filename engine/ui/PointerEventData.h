// What a widget is told about the pointer that acts on it.
#pragma once

#include <glm/vec2.hpp>

#include "engine/input/PointerEvent.h"

namespace gravetap::engine {

struct PointerEventData {
    PointerId pointerId = MousePointerId;
    /// Screen pixels, origin top left, y down.
    glm::vec2 screenPosition{0.0F};
    /// Where the pointer went down (its current position when it is not down).
    glm::vec2 pressScreenPosition{0.0F};
    /// Movement since the pointer's previous event, pixels.
    glm::vec2 screenDelta{0.0F};
    /// Wheel steps of a scroll, y positive away from the user.
    glm::vec2 scrollDelta{0.0F};
};

}  // namespace gravetap::engine
