// RectTransform getters; the geometry itself is in RectLayout.
#include "engine/ui/RectTransform.h"

#include "engine/scene/SceneObject.h"

namespace gravetap::engine {

void RectTransform::SetAnchors(glm::vec2 anchorMin, glm::vec2 anchorMax) noexcept {
    _placement.anchorMin = anchorMin;
    _placement.anchorMax = anchorMax;
}

RectLayout RectTransform::Layout() const {
    return LayoutOf(Owner());
}

UiRect RectTransform::Rect() const {
    return Layout().localRect;
}

UiRect RectTransform::CanvasRect() const {
    return Layout().CanvasBounds();
}

UiRect RectTransform::ScreenRect() const {
    return Layout().ScreenBounds();
}

std::array<glm::vec2, 4> RectTransform::ScreenCorners() const {
    return Layout().ScreenCorners();
}

std::optional<glm::vec2> RectTransform::ScreenToLocal(glm::vec2 screenPoint) const {
    return Layout().ScreenToLocal(screenPoint);
}

bool RectTransform::ContainsScreenPoint(glm::vec2 screenPoint) const {
    return Layout().ContainsScreenPoint(screenPoint);
}

glm::vec2 RectTransform::CanvasPosition() const {
    return Layout().toCanvas.origin;
}

void RectTransform::SetCanvasPosition(glm::vec2 canvasPoint) {
    // The pivot moves one for one with the anchored position in the parent's units; map the
    // canvas offset back through the parent to find how far.
    const Transform* parent = Owner().GetTransform().Parent();
    const RectLayout parentLayout = parent != nullptr ? LayoutOf(parent->Owner()) : RectLayout{};
    const std::optional<UiAffine> canvasToParent = parentLayout.toCanvas.Inverse();
    if (!canvasToParent) {
        return;
    }
    const glm::vec2 offset = canvasToParent->ApplyToVector(canvasPoint - CanvasPosition());
    _placement.anchoredPosition += offset;
}

}  // namespace gravetap::engine
