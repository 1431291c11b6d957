// The loading scene's one job: load the game scene in the background behind a progress bar that
// runs halfway, waits for the load, runs on almost to the end and then lets the game take over.
#pragma once

#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scheduling/Routine.h"
#include "engine/scheduling/Scheduler.h"
#include "engine/tween/SequenceHandle.h"

namespace gravetap::engine {
class Image;
class TweenEngine;
}  // namespace gravetap::engine

namespace gravetap::windows {

class ISceneLoader;

class LoadingScreenController final : public engine::Component {
public:
    static constexpr std::string_view GameSceneName = "Main";
    /// Where the bar stands while the game loads, and where it waits for the game to take over.
    static constexpr float LoadingFill = 0.5F;
    static constexpr float LoadedFill = 0.85F;

    /// `progressDuration`: seconds each of the bar's two runs takes.
    LoadingScreenController(engine::Scheduler& scheduler, engine::TweenEngine& tweens, ISceneLoader& loader,
                            engine::Image& progressFill, float progressDuration) noexcept;

    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine LoadGameScene();
    /// Runs the bar to `amount`; returns how long that takes.
    float FillProgressTo(float amount);

    engine::Scheduler& _scheduler;
    engine::TweenEngine& _tweens;
    ISceneLoader& _loader;
    float _progressDuration;
    engine::Image& _progressFill;
    engine::ScheduleHandle _routine;
    engine::SequenceHandle _fill;
};

}  // namespace gravetap::windows
