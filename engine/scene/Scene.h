// Owns every scene object and drives their lifecycle: the loop calls its phases in order each
// physics step and frame. Objects are destroyed at the end of the frame, never during a hook.
//
// Phase rules: a component disabled or destroyed during a phase is not called later in it; one added
// or opted in during a phase is first called by the next one; no component gets Update, FixedUpdate
// or LateUpdate before its Start. Tearing the scene down destroys every object as Destroy does
// (OnDisable, OnDestroy), so whatever their components use must outlive the scene.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace gravetap::engine {

class Scene {
public:
    Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    /// A new active object at the root, or as the last child of `parent`.
    SceneObject& CreateObject(std::string name, Transform* parent = nullptr);
    /// Disables it (and its children) now and frees it at the end of the frame.
    void Destroy(SceneObject& object);

    [[nodiscard]] SceneObject* FindByInstanceId(int instanceId) const noexcept;
    /// The first object with this name, searched from the roots, depth first.
    [[nodiscard]] SceneObject* FindByName(std::string_view name) const noexcept;
    [[nodiscard]] std::vector<SceneObject*> Roots() const;
    [[nodiscard]] std::size_t ObjectCount() const noexcept;

    // ---- phases, in the order the loop calls them ---------------------------------------------
    /// Start for every component that has not started yet, then their LateStart.
    void RunStarts();
    void RunFixedUpdate();
    void RunUpdate();
    void RunLateUpdate();
    /// Frees the objects destroyed during the frame.
    void FlushDestroyed();
    void ApplicationPause(bool paused);
    void ApplicationQuit();

private:
    friend class SceneObject;
    friend class Component;
    friend class Transform;

    struct Impl;
    std::unique_ptr<Impl> _impl;
};

}  // namespace gravetap::engine
