// Widget geometry: anchors, pivot and size delta inside the parent rectangle, then scale and z
// rotation about the pivot, composed from the canvas down.
#include "engine/ui/RectLayout.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace gravetap::engine {

namespace {

// The z turn of a rotation: where it sends the x axis, seen from the front. Tilts about x or y
// have no meaning on a flat interface and are dropped.
glm::vec2 XAxisDirection(const glm::quat& rotation) noexcept {
    // An unturned widget gets the exact axis, free of rounding.
    if (rotation.x == 0.0F && rotation.y == 0.0F && rotation.z == 0.0F) {
        return glm::vec2{1.0F, 0.0F};
    }
    const glm::vec3 turned = rotation * glm::vec3{1.0F, 0.0F, 0.0F};
    // A tilt shortens the axis as seen from the front, so it is brought back to length 1 and
    // cannot shrink the widget. Turned 90 degrees about y, the axis points straight along z and
    // has no direction left, so the widget counts as unturned.
    const float length = std::hypot(turned.x, turned.y);
    return length > 1e-6F ? glm::vec2{turned.x / length, turned.y / length} : glm::vec2{1.0F, 0.0F};
}

std::array<glm::vec2, 4> CornersOf(const UiAffine& map, const UiRect& rect) noexcept {
    // The corners run round the rectangle from min through bottom right, max and top left, not row
    // by row.
    return {map.ApplyToPoint(rect.min), map.ApplyToPoint({rect.max.x, rect.min.y}),
            map.ApplyToPoint(rect.max), map.ApplyToPoint({rect.min.x, rect.max.y})};
}

}  // namespace

UiAffine RectLayout::ToScreen() const noexcept {
    // The argument of Then is the inner map: a local point goes through toCanvas first and to the
    // screen after that.
    return canvas != nullptr ? canvas->CanvasToScreen().Then(toCanvas) : toCanvas;
}

std::array<glm::vec2, 4> RectLayout::ScreenCorners() const noexcept {
    return ScreenCornersOf(localRect);
}

std::array<glm::vec2, 4> RectLayout::ScreenCornersOf(const UiRect& rect) const noexcept {
    return CornersOf(ToScreen(), rect);
}

UiRect RectLayout::ScreenBounds() const noexcept {
    // For a turned widget this upright box is larger than the widget, so hits are tested with
    // ContainsScreenPoint instead.
    return UiRect::Enclosing(ScreenCorners());
}

UiRect RectLayout::CanvasBounds() const noexcept {
    return UiRect::Enclosing(CornersOf(toCanvas, localRect));
}

std::optional<glm::vec2> RectLayout::ScreenToLocal(glm::vec2 screenPoint) const noexcept {
    const std::optional<UiAffine> inverse = ToScreen().Inverse();
    // A widget scaled to zero on an axis has no inverse; it yields no local point and therefore
    // cannot be hit.
    if (!inverse) {
        return std::nullopt;
    }
    return inverse->ApplyToPoint(screenPoint);
}

bool RectLayout::ContainsScreenPoint(glm::vec2 screenPoint) const noexcept {
    const std::optional<glm::vec2> local = ScreenToLocal(screenPoint);
    return local && localRect.Contains(*local);
}

RectLayout ChildLayout(const RectLayout& parent, const SceneObject& child) {
    // A canvas below another starts afresh from the screen: neither the parent layout nor its own
    // transform plays a part.
    if (const Canvas* canvas = child.GetComponent<Canvas>()) {
        return canvas->RootLayout();
    }
    const RectTransform* rectTransform = child.GetComponent<RectTransform>();
    const RectPlacement placement =
        rectTransform != nullptr ? rectTransform->Placement() : RectPlacement::FillParent();

    const UiRect& parentRect = parent.localRect;
    const glm::vec2 parentSize = parentRect.Size();
    // Anchors are fractions of the parent rectangle, measured from its min, which is usually not
    // zero because local origins sit at the pivot. Anchors 0.25 and 0.75 in a parent from -500 to
    // 500 give -250 and 250, a span of 500; a size delta of -100 leaves a width of 400.
    const glm::vec2 anchorLow = parentRect.min + parentSize * placement.anchorMin;
    const glm::vec2 anchorHigh = parentRect.min + parentSize * placement.anchorMax;
    const glm::vec2 span = anchorHigh - anchorLow;
    // A size delta that shrinks a stretched widget past nothing leaves it empty, not inside out.
    const glm::vec2 size{std::max(0.0F, span.x + placement.sizeDelta.x),
                         std::max(0.0F, span.y + placement.sizeDelta.y)};
    const glm::vec2 pivotInParent = anchorLow + span * placement.pivot + placement.anchoredPosition;

    // Only rotation and scale are taken from the transform; the position comes from the anchors.
    const Transform& transform = child.GetTransform();
    const glm::vec2 direction = XAxisDirection(transform.LocalRotation());
    const glm::vec3& scale = transform.LocalScale();
    // The second axis is the first turned a quarter counter-clockwise, and each is scaled on its
    // own. The pivot is the origin of the child's space, so turning and scaling leave it in place.
    const UiAffine childToParent{direction * scale.x, glm::vec2{-direction.y, direction.x} * scale.y,
                                 pivotInParent};

    // A width of 400 with pivot 0.5 runs from -200 to 200, and with pivot 0 from 0 to 400.
    return RectLayout{parent.toCanvas.Then(childToParent),
                      UiRect{-placement.pivot * size, (glm::vec2{1.0F} - placement.pivot) * size},
                      parent.canvas};
}

RectLayout LayoutOf(const SceneObject& object) {
    if (const Canvas* canvas = object.GetComponent<Canvas>()) {
        return canvas->RootLayout();
    }
    const Transform* parent = object.GetTransform().Parent();
    if (parent == nullptr) {
        return ChildLayout(RectLayout{}, object);
    }
    // The recursion climbs to the nearest canvas or the root and then composes downwards, so each
    // call costs as much as the object is deep.
    return ChildLayout(LayoutOf(parent->Owner()), object);
}

}  // namespace gravetap::engine
