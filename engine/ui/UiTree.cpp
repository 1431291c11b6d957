// Walks from a widget up to its canvas.
#include "engine/ui/UiTree.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollList.h"

namespace gravetap::engine {

namespace {

// Calls `visit` for the object and each parent up to and including its canvas object; stops early
// when `visit` returns false.
template <typename Visit>
void WalkUpToCanvas(const SceneObject& object, Visit&& visit) noexcept {
    const SceneObject* current = &object;
    while (current != nullptr) {
        // The visit comes before the canvas test, so the canvas object's own components are seen
        // as well. With no canvas above, the walk ends at the root, whose transform has no parent.
        if (!visit(*current) || current->GetComponent<Canvas>() != nullptr) {
            return;
        }
        const Transform* parent = current->GetTransform().Parent();
        current = parent != nullptr ? &parent->Owner() : nullptr;
    }
}

}  // namespace

const CanvasGroup* EnabledGroupOf(const SceneObject& object) noexcept {
    const CanvasGroup* group = object.GetComponent<CanvasGroup>();
    // A disabled group is reported as null, so callers treat it like no group at all.
    return group != nullptr && group->IsEnabled() ? group : nullptr;
}

const Canvas* CanvasOf(const SceneObject& object) noexcept {
    const Canvas* found = nullptr;
    WalkUpToCanvas(object, [&found](const SceneObject& current) {
        // Each step overwrites the last result. The walk ends at the first canvas or at a root
        // without one, so the final value is that canvas or null.
        found = current.GetComponent<Canvas>();
        return true;
    });
    return found;
}

float EffectiveAlpha(const SceneObject& object) noexcept {
    float alpha = 1.0F;
    WalkUpToCanvas(object, [&alpha](const SceneObject& current) {
        if (const CanvasGroup* group = EnabledGroupOf(current)) {
            // Nested groups multiply: 0.5 under 0.5 gives 0.25. Objects without an enabled group
            // leave the product alone.
            alpha *= group->Alpha();
        }
        return true;
    });
    return alpha;
}

bool GroupsAllowInteraction(const SceneObject& object) noexcept {
    bool allowed = true;
    WalkUpToCanvas(object, [&allowed](const SceneObject& current) {
        const CanvasGroup* group = EnabledGroupOf(current);
        allowed = group == nullptr || group->Interactable();
        // Returning false ends the walk at the first blocking group; otherwise an interactable
        // group higher up would overwrite the refusal.
        return allowed;
    });
    return allowed;
}

bool IsVisibleInUi(const SceneObject& object) noexcept {
    // The canvas test is needed on its own, because EffectiveAlpha also gives 1 for an object
    // without groups that is under no canvas.
    return object.ActiveInHierarchy() && CanvasOf(object) != nullptr && EffectiveAlpha(object) > 0.0F;
}

bool ClipsChildren(const SceneObject& object) noexcept {
    const RectMask* mask = object.GetComponent<RectMask>();
    const ScrollList* list = object.GetComponent<ScrollList>();
    return (mask != nullptr && mask->IsEnabled()) || (list != nullptr && list->IsEnabled());
}

}  // namespace gravetap::engine
