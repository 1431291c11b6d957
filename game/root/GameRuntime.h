// The engine pieces the running game stands on: the scene and its loop with the physics world,
// the scheduler and the tweens, the meshes, particles and canvases that are drawn, the pointer input and its
// routing into the interface. The composition root builds it before any service.
#pragma once

#include <memory>

#include "engine/input/Input.h"
#include "engine/loop/GameLoop.h"
#include "engine/loop/ILoopSystem.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/MeshRegistry.h"
#include "engine/render/ParticleRegistry.h"
#include "engine/scene/Scene.h"
#include "engine/scheduling/Scheduler.h"
#include "engine/signals/Connection.h"
#include "engine/threading/MainThreadDispatcher.h"
#include "engine/tween/TweenEngine.h"
#include "engine/ui/CanvasStack.h"
#include "engine/ui/UiEventSystem.h"

namespace gravetap::root {

class GameRuntime {
public:
    /// Per physics step: the scene's hooks, then the physics world. Per frame: the scheduler, the
    /// tweens, then the scene's updates.
    GameRuntime();
    GameRuntime(const GameRuntime&) = delete;
    GameRuntime& operator=(const GameRuntime&) = delete;
    /// The scene goes first, while everything its objects use still stands.
    ~GameRuntime();

    /// One frame of `seconds`: the input's frame around the loop's starts, physics steps and updates.
    void RunFrame(double seconds);
    /// Destroys every scene object now (OnDisable, OnDestroy). For the composition root's teardown,
    /// so that objects still find the services they talk to; nothing may run a frame afterwards.
    void DestroyScene() noexcept;

    [[nodiscard]] engine::Scene& GetScene() noexcept { return *_scene; }
    [[nodiscard]] const engine::Scene& GetScene() const noexcept { return *_scene; }
    [[nodiscard]] engine::GameLoop& Loop() noexcept { return _loop; }
    [[nodiscard]] const engine::GameTime& Time() const noexcept { return _loop.Time(); }
    [[nodiscard]] engine::Scheduler& GetScheduler() noexcept { return _scheduler; }
    [[nodiscard]] engine::TweenEngine& Tweens() noexcept { return _tweens; }
    [[nodiscard]] engine::PhysicsWorld& Physics() noexcept { return _physics; }
    [[nodiscard]] engine::MeshRegistry& Meshes() noexcept { return _meshes; }
    [[nodiscard]] const engine::MeshRegistry& Meshes() const noexcept { return _meshes; }
    [[nodiscard]] engine::ParticleRegistry& Particles() noexcept { return _particles; }
    [[nodiscard]] const engine::ParticleRegistry& Particles() const noexcept { return _particles; }
    [[nodiscard]] engine::CanvasStack& Canvases() noexcept { return _canvases; }
    [[nodiscard]] const engine::CanvasStack& Canvases() const noexcept { return _canvases; }
    [[nodiscard]] engine::UiEventSystem& UiEvents() noexcept { return _uiEvents; }
    [[nodiscard]] const engine::UiEventSystem& UiEvents() const noexcept { return _uiEvents; }
    [[nodiscard]] engine::Input& GetInput() noexcept { return _input; }
    /// Where other threads (the ad network's) hand their callbacks; drained each frame after the scheduler.
    [[nodiscard]] engine::MainThreadDispatcher& MainThread() noexcept { return _mainThread; }

private:
    class MainThreadDrain final : public engine::IFrameSystem {
    public:
        explicit MainThreadDrain(engine::MainThreadDispatcher& dispatcher) noexcept : _dispatcher(dispatcher) {}
        void FrameStep(const engine::GameTime& /*time*/) override { _dispatcher.Drain(); }

    private:
        engine::MainThreadDispatcher& _dispatcher;
    };

    engine::MeshRegistry _meshes;
    engine::ParticleRegistry _particles;
    engine::CanvasStack _canvases;
    engine::UiEventSystem _uiEvents{_canvases};
    engine::Input _input;
    engine::Connection _pointerToUi;
    engine::TweenEngine _tweens;
    engine::PhysicsWorld _physics;
    std::unique_ptr<engine::Scene> _scene = std::make_unique<engine::Scene>();
    engine::GameLoop _loop{*_scene};
    engine::Scheduler _scheduler{_loop.Time()};
    engine::MainThreadDispatcher _mainThread;
    MainThreadDrain _mainThreadDrain{_mainThread};
};

}  // namespace gravetap::root
