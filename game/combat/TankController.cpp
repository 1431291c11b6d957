// The end of the boost is noticed by asking the timers whether it still runs: the refresh asks each
// second, the load asks once, and the answer raises TimerEndedSignal for the tank and the roster.
#include "game/combat/TankController.h"

#include <memory>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/scene/Transform.h"
#include "game/combat/AOEShot.h"
#include "game/combat/ITimerCountdown.h"
#include "game/combat/ITimerState.h"
#include "game/combat/TankView.h"
#include "game/shared/Helper.h"
#include "game/shared/Signals.h"
#include "game/zombies/ZombieController.h"

namespace gravetap::combat {

// Turns the tank's finished attack into a pooled area strike, and shows the countdown of its boost
// on the view. The countdown starts from the timer signal or from Deserialize, both through
// OnTimerStarted, which sets up one repeating refresh task; OnTimerEnded cancels it and plays the
// hatch's return. _timerTask is the state these steps share, and it must be cancelled before the
// controller goes, because the task calls back into it.
TankController::TankController(const Services& services, const Parts& parts, TankView& tankView,
                               const TankServices& tank)
    : CharController(shared::Character::Tank, services.WithModelFactory(tank.tankFactory), parts),
      _tankView(tankView),
      _tank(tank) {}

// The scheduler is still used here, so it must outlive the controller.
TankController::~TankController() { KillTimer(); }

void TankController::OnEnable() {
    _onTimerStartedSignal =
        _tank.signals.Get<shared::TimerStartedSignal>().Connect<&TankController::OnTimerStarted>(*this);
    _onTimerEndedSignal = _tank.signals.Get<shared::TimerEndedSignal>().Connect<&TankController::OnTimerEnded>(*this);
}

// Drops the signals only; a running refresh task goes on until KillTimer.
void TankController::OnDisable() {
    _onTimerStartedSignal.Disconnect();
    _onTimerEndedSignal.Disconnect();
}

// ---- the shot -----------------------------------------------------------------------------------

void TankController::FinishAttack() {
    // Both are read when the attack finishes, so the strike goes to where the target stands now,
    // and either may be missing by then.
    const config::WeaponData* weapon = Model().Weapon();
    zombies::ZombieController* target = GetTarget();
    if (weapon == nullptr || target == nullptr) {
        return;  // the shot is lost
    }
    const Services& services = GetServices();
    shared::DamageInfo::Handle hit = services.damageFactory.Create({.character = shared::Character::Tank,
                                                                    .weaponIndex = Model().WeaponIndex(),
                                                                    .charPosition = GetTransform().Position(),
                                                                    .damage = Model().Damage(),
                                                                    .damageType = weapon->damageType,
                                                                    .targetPosition = target->GetPosition(),
                                                                    .tags = weapon->tags,
                                                                    .physics = weapon->physicsType,
                                                                    .dot = nullptr,
                                                                    .hitFX = weapon->hitFx,
                                                                    .dieFX = weapon->dieFx});
    // The pool reads the hit to choose the strike, so this must come before the move on the next
    // line empties the handle. A damage type that no pool serves makes the call throw
    // std::invalid_argument.
    AOEShot& strike = services.projectiles.GetCharacterAOE(*hit);
    strike.Fire(shared::DamageInfo::Share(std::move(hit)));
}

// ---- the boost's countdown ----------------------------------------------------------------------

void TankController::Deserialize(const nlohmann::json& saved) {
    // The base state is restored first. A boost still running then takes the same path as a fresh
    // start, so the hatch, text and refresh are set up alike.
    CharController::Deserialize(saved);
    // A boost that ran out while the game was closed ends here, unhiring the tank forces.
    if (_tank.timerManager != nullptr && _tank.timerManager->IsTimerActive(shared::TimerType::Tank)) {
        OnTimerStarted(shared::TimerType::Tank);
    }
}

void TankController::OnTimerStarted(shared::TimerType timerType) {
    if (timerType != shared::TimerType::Tank) {
        return;
    }
    _tankView.ShowHatch(false);
    // _timerTask remembers a single task. A second start, such as a signal after a load, would
    // otherwise leave the earlier repeat running with no handle to cancel it.
    KillTimer();
    _tankView.ShowTimer(true);
    // Written at once, so the timer just shown doesn't depend on the first refresh for its text.
    WriteTimeLeft();
    _timerTask = _tank.scheduler.Repeat(TimerRefreshSeconds, [this] { RefreshTimer(); });
}

void TankController::RefreshTimer() {
    // More than a query: asking is what lets an expired boost be noticed, so this call must stay
    // even if the text needs no update. Once the answer is false, nothing is written.
    if (_tank.timerManager != nullptr && _tank.timerManager->IsTimerActive(shared::TimerType::Tank)) {
        WriteTimeLeft();
    }
}

void TankController::WriteTimeLeft() {
    // Without a countdown service the text shows a zero span.
    const engine::TimeSpan left =
        _tank.countdown != nullptr ? _tank.countdown->GetTimeToEnd(shared::TimerType::Tank) : engine::TimeSpan::Zero();
    _tankView.SetTimerText(shared::Helper::TimeSpanToHHMMSS(left));
}

void TankController::OnTimerEnded(shared::TimerType timerType) {
    if (timerType != shared::TimerType::Tank) {
        return;
    }
    // Cancelled before the timer is hidden, so no further refresh is due. The queue is then
    // emptied so that no animation waiting in it follows the hatch's return.
    KillTimer();
    _tankView.ShowTimer(false);
    AnimationQueue().Clear();
    _tankView.PlayAnimation(zombies::CharacterAnimation::TankHatchReturn);
}

// A default handle means no task. Resetting to it after the cancel lets the start, the end and the
// destructor each call this without checking first.
void TankController::KillTimer() {
    if (_timerTask != engine::ScheduleHandle{}) {
        _tank.scheduler.Cancel(_timerTask);
        _timerTask = {};
    }
}

}  // namespace gravetap::combat
