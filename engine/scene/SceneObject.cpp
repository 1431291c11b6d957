// A scene object's own state: layer, activity and its components; the scene runs their hooks.
#include "engine/scene/SceneObject.h"

#include "engine/logging/Log.h"
#include "engine/scene/SceneImpl.h"

namespace gravetap::engine {

namespace {

// Keeps the object's flags consistent and passes changes on to the scene, which decides what hooks
// to raise. SetActive and Attach store their new state first and then call the scene's refresh, so
// that refresh sees the final values.
constexpr int LayerCount = 32;

}  // namespace

SceneObject::SceneObject(Scene& scene, int instanceId, std::string name)
    : _scene(scene), _instanceId(instanceId), _name(std::move(name)) {}

SceneObject::~SceneObject() = default;

void SceneObject::SetLayer(int layer) {
    if (layer < 0 || layer >= LayerCount) {
        Log::Error("layer {} of '{}' is outside 0..{}; it stays {}", layer, _name, LayerCount - 1, _layer);
        return;
    }
    _layer = layer;
}

bool SceneObject::ActiveInHierarchy() const noexcept {
    // A destroyed object counts as inactive whatever its own flag or its parents' flags say.
    if (_isDestroyed) {
        return false;
    }
    for (const Transform* step = &_transform; step != nullptr; step = step->Parent()) {
        if (!step->Owner()._activeSelf) {
            return false;
        }
    }
    return true;
}

void SceneObject::SetActive(bool active) {
    if (_activeSelf == active) {
        return;
    }
    _activeSelf = active;
    RefreshActivity();
}

// Owner and list entry are set before Register and Refresh, so a hook raised by Refresh can
// already find the component through GetComponent.
void SceneObject::Attach(std::unique_ptr<Component> component) {
    Component& attached = *component;
    attached._owner = this;
    _components.push_back(std::move(component));
    Scene::Impl& scene = *_scene._impl;
    scene.Register(attached);
    scene.Refresh(attached);
}

void SceneObject::RefreshActivity() { _scene._impl->RefreshTree(*this); }

}  // namespace gravetap::engine
