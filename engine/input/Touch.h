// One finger on the screen as the current frame sees it.
#pragma once

#include <glm/vec2.hpp>

#include "engine/input/PointerEvent.h"
#include "engine/input/TouchPhase.h"

namespace gravetap::engine {

struct Touch {
    PointerId fingerId = 0;
    /// Screen pixels, origin at the top left, y down.
    glm::vec2 position{0.0F};
    /// Movement since the previous frame, pixels.
    glm::vec2 deltaPosition{0.0F};
    TouchPhase phase = TouchPhase::Began;
};

}  // namespace gravetap::engine
