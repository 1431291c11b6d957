// Where a widget lies: its rectangle in its own units (origin at its pivot) and the map from those
// units to its canvas. Computed from the canvas down, one parent at a time, never cached, so it is
// always current after a change anywhere above.
#pragma once

#include <array>
#include <glm/vec2.hpp>
#include <optional>

#include "engine/ui/UiAffine.h"
#include "engine/ui/UiRect.h"

namespace gravetap::engine {

class Canvas;
class SceneObject;

/// The values that place a widget in its parent's rectangle (those of a RectTransform).
struct RectPlacement {
    glm::vec2 anchorMin{0.5F};         ///< fraction of the parent rectangle, (0, 0) bottom left
    glm::vec2 anchorMax{0.5F};         ///< equal to anchorMin: a point; apart: stretched between them
    glm::vec2 pivot{0.5F};             ///< fraction of the own rectangle that sits at the anchors
    glm::vec2 anchoredPosition{0.0F};  ///< pivot offset from its anchor point, canvas units
    glm::vec2 sizeDelta{100.0F};       ///< size added to the span between the anchors, canvas units

    /// Fills the parent: what an object without a RectTransform gets.
    [[nodiscard]] static RectPlacement FillParent() noexcept {
        return RectPlacement{glm::vec2{0.0F}, glm::vec2{1.0F}, glm::vec2{0.5F}, glm::vec2{0.0F},
                             glm::vec2{0.0F}};
    }
};

struct RectLayout {
    /// Own units to canvas units (y up, origin at the canvas's bottom left).
    UiAffine toCanvas;
    /// The rectangle in own units; the pivot is the origin.
    UiRect localRect;
    /// Null when the widget is not under a canvas; it then lies on a zero rectangle.
    const Canvas* canvas = nullptr;

    /// Own units to screen pixels (y down, origin at the screen's top left).
    [[nodiscard]] UiAffine ToScreen() const noexcept;
    /// Corners in screen pixels: bottom left, bottom right, top right, top left of the own rectangle.
    [[nodiscard]] std::array<glm::vec2, 4> ScreenCorners() const noexcept;
    /// The same for another rectangle in own units (a part of the widget).
    [[nodiscard]] std::array<glm::vec2, 4> ScreenCornersOf(const UiRect& rect) const noexcept;
    /// The smallest screen rectangle holding the corners (exact when nothing is rotated).
    [[nodiscard]] UiRect ScreenBounds() const noexcept;
    [[nodiscard]] UiRect CanvasBounds() const noexcept;
    /// A screen point in own units; nothing when the widget is squashed to a line.
    [[nodiscard]] std::optional<glm::vec2> ScreenToLocal(glm::vec2 screenPoint) const noexcept;
    [[nodiscard]] bool ContainsScreenPoint(glm::vec2 screenPoint) const noexcept;
};

/// The layout of `child` inside `parent`: its RectTransform's placement (or FillParent without
/// one), then its transform's x/y scale and z rotation about the pivot.
[[nodiscard]] RectLayout ChildLayout(const RectLayout& parent, const SceneObject& child);
/// The layout of any object, found by walking up to its canvas.
[[nodiscard]] RectLayout LayoutOf(const SceneObject& object);

}  // namespace gravetap::engine
