// Hit testing of the widget trees, top-most first.
#include "engine/ui/UiRaycaster.h"

#include <optional>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasStack.h"
#include "engine/ui/UiGraphic.h"
#include "engine/ui/UiTree.h"

namespace gravetap::engine {

namespace {

// One enabled graphic that is a raycast target is enough, even beside others on the same object
// that let touches through.
bool HasRaycastGraphic(const SceneObject& object) {
    for (const auto& component : object.Components()) {
        const auto* graphic = dynamic_cast<const UiGraphic*>(component.get());
        if (graphic != nullptr && graphic->IsEnabled() && graphic->RaycastTarget()) {
            return true;
        }
    }
    return false;
}

// Searches in the reverse of the drawing order, last child first and the object itself last, so
// the first match is the one drawn on top.
SceneObject* HitBranch(SceneObject& object, const RectLayout& layout, glm::vec2 screenPoint) {
    if (!object.ActiveSelf()) {
        return nullptr;
    }
    const CanvasGroup* group = EnabledGroupOf(object);
    // This rules out the whole branch, including descendants with groups of their own.
    if (group != nullptr && !group->BlocksRaycasts()) {
        return nullptr;
    }
    const std::optional<glm::vec2> local = layout.ScreenToLocal(screenPoint);
    const bool inside = local && layout.localRect.Contains(*local);
    // Children may stick out of a parent that does not clip, so a miss on the parent ends the
    // search only when it clips.
    if (!inside && ClipsChildren(object)) {
        return nullptr;
    }
    const auto children = object.GetTransform().Children();
    // The index is tested before it is decremented: three children are visited as 2, 1, 0, and an
    // empty list is skipped without the unsigned index wrapping.
    for (std::size_t i = children.size(); i-- > 0;) {
        SceneObject& child = children[i]->Owner();
        if (child.GetComponent<Canvas>() != nullptr) {
            continue;  // a nested canvas is a tree of its own in the stack
        }
        if (SceneObject* hit = HitBranch(child, ChildLayout(layout, child), screenPoint)) {
            return hit;
        }
    }
    return inside && HasRaycastGraphic(object) ? &object : nullptr;
}

}  // namespace

// A canvas with no hit lets the point fall through to the one below it.
SceneObject* RaycastUi(const CanvasStack& canvases, glm::vec2 screenPoint) {
    const auto bottomToTop = canvases.BottomToTop();
    for (std::size_t i = bottomToTop.size(); i-- > 0;) {
        const Canvas& canvas = *bottomToTop[i];
        if (!canvas.IsActiveAndEnabled()) {
            continue;
        }
        if (SceneObject* hit = HitBranch(canvas.Owner(), canvas.RootLayout(), screenPoint)) {
            return hit;
        }
    }
    return nullptr;
}

}  // namespace gravetap::engine
