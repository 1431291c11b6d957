// The scene's phases and the lifecycle of its objects: creation, activity changes, destruction at
// the end of the frame, and the opt-in lists of per-step calls.
#include "engine/scene/Scene.h"

#include <algorithm>
#include <cassert>
#include <string>

#include <fmt/format.h>

#include "engine/logging/Log.h"
#include "engine/scene/SceneImpl.h"

namespace gravetap::engine {

// Runs the life of scene objects by changing state at once and freeing memory later. Creating an
// object or refreshing a component updates the shared lists in Impl, and each phase walks those
// lists by index up to a count taken at its start, so hooks may add entries meanwhile. Destroy
// only marks a tree, calls its closing hooks and detaches it; the memory stays valid until
// FlushDestroyed purges the lists and then frees the objects. FlushDestroyed must therefore run
// outside the update phases. Hooks are called through CallHook, which hands whatever they throw to
// the logging function here.
void LogHookFailure(const Component& component, std::string_view hookName, const std::exception* error) {
    const std::string context = fmt::format("{} of '{}'", hookName, component.Owner().Name());
    // CallHook passes null from its catch-all branch, where there is no std::exception to read a
    // message from.
    if (error != nullptr) {
        Log::Exception(context, *error);
    } else {
        Log::Error("{}: an exception of unknown type", context);
    }
}

// ---- update lists -----------------------------------------------------------------------------

void Scene::Impl::UpdateList::Remove(const Component& component) noexcept {
    const auto found = std::find(_entries.begin(), _entries.end(), &component);
    if (found == _entries.end()) {
        return;
    }
    *found = nullptr;
    // During a run the null stays in place, because closing it would shift later entries under the
    // running index and one would be skipped. Outside a run it is closed at once.
    _hasHoles = true;
    if (_runDepth == 0) {
        Compact();
    }
}

void Scene::Impl::UpdateList::Run(void (Component::*hook)(), std::string_view hookName) {
    // A depth rather than a flag, so a run nested inside a hook does not compact the list while
    // the outer run still indexes it.
    ++_runDepth;
    // Entries added during the run lie beyond `count`; they are first called by the next run.
    const std::size_t count = _entries.size();
    for (std::size_t i = 0; i < count; ++i) {
        // The entry is read afresh by index each time, since a hook that opts a component in can
        // make the vector reallocate.
        Component* component = _entries[i];
        if (component != nullptr && component->_hasStarted && component->IsActiveAndEnabled()) {
            CallHook(*component, hookName, [component, hook] { (component->*hook)(); });
        }
    }
    // Reached even when a hook throws, because CallHook catches it; otherwise the list would never
    // be compacted again.
    --_runDepth;
    if (_runDepth == 0 && _hasHoles) {
        Compact();
    }
}

void Scene::Impl::UpdateList::DropDestroyed() noexcept {
    assert(_runDepth == 0 && "destroyed objects are freed between phases only");
    // Reads each component's owner, so it has to run before the destroyed objects are freed. It
    // removes the nulls too, which is why the hole flag can be cleared.
    std::erase_if(_entries, [](const Component* component) {
        return component == nullptr || component->_owner->_isDestroyed;
    });
    _hasHoles = false;
}

void Scene::Impl::UpdateList::Compact() noexcept {
    std::erase(_entries, nullptr);
    _hasHoles = false;
}

// ---- lifecycle --------------------------------------------------------------------------------

Scene::Impl::UpdateList& Scene::Impl::ListFor(std::uint8_t flag) noexcept {
    switch (flag) {
    case Component::PhysicsUpdate:
        return fixedUpdates;
    case Component::LateFrameUpdate:
        return lateUpdates;
    default:
        return updates;
    }
}

void Scene::Impl::Register(Component& component) {
    pendingStarts.push_back(&component);
    // Picks up flags set before the component was attached. With flags 5 (1 + 4) it joins the
    // frame and late lists but not the physics one.
    for (const std::uint8_t flag : {Component::FrameUpdate, Component::PhysicsUpdate, Component::LateFrameUpdate}) {
        if ((component._updateFlags & flag) != 0) {
            ListFor(flag).Add(component);
        }
    }
}

void Scene::Impl::SetListed(Component& component, std::uint8_t flag, bool listed) {
    UpdateList& list = ListFor(flag);
    if (listed) {
        // Add does not look for duplicates; SetUpdateFlag calls this only when the flag really
        // changes, which keeps a component from being listed twice.
        list.Add(component);
    } else {
        list.Remove(component);
    }
}

void Scene::Impl::Refresh(Component& component) {
    // Awake depends on the object being active, not on the component's own switch, so a disabled
    // component still wakes. It happens once in the component's life.
    if (!component._isAwake && component.Owner().ActiveInHierarchy()) {
        component._isAwake = true;
        CallHook(component, "Awake", [&component] { component.Awake(); });
    }
    // Read again: Awake may have switched the component or its object off. The flag is set before
    // the hook, so a hook that toggles the component again nests correctly.
    const bool shouldRun = component._isAwake && component.IsActiveAndEnabled();
    if (shouldRun && !component._isEnabledCalled) {
        component._isEnabledCalled = true;
        // RunStarts returns early without this, so a component enabled late would stay pending.
        mayHaveStarts = true;
        CallHook(component, "OnEnable", [&component] { component.OnEnable(); });
    } else if (!shouldRun && component._isEnabledCalled) {
        component._isEnabledCalled = false;
        CallHook(component, "OnDisable", [&component] { component.OnDisable(); });
    }
}

// Indices, not iterators: hooks may add components and children while the walk goes on.
void Scene::Impl::RefreshTree(SceneObject& object) {
    // The size is read again on every pass, so components added by a hook are refreshed in the
    // same walk. An object's own components come before its children.
    for (std::size_t i = 0; i < object._components.size(); ++i) {
        Refresh(*object._components[i]);
    }
    const std::vector<Transform*>& children = object._transform._children;
    for (std::size_t i = 0; i < children.size(); ++i) {
        RefreshTree(children[i]->Owner());
    }
}

void Scene::Impl::MarkDestroyed(SceneObject& object) {
    object._isDestroyed = true;
    ++destroyedCount;
    for (Transform* child : object._transform._children) {
        // A child can already be marked while still attached, for example when its OnDisable
        // destroys the parent. Skipping it keeps destroyedCount at one per object.
        if (!child->Owner()._isDestroyed) {
            MarkDestroyed(child->Owner());
        }
    }
}

void Scene::Impl::CallOnDestroy(SceneObject& object) {
    for (std::size_t i = 0; i < object._components.size(); ++i) {
        Component& component = *object._components[i];
        // A component that never woke never ran, so there is nothing for it to undo.
        if (component._isAwake) {
            CallHook(component, "OnDestroy", [&component] { component.OnDestroy(); });
        }
    }
    const std::vector<Transform*>& children = object._transform._children;
    for (std::size_t i = 0; i < children.size(); ++i) {
        CallOnDestroy(children[i]->Owner());
    }
}

// ---- the scene --------------------------------------------------------------------------------

Scene::Scene() : _impl(std::make_unique<Impl>()) {}

Scene::~Scene() {
    // Ends because Destroy detaches the front root each time. Reading the list anew also catches
    // roots that closing hooks create.
    while (!_impl->roots.empty()) {
        Destroy(_impl->roots.front()->Owner());
    }
    // Frees the objects while the scene's lists still exist.
    FlushDestroyed();
}

SceneObject& Scene::CreateObject(std::string name, Transform* parent) {
    auto object = std::make_unique<SceneObject>(*this, _impl->nextInstanceId++, std::move(name));
    SceneObject& created = *object;
    // The vector owns the object, but the object itself stays at its heap address, so `created`
    // remains valid when the vector grows. Appending with rising ids keeps the list sorted for
    // FindByInstanceId.
    _impl->objects.push_back(std::move(object));
    Transform& transform = created._transform;
    // MarkDestroyed has already walked that parent's children, so a child added now would never be
    // marked.
    if (parent != nullptr && parent->Owner()._isDestroyed) {
        Log::Error("'{}' cannot be made under the destroyed '{}'; it is made at the root", created.Name(), parent->Owner().Name());
        parent = nullptr;
    }
    transform._parent = parent;
    transform.Siblings().push_back(&transform);
    return created;
}

void Scene::Destroy(SceneObject& object) {
    if (object._isDestroyed) {
        return;
    }
    // Marking comes before any hook, so a hook that destroys this object or one of its children
    // again returns at once. Detaching comes last, so the hooks still find the object in its place
    // in the tree.
    _impl->MarkDestroyed(object);
    _impl->RefreshTree(object);
    _impl->CallOnDestroy(object);
    object._transform.DetachFromSiblings();
}

SceneObject* Scene::FindByInstanceId(int instanceId) const noexcept {
    const auto& objects = _impl->objects;
    const auto found = std::lower_bound(objects.begin(), objects.end(), instanceId,
                                        [](const auto& object, int id) { return object->_instanceId < id; });
    // lower_bound gives the first id not below the one sought: with ids 1, 2 and 5, asking for 3
    // lands on 5, hence the comparison. Destroyed objects stay in the list until the flush and are
    // hidden here.
    if (found == objects.end() || (*found)->_instanceId != instanceId || (*found)->_isDestroyed) {
        return nullptr;
    }
    return found->get();
}

namespace {

SceneObject* FindInTree(Transform& transform, std::string_view name) noexcept {
    if (transform.Owner().Name() == name) {
        return &transform.Owner();
    }
    for (Transform* child : transform.Children()) {
        if (SceneObject* found = FindInTree(*child, name)) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace

SceneObject* Scene::FindByName(std::string_view name) const noexcept {
    for (Transform* root : _impl->roots) {
        if (SceneObject* found = FindInTree(*root, name)) {
            return found;
        }
    }
    return nullptr;
}

std::vector<SceneObject*> Scene::Roots() const {
    // A copy, so the caller can create or destroy roots while going through it.
    std::vector<SceneObject*> roots;
    roots.reserve(_impl->roots.size());
    for (Transform* root : _impl->roots) {
        roots.push_back(&root->Owner());
    }
    return roots;
}

// Destroyed objects still sit in the list until the flush: 10 stored with 3 marked gives 7.
std::size_t Scene::ObjectCount() const noexcept { return _impl->objects.size() - _impl->destroyedCount; }

// ---- phases -----------------------------------------------------------------------------------

void Scene::RunStarts() {
    Impl& impl = *_impl;
    if (!impl.mayHaveStarts) {
        return;
    }
    // Cleared before the hooks run, so a component enabled by a Start sets it again and the next
    // call looks at it.
    impl.mayHaveStarts = false;
    impl.startedInRun.clear();
    const std::size_t count = impl.pendingStarts.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* component = impl.pendingStarts[i];
        // A component that is switched off stays pending; Refresh raises the flag again when it is
        // enabled.
        if (component == nullptr || component->_hasStarted || !component->IsActiveAndEnabled()) {
            continue;
        }
        // Set before the hook, so a Start that throws counts as done and is not repeated.
        component->_hasStarted = true;
        impl.startedInRun.push_back(component);
        CallHook(*component, "Start", [component] { component->Start(); });
    }
    for (Component* component : impl.startedInRun) {
        // A component switched off since its Start misses LateStart for good, as it is no longer
        // pending.
        if (component->IsActiveAndEnabled()) {
            CallHook(*component, "LateStart", [component] { component->LateStart(); });
        }
    }
    impl.startedInRun.clear();
    std::erase_if(impl.pendingStarts, [](const Component* component) { return component->_hasStarted; });
}

void Scene::RunFixedUpdate() { _impl->fixedUpdates.Run(&Component::FixedUpdate, "FixedUpdate"); }

void Scene::RunUpdate() { _impl->updates.Run(&Component::Update, "Update"); }

void Scene::RunLateUpdate() { _impl->lateUpdates.Run(&Component::LateUpdate, "LateUpdate"); }

void Scene::FlushDestroyed() {
    Impl& impl = *_impl;
    if (impl.destroyedCount == 0) {
        return;
    }
    // The lists are purged first because their tests read the owner, which must still be alive.
    std::erase_if(impl.pendingStarts, [](const Component* component) { return component->_owner->_isDestroyed; });
    impl.updates.DropDestroyed();
    impl.fixedUpdates.DropDestroyed();
    impl.lateUpdates.DropDestroyed();
    // Moved out first, so that the objects are whole while their destructors run.
    for (auto& object : impl.objects) {
        if (object->_isDestroyed) {
            impl.dying.push_back(std::move(object));
        }
    }
    // Closes the gaps left by the moves and keeps the order, so lookups made from a destructor
    // meet no null entry.
    std::erase(impl.objects, nullptr);
    // Reset together with the list, so ObjectCount is right during the destructors and an object
    // destroyed by one of them is counted for the next flush.
    impl.destroyedCount = 0;
    // In creation order, on every standard library: a window goes before the buttons it listens to.
    for (auto& object : impl.dying) {
        object.reset();
    }
    impl.dying.clear();
}

namespace {

// Every active and enabled component, objects in creation order; later additions wait for the next event.
template <typename Call>
void ForEachRunningComponent(const std::vector<std::unique_ptr<SceneObject>>& objects, Call&& call) {
    // Indices stay valid because Destroy only marks objects, while new ones are appended past this
    // count.
    const std::size_t objectCount = objects.size();
    for (std::size_t i = 0; i < objectCount; ++i) {
        const auto& components = objects[i]->Components();
        const std::size_t componentCount = components.size();
        for (std::size_t j = 0; j < componentCount; ++j) {
            Component& component = *components[j];
            // Tested just before each call, so a component switched off by an earlier hook in the
            // same event is passed over.
            if (component.IsActiveAndEnabled()) {
                call(component);
            }
        }
    }
}

}  // namespace

void Scene::ApplicationPause(bool paused) {
    ForEachRunningComponent(_impl->objects, [paused](Component& component) {
        CallHook(component, "OnApplicationPause", [&component, paused] { component.OnApplicationPause(paused); });
    });
}

void Scene::ApplicationQuit() {
    ForEachRunningComponent(_impl->objects, [](Component& component) {
        CallHook(component, "OnApplicationQuit", [&component] { component.OnApplicationQuit(); });
    });
}

}  // namespace gravetap::engine
