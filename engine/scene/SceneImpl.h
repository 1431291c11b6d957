// The scene's internals shared by the scene-object classes: object storage, the order of the roots,
// the per-step lists and the guarded calls of hooks.
#pragma once

#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace gravetap::engine {

struct Scene::Impl {
    /// Components that opted in to one per-step call, in the order they did. Removal leaves a hole
    /// that is closed after the phase, so that iterating never shifts entries and never allocates.
    class UpdateList {
    public:
        void Add(Component& component) { _entries.push_back(&component); }
        void Remove(const Component& component) noexcept;
        /// Calls `hook` on every started, active and enabled entry present when the call began.
        void Run(void (Component::*hook)(), std::string_view hookName);
        /// Drops the entries of destroyed objects; only outside a run.
        void DropDestroyed() noexcept;

    private:
        void Compact() noexcept;

        std::vector<Component*> _entries;
        int _runDepth = 0;
        bool _hasHoles = false;
    };

    /// Creation order, so instance ids increase along it.
    std::vector<std::unique_ptr<SceneObject>> objects;
    /// Scratch for FlushDestroyed, kept to reuse its capacity.
    std::vector<std::unique_ptr<SceneObject>> dying;
    std::vector<Transform*> roots;
    /// Components not yet started, in creation order.
    std::vector<Component*> pendingStarts;
    std::vector<Component*> startedInRun;
    UpdateList updates;
    UpdateList fixedUpdates;
    UpdateList lateUpdates;
    int nextInstanceId = 1;
    std::size_t destroyedCount = 0;
    /// Set when some component became active and enabled, so RunStarts has something to look at.
    bool mayHaveStarts = false;

    void Register(Component& component);
    void SetListed(Component& component, std::uint8_t flag, bool listed);
    /// Brings Awake, OnEnable and OnDisable of one component in line with its object's state.
    void Refresh(Component& component);
    void RefreshTree(SceneObject& object);
    void MarkDestroyed(SceneObject& object);
    void CallOnDestroy(SceneObject& object);
    UpdateList& ListFor(std::uint8_t flag) noexcept;
};

void LogHookFailure(const Component& component, std::string_view hookName, const std::exception* error);

/// Runs one hook; what it throws is logged with the object and the hook, and the caller goes on.
template <typename Call>
void CallHook(const Component& component, std::string_view hookName, Call&& call) {
    try {
        call();
    } catch (const std::exception& error) {
        LogHookFailure(component, hookName, &error);
    } catch (...) {
        LogHookFailure(component, hookName, nullptr);
    }
}

}  // namespace gravetap::engine
