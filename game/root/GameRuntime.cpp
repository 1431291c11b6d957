// The loop's systems are added once, in the order they must run.
#include "game/root/GameRuntime.h"

namespace gravetap::root {

GameRuntime::GameRuntime() {
    _pointerToUi = _input.PointerEvents().Connect<&engine::UiEventSystem::HandlePointerEvent>(_uiEvents);
    _loop.AddFixedStepSystem(_physics);
    _loop.AddFrameSystem(_scheduler);
    _loop.AddFrameSystem(_mainThreadDrain);
    _loop.AddFrameSystem(_tweens);
}

GameRuntime::~GameRuntime() {
    DestroyScene();
}

void GameRuntime::RunFrame(double seconds) {
    _input.BeginFrame();
    _loop.RunFrame(seconds);
    _input.EndFrame();
}

void GameRuntime::DestroyScene() noexcept {
    _scene.reset();
}

}  // namespace gravetap::root
