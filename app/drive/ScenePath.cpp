// Paths are built from the object up and resolved from the roots down.
#include "app/drive/ScenePath.h"

#include <vector>

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace gravetap::app {

// Translates between a scene object and its path of names. PathOf climbs the parents and joins the
// names in reverse, while FindByPath takes one name at a time from the front, first among the
// scene's roots and then among the children of the last match. A path leads back to its object
// only if no earlier sibling shares a name on the way and no name contains a slash.
std::string PathOf(const engine::SceneObject& object) {
    std::vector<const engine::SceneObject*> chain;
    for (const engine::Transform* at = &object.GetTransform(); at != nullptr; at = at->Parent()) {
        chain.push_back(&at->Owner());
    }
    std::string path;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (!path.empty()) {
            path += '/';
        }
        path += (*it)->Name();
    }
    return path;
}

engine::SceneObject* FindByPath(const engine::Scene& scene, std::string_view path) {
    engine::SceneObject* current = nullptr;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        // "A/B" gives "A" and leaves "B"; the last name leaves nothing, which ends the loop. So
        // "A/" finds A too, while "/A" first looks for a root with an empty name.
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        engine::SceneObject* next = nullptr;
        if (current == nullptr) {
            for (engine::SceneObject* root : scene.Roots()) {
                if (root->Name() == name) {
                    next = root;
                    break;
                }
            }
        } else {
            for (const engine::Transform* child : current->GetTransform().Children()) {
                if (child->Owner().Name() == name) {
                    next = &child->Owner();
                    break;
                }
            }
        }
        if (next == nullptr) {
            return nullptr;
        }
        current = next;
    }
    return current;
}

}  // namespace gravetap::app
