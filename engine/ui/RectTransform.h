// Places a widget in its parent's rectangle with anchors, a pivot, an offset and a size delta;
// the object's transform adds x/y scale and z rotation about the pivot (its position is not used:
// the anchored position is where a widget is). Getters compute from the canvas down.
#pragma once

#include <array>
#include <glm/vec2.hpp>
#include <optional>

#include "engine/scene/Component.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/UiRect.h"

namespace gravetap::engine {

class RectTransform : public Component {
public:
    RectTransform() = default;
    explicit RectTransform(const RectPlacement& placement) noexcept : _placement(placement) {}

    [[nodiscard]] const RectPlacement& Placement() const noexcept { return _placement; }
    void SetPlacement(const RectPlacement& placement) noexcept { _placement = placement; }

    [[nodiscard]] glm::vec2 AnchorMin() const noexcept { return _placement.anchorMin; }
    [[nodiscard]] glm::vec2 AnchorMax() const noexcept { return _placement.anchorMax; }
    void SetAnchorMin(glm::vec2 anchor) noexcept { _placement.anchorMin = anchor; }
    void SetAnchorMax(glm::vec2 anchor) noexcept { _placement.anchorMax = anchor; }
    void SetAnchors(glm::vec2 anchorMin, glm::vec2 anchorMax) noexcept;
    [[nodiscard]] glm::vec2 Pivot() const noexcept { return _placement.pivot; }
    void SetPivot(glm::vec2 pivot) noexcept { _placement.pivot = pivot; }
    [[nodiscard]] glm::vec2 AnchoredPosition() const noexcept { return _placement.anchoredPosition; }
    void SetAnchoredPosition(glm::vec2 position) noexcept { _placement.anchoredPosition = position; }
    [[nodiscard]] glm::vec2 SizeDelta() const noexcept { return _placement.sizeDelta; }
    void SetSizeDelta(glm::vec2 sizeDelta) noexcept { _placement.sizeDelta = sizeDelta; }

    [[nodiscard]] RectLayout Layout() const;
    /// The rectangle in own units (origin at the pivot, before scale and rotation).
    [[nodiscard]] UiRect Rect() const;
    [[nodiscard]] UiRect CanvasRect() const;
    [[nodiscard]] UiRect ScreenRect() const;
    /// Bottom left, bottom right, top right, top left, in screen pixels.
    [[nodiscard]] std::array<glm::vec2, 4> ScreenCorners() const;
    [[nodiscard]] std::optional<glm::vec2> ScreenToLocal(glm::vec2 screenPoint) const;
    [[nodiscard]] bool ContainsScreenPoint(glm::vec2 screenPoint) const;

    /// The pivot in canvas units, and the anchored position that puts it at a canvas point: lets
    /// an effect fly a widget to another widget whatever their parents are.
    [[nodiscard]] glm::vec2 CanvasPosition() const;
    void SetCanvasPosition(glm::vec2 canvasPoint);

private:
    RectPlacement _placement;
};

}  // namespace gravetap::engine
