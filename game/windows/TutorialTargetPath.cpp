// Depth first in sibling order; inactive branches are not entered at all.
#include "game/windows/TutorialTargetPath.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Selectable.h"

namespace gravetap::windows {

bool TutorialTargetPath::IsTouchable(const engine::SceneObject& object) {
    if (!object.ActiveInHierarchy()) {
        return false;
    }
    // An object without a Selectable passes, so a plain widget can be a target too.
    const auto* control = object.GetComponent<engine::Selectable>();
    return control == nullptr || control->IsInteractable();
}

engine::SceneObject* TutorialTargetPath::Find(const engine::Transform& root, std::string_view path) {
    if (path.empty()) {
        return nullptr;
    }
    // Each call takes one step off the path: "Panel/BuyButton" gives the name "Panel" and the rest
    // "BuyButton". Without a slash the name is the whole path and the rest is empty, which marks
    // the last step.
    const std::size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    const std::string_view rest =
        slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    for (const engine::Transform* child : root.Children()) {
        engine::SceneObject& object = child->Owner();
        // Only the child's own flag is tested on the way down; an inactive root or ancestor is
        // caught by IsTouchable at the last step.
        if (!object.ActiveSelf() || (name != "*" && object.Name() != name)) {
            continue;
        }
        if (rest.empty()) {
            if (IsTouchable(object)) {
                return &object;
            }
        } else if (engine::SceneObject* found = Find(*child, rest)) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace gravetap::windows
