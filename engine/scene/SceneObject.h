// An object of the scene: a name, an instance id, a tag, a physics layer, an active flag, a
// transform in the hierarchy and the components that give it behaviour. The scene owns it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace gravetap::engine {

class Scene;

class SceneObject {
public:
    SceneObject(Scene& scene, int instanceId, std::string name);
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;
    ~SceneObject();

    [[nodiscard]] Scene& GetScene() const noexcept { return _scene; }
    /// Unique among all objects the scene ever made.
    [[nodiscard]] int GetInstanceID() const noexcept { return _instanceId; }
    [[nodiscard]] const std::string& Name() const noexcept { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    [[nodiscard]] Transform& GetTransform() noexcept { return _transform; }
    [[nodiscard]] const Transform& GetTransform() const noexcept { return _transform; }

    [[nodiscard]] const std::string& Tag() const noexcept { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    [[nodiscard]] bool CompareTag(std::string_view tag) const noexcept { return _tag == tag; }
    /// Physics layer, 0..31.
    [[nodiscard]] int Layer() const noexcept { return _layer; }
    void SetLayer(int layer);

    /// The object's own flag.
    [[nodiscard]] bool ActiveSelf() const noexcept { return _activeSelf; }
    /// Active itself and under active parents: only then do its components run.
    [[nodiscard]] bool ActiveInHierarchy() const noexcept;
    /// Raises OnEnable or OnDisable on the components of this object and its children whose
    /// activity in the hierarchy changes.
    void SetActive(bool active);

    /// Adds a component; it is awake at once if the object is active (and enabled when so).
    template <typename T, typename... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component));
        return added;
    }
    /// The first component of type T (or derived from it), or null.
    template <typename T>
    [[nodiscard]] T* GetComponent() const noexcept {
        for (const auto& component : _components) {
            if (auto* match = dynamic_cast<T*>(component.get())) {
                return match;
            }
        }
        return nullptr;
    }
    /// This object's, else the first found in its children, depth first.
    template <typename T>
    [[nodiscard]] T* GetComponentInChildren() const noexcept {
        if (T* own = GetComponent<T>()) {
            return own;
        }
        for (Transform* child : _transform.Children()) {
            if (T* found = child->Owner().GetComponentInChildren<T>()) {
                return found;
            }
        }
        return nullptr;
    }
    [[nodiscard]] const std::vector<std::unique_ptr<Component>>& Components() const noexcept { return _components; }

private:
    friend class Scene;
    friend class Transform;

    void Attach(std::unique_ptr<Component> component);
    /// After the object or a parent changed activity: enables or disables components to match.
    void RefreshActivity();

    Scene& _scene;
    int _instanceId;
    std::string _name;
    std::string _tag = "Untagged";
    int _layer = 0;
    bool _activeSelf = true;
    bool _isDestroyed = false;
    Transform _transform{*this};
    std::vector<std::unique_ptr<Component>> _components;
};

}  // namespace gravetap::engine
