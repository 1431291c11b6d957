// The tank: fights while the Tank boost runs, always with an area attack at its target, and shows the
// boost's countdown above itself, refreshed each second; at the boost's end the countdown fades and
// the hatch shuts (TankHatchReturn).
#pragma once

#include <nlohmann/json_fwd.hpp>

#include "engine/scheduling/Scheduler.h"
#include "engine/signals/Connection.h"
#include "game/combat/CharController.h"
#include "game/combat/TankModel.h"
#include "game/shared/TimerType.h"

namespace gravetap::shared {
class Signals;
}

namespace gravetap::combat {

class ITimerCountdown;
class ITimerState;
class TankView;

class TankController final : public CharController {
public:
    static constexpr double TimerRefreshSeconds = 1.0;

    /// What the countdown needs; the timers may be null (no boosts: the countdown never shows).
    struct TankServices {
        TankModel::Factory& tankFactory;
        engine::Scheduler& scheduler;
        shared::Signals& signals;
        ITimerState* timerManager = nullptr;
        ITimerCountdown* countdown = nullptr;  ///< null: the label reads 00:00:00
    };

    /// `parts.view` must be `tankView`.
    TankController(const Services& services, const Parts& parts, TankView& tankView, const TankServices& tank);
    ~TankController() override;

    /// Area attack at the target: no shot sound, no ricochet; none without a target.
    void FinishAttack() override;
    /// The model's entry, then whether the boost still runs: its countdown resumes, or asking ends it.
    void Deserialize(const nlohmann::json& saved) override;

    void OnTimerStarted(shared::TimerType timerType);
    void OnTimerEnded(shared::TimerType timerType);
    /// Stops the one-second refresh of the countdown.
    void KillTimer();

    void OnEnable() override;
    void OnDisable() override;

private:
    void RefreshTimer();
    void WriteTimeLeft();

    TankView& _tankView;
    TankServices _tank;
    engine::ScheduleHandle _timerTask{};
    engine::Connection _onTimerStartedSignal;
    engine::Connection _onTimerEndedSignal;
};

}  // namespace gravetap::combat
