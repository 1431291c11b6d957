// A piece of behaviour attached to a scene object. The scene calls its hooks in a fixed order:
// Awake when created, OnEnable/OnDisable as it becomes active and inactive, Start before its first
// step, LateStart once every pending Start of that frame has run, then — only for components that
// asked for them — Update every frame, FixedUpdate every physics step and LateUpdate after the
// frame's updates; OnApplicationPause, OnApplicationQuit and OnDestroy as they happen.
// A hook that throws is logged by the scene and the game goes on.
#pragma once

#include <cstdint>

namespace gravetap::engine {

class Collider;
class Scene;
class SceneObject;
class Transform;
struct Collision;

class Component {
public:
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    [[nodiscard]] SceneObject& Owner() const noexcept { return *_owner; }
    [[nodiscard]] Transform& GetTransform() const noexcept;
    [[nodiscard]] Scene& GetScene() const noexcept;

    /// The component's own switch; it runs only while it is enabled and its object is active.
    [[nodiscard]] bool IsEnabled() const noexcept { return _isEnabled; }
    void SetEnabled(bool enabled);
    [[nodiscard]] bool IsActiveAndEnabled() const noexcept;

    // ---- hooks --------------------------------------------------------------------------------
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    virtual void LateStart() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnApplicationPause(bool paused) { static_cast<void>(paused); }
    virtual void OnApplicationQuit() {}
    virtual void OnDestroy() {}

    // Physics events of the step, delivered after it on the main thread.
    virtual void OnTriggerEnter(Collider& other) { static_cast<void>(other); }
    virtual void OnTriggerExit(Collider& other) { static_cast<void>(other); }
    virtual void OnCollisionEnter(const Collision& collision) { static_cast<void>(collision); }
    virtual void OnCollisionExit(const Collision& collision) { static_cast<void>(collision); }

protected:
    Component() = default;

    /// Per-step calls are opt-in, so that only the few objects that need them cost anything.
    void ReceiveUpdate(bool enabled);
    void ReceiveFixedUpdate(bool enabled);
    void ReceiveLateUpdate(bool enabled);

private:
    friend class SceneObject;
    friend class Scene;

    enum UpdateFlags : std::uint8_t { FrameUpdate = 1, PhysicsUpdate = 2, LateFrameUpdate = 4 };
    void SetUpdateFlag(UpdateFlags flag, bool enabled);

    SceneObject* _owner = nullptr;
    bool _isEnabled = true;
    bool _isAwake = false;
    bool _hasStarted = false;
    bool _isEnabledCalled = false;  // OnEnable has run without a matching OnDisable
    std::uint8_t _updateFlags = 0;
};

}  // namespace gravetap::engine
