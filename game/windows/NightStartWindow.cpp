/*
 * Runs the offer from display to dismissal: the show hooks write the medal forecast and pick the
 * free or the video button from the night lock and the tutorial state, and a repeating task
 * repaints the countdown until the lock ends. Both start buttons and the finished-ad signal lead
 * to OnNightStarted, which closes the window only if a night is active. Inject has to come before
 * the window is enabled and shown, since without services these hooks do nothing useful. The task
 * captures this, so hiding, disabling and destruction all cancel it.
 */
#include "game/windows/NightStartWindow.h"

#include "engine/localisation/Localisation.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextLabel.h"
#include "game/boosts/NightManager.h"
#include "game/boosts/TimersManager.h"
#include "game/progression/NightCycle.h"
#include "game/services/RewardedBoosts.h"
#include "game/shared/Helper.h"
#include "game/shared/Signals.h"
#include "game/ui/WindowsManager.h"
#include "game/windows/NightEndWindow.h"
#include "game/windows/WindowFrame.h"
#include "game/windows/WindowServices.h"

namespace gravetap::windows {

namespace {
using WindowWidgets::Span;
}

NightStartWindow& NightStartWindow::Build(engine::Scene& scene, engine::Transform& windowsParent,
                                          engine::Scheduler& scheduler,
                                          const engine::Localisation& localisation) {
    return WindowFrame::BuildWindow<NightStartWindow>(
        scene, windowsParent, {.name = "NightStartWindow", .panelSize = {900.0F, 800.0F}}, scheduler,
        localisation);
}

NightStartWindow::NightStartWindow(const WindowFrame& frame, engine::Scene& scene,
                                   engine::Scheduler& scheduler, const engine::Localisation& localisation)
    : WindowBase(frame.parts),
      _scheduler(scheduler),
      _localisation(localisation),
      _descriptionText(WindowWidgets::AddText(scene, "DescriptionText", frame.panel,
                                              Span({0.05F, 0.5F}, {0.95F, 0.85F}), 48.0F)),
      _timerText(WindowWidgets::AddText(scene, "TimerText", frame.panel, Span({0.05F, 0.32F}, {0.95F, 0.46F}),
                                        44.0F)),
      _startWithAdButton(WindowWidgets::AddButton(scene, "StartWithAdButton", frame.panel,
                                                  Span({0.2F, 0.08F}, {0.8F, 0.26F}), "Watch a video",
                                                  48.0F)),
      _startWithoutAdButton(WindowWidgets::AddButton(scene, "StartWithoutAdButton", frame.panel,
                                                     Span({0.2F, 0.08F}, {0.8F, 0.26F}), "Start", 48.0F)) {
    _descriptionText.SetWraps(true);
    _closeClicked = frame.closeButton.Clicked().Connect<&NightStartWindow::OnCloseButton>(*this);
    _adClicked = _startWithAdButton.button.Clicked().Connect<&NightStartWindow::OnStartWithAdButton>(*this);
    _freeClicked =
        _startWithoutAdButton.button.Clicked().Connect<&NightStartWindow::OnStartWithoutAdButton>(*this);
}

NightStartWindow::~NightStartWindow() {
    StopTimer();
}

void NightStartWindow::OnGOEnable() {
    if (_services != nullptr) {
        // Connected only on enable, so services injected while the window is already enabled bring
        // no ad results until the next enable.
        _adFinished = _services->signals.Get<shared::RewardedAdFinishedSignal>()
                          .Connect<&NightStartWindow::OnAdFinished>(*this);
    }
}

void NightStartWindow::OnGODisable() {
    _adFinished = {};
    StopTimer();
}

bool NightStartWindow::IsLockRunning() const {
    return _services->timers.IsTimerActive(shared::TimerType::Night);
}

bool NightStartWindow::OffersFreeNight() const {
    // The tutorial is asked first: during the first night's lesson the offer is free even with the
    // lock still running, so no countdown starts either.
    return _services->Tutorial().GetActiveAction() == shared::TutorialAction::StartFirstNight ||
           !IsLockRunning();
}

void NightStartWindow::OnShowStart() {
    if (_services == nullptr) {
        return;
    }
    OnDisplayChanged();
    StopTimer();
    ShowButtons(!OffersFreeNight());
}

void NightStartWindow::OnDisplayChanged() {
    if (_services == nullptr) {
        return;
    }
    _descriptionText.SetText(
        _localisation.Format(DescriptionTerm, _services->night.CalculateFutureMedals().ToString()));
}

// Both buttons occupy the same rectangle, so one flag drives them in opposition and just one is
// active; the timer text goes with the video button.
void NightStartWindow::ShowButtons(bool locked) {
    _timerText.Owner().SetActive(locked);
    _startWithAdButton.object.SetActive(locked);
    _startWithoutAdButton.object.SetActive(!locked);
}

void NightStartWindow::PlayShowAnimation() {
    StopTimer();
    if (_services != nullptr && !OffersFreeNight()) {
        _timerText.Owner().SetActive(true);
        // Fills the text before the task is scheduled, so the countdown does not open on old text.
        Tick();
        _timerTask = _scheduler.Repeat(TickSeconds, [this] { Tick(); });
    }
    WindowBase::PlayShowAnimation();
}

void NightStartWindow::Tick() {
    // The lock is checked before the text is written: if it ends 0.4 s after one tick, the next
    // tick, about 0.6 s later, cancels the task and swaps in the free button.
    if (!IsLockRunning()) {
        StopTimer();
        ShowButtons(false);
        return;
    }
    _timerText.SetText(_localisation.Format(
        TimerTerm,
        shared::Helper::TimeSpanToHHMMSS(_services->timers.GetTimeToEnd(shared::TimerType::Night))));
}

void NightStartWindow::StopTimer() {
    if (_timerTask != engine::ScheduleHandle{}) {
        _scheduler.Cancel(_timerTask);
        // Clearing the handle makes IsCountingDown false and turns repeated calls into no-ops,
        // which the overlapping show, hide and disable paths rely on.
        _timerTask = {};
    }
}

void NightStartWindow::OnStartWithAdButton(engine::Button& /*button*/) {
    if (_services != nullptr) {
        _services->boosts.Request(shared::AdType::Night);
        // A lock that ran out meanwhile starts the night without a video.
        OnNightStarted();
    }
}

void NightStartWindow::OnStartWithoutAdButton(engine::Button& /*button*/) {
    // The offer is checked again at the click, because the lock or the lesson may have changed
    // since the buttons were chosen.
    if (_services == nullptr || !OffersFreeNight()) {
        return;
    }
    _services->nightCycle.Start();
    OnNightStarted();
}

void NightStartWindow::OnAdFinished(shared::AdType adType, bool isFinished) {
    if (adType == shared::AdType::Night && isFinished) {
        OnNightStarted();
    }
}

void NightStartWindow::OnNightStarted() {
    // A request for a video need not start a night at once; until one is active the window stays
    // open, and a finished night ad leads back here.
    if (!_services->night.IsNightActive()) {
        return;
    }
    Hide();
    if (_services->nightCycle.GetStage() == progression::NightCycle::Stage::Won) {
        Windows().ShowWindow<NightEndWindow>();
    }
}

void NightStartWindow::OnHideStart() {
    StopTimer();
    if (_services != nullptr) {
        _services->Tutorial().CompleteTutorialStep(shared::TutorialAction::StartFirstNight);
    }
}

void NightStartWindow::OnCloseButton(engine::Button& /*button*/) {
    Hide();
}

}  // namespace gravetap::windows
