// One thing that happened to a pointer, as the window backend, the automation driver or a test
// reports it: the mouse is pointer -1, each finger its own id from 0 up.
#pragma once

#include <cstdint>
#include <glm/vec2.hpp>

#include "engine/input/PointerAction.h"

namespace gravetap::engine {

using PointerId = std::int32_t;
inline constexpr PointerId MousePointerId = -1;

struct PointerEvent {
    PointerAction action = PointerAction::Move;
    PointerId pointerId = MousePointerId;
    /// Screen pixels, origin at the top left, y down.
    glm::vec2 screenPosition{0.0F};
    /// Wheel steps of a Scroll, y positive away from the user; zero otherwise.
    glm::vec2 scrollDelta{0.0F};
};

}  // namespace gravetap::engine
