// The bar does not follow the load's own progress: it runs at its own pace and only waits, frame by
// frame, when the load is slower than the first run.
#include "game/windows/LoadingScreenController.h"

#include "engine/logging/Log.h"
#include "engine/scene/SceneLoadOperation.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenEngine.h"
#include "engine/ui/Image.h"
#include "game/windows/ISceneLoader.h"

namespace gravetap::windows {

// Only stores its arguments; the load and the bar begin with Start.
LoadingScreenController::LoadingScreenController(engine::Scheduler& scheduler, engine::TweenEngine& tweens,
                                                 ISceneLoader& loader, engine::Image& progressFill,
                                                 float progressDuration) noexcept
    : _scheduler(scheduler),
      _tweens(tweens),
      _loader(loader),
      _progressDuration(progressDuration),
      _progressFill(progressFill) {}

// Cancelling the former routine first keeps a repeated Start from leaving two routines driving the
// same bar.
void LoadingScreenController::Start() {
    _scheduler.Cancel(_routine);
    _routine = _scheduler.StartRoutine(LoadGameScene());
}

// The routine and the tween both work on the progress image and this component, so neither may run
// on after it is destroyed.
void LoadingScreenController::OnDestroy() {
    _scheduler.Cancel(_routine);
    _fill.Kill();
}

engine::Routine LoadingScreenController::LoadGameScene() {
    engine::SceneLoadOperation& operation = _loader.LoadSceneAsync(GameSceneName);
    // Holds the loaded scene back until the bar's second run is over. With runs of 1 s and a load
    // that takes 3 s, the bar reaches 0.5 at 1 s, waits until 3 s, reaches 0.85 at 4 s and then
    // lets the scene in. An instant load still takes the two runs, 2 s.
    operation.AllowSceneActivation(false);

    co_await engine::WaitSeconds{FillProgressTo(LoadingFill)};
    // Progress is read again after each frame; a load already done by the end of the first run
    // skips the loop.
    for (float progress = operation.Progress(); progress < engine::SceneLoadOperation::LoadedProgress;
         progress = operation.Progress()) {
        engine::Log::Info("{}", progress);
        co_await engine::NextFrame{};
    }
    co_await engine::WaitSeconds{FillProgressTo(LoadedFill)};
    operation.AllowSceneActivation(true);
}

float LoadingScreenController::FillProgressTo(float amount) {
    // Stops the former run, so two tweens never pull the fill towards different amounts.
    _fill.Kill();
    engine::Sequence& sequence = _tweens.CreateSequence();
    sequence.Append(engine::Tween::Fill(_progressFill, amount, _progressDuration));
    const float seconds = sequence.Duration();
    _fill = sequence.Play();
    return seconds;
}

}  // namespace gravetap::windows
