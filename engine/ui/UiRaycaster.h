// Finds the widget a screen point touches: canvases from the top one down, in each the last
// sibling first and children before their parent (the reverse of drawing), skipping inactive
// branches, branches under a group that does not block raycasts, children outside a clipping
// parent, and graphics that are not raycast targets. Allocates nothing.
#pragma once

#include <glm/vec2.hpp>

namespace gravetap::engine {

class CanvasStack;
class SceneObject;

/// The top-most hit object, or null when the point reaches the game behind the interface.
[[nodiscard]] SceneObject* RaycastUi(const CanvasStack& canvases, glm::vec2 screenPoint);

}  // namespace gravetap::engine
