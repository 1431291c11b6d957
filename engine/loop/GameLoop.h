// Turns elapsed real (or simulated) time into physics steps of 0.02 s and one frame update.
// Per frame: starts, then as many physics steps as the accumulated time holds (scene FixedUpdate,
// then each fixed-step system in order), then the frame systems in order, Update, LateUpdate, and
// the end-of-frame destruction. Headless runners pass simulated frame lengths, so a run is
// deterministic. How `time` advances is written beside GameTime; a stalled frame runs at most
// MaxFixedStepsPerFrame steps and the rest of its time is dropped, not owed.
#pragma once

#include <vector>

#include "engine/loop/GameTime.h"
#include "engine/loop/ILoopSystem.h"
#include "engine/scene/Scene.h"

namespace gravetap::engine {

class GameLoop {
public:
    /// Physics steps one frame may run at most, so that a long stall cannot freeze the game.
    static constexpr int MaxFixedStepsPerFrame = 8;

    explicit GameLoop(Scene& scene) noexcept : _scene(scene) {}

    void AddFixedStepSystem(IFixedStepSystem& system) { _fixedStepSystems.push_back(&system); }
    /// Frame systems run before the scene's Update, in the order they were added.
    void AddFrameSystem(IFrameSystem& system) { _frameSystems.push_back(&system); }

    /// Runs one frame that lasted `unscaledSeconds` (negative lengths count as 0).
    void RunFrame(double unscaledSeconds);
    [[nodiscard]] const GameTime& Time() const noexcept { return _time; }
    void SetTimeScale(float scale) noexcept { _time.timeScale = scale; }

    void Pause(bool paused) { _scene.ApplicationPause(paused); }
    void Quit() { _scene.ApplicationQuit(); }

private:
    Scene& _scene;
    GameTime _time;
    double _accumulator = 0.0;
    std::vector<IFixedStepSystem*> _fixedStepSystems;
    std::vector<IFrameSystem*> _frameSystems;
};

}  // namespace gravetap::engine
