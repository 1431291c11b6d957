/*
 * Builds a window that lists the Hand's weapons in a fixed set of slots and offers a damage boost
 * in exchange for a rewarded video. The constructor lays out the widgets; Inject then hands over
 * the services and has to come before the window is enabled, because the enable and show handlers
 * return early without them. Enabling subscribes to video results and starts the countdown,
 * disabling undoes both, and showing refills the slots. Choosing a weapon, pressing close and
 * finishing the boost's video all end in Hide.
 */
#include "game/windows/ChangeHandWindow.h"

#include <string>

#include "engine/localisation/Localisation.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "game/boosts/TimersManager.h"
#include "game/combat/CharacterCollection.h"
#include "game/progression/PuzzleItem.h"
#include "game/progression/PuzzleManager.h"
#include "game/services/RewardedBoosts.h"
#include "game/shared/Helper.h"
#include "game/shared/Signals.h"
#include "game/windows/WindowFrame.h"
#include "game/windows/WindowServices.h"
#include "game/windows/WindowWidgets.h"

namespace gravetap::windows {

namespace {
using WindowWidgets::Span;
}

ChangeHandWindow& ChangeHandWindow::Build(engine::Scene& scene, engine::Transform& windowsParent,
                                          engine::Scheduler& scheduler,
                                          const engine::Localisation& localisation) {
    return WindowFrame::BuildWindow<ChangeHandWindow>(scene, windowsParent, {.name = "ChangeHandWindow"},
                                                      scheduler, localisation);
}

ChangeHandWindow::ChangeHandWindow(const WindowFrame& frame, engine::Scene& scene,
                                   engine::Scheduler& scheduler, const engine::Localisation& localisation)
    : WindowBase(frame.parts),
      _scheduler(scheduler),
      _localisation(localisation),
      _timerText(WindowWidgets::AddText(scene, "TimerText", frame.panel, Span({0.05F, 0.2F}, {0.95F, 0.27F}),
                                        44.0F)) {
    frame.title.SetTerm(localisation, "ChangeHandWindowTitle");
    _closeClicked = frame.closeButton.Clicked().Connect<&ChangeHandWindow::OnCloseButton>(*this);
    // A fully transparent image serves as the parent of the slots, so their rows divide this area
    // and not the whole panel.
    engine::Transform& container =
        WindowWidgets::AddImage(scene, "PuzzlesContainer", frame.panel, Span({0.05F, 0.3F}, {0.95F, 0.9F}),
                                glm::vec4{0.0F})
            .Owner()
            .GetTransform();
    for (int index = 0; index < ItemCount; ++index) {
        _puzzleItems.push_back(std::make_unique<ChangeWeaponItem>(scene, container,
                                                                  ("Item" + std::to_string(index)).c_str(),
                                                                  WindowWidgets::Row(index, ItemCount)));
    }
    _startClicked = WindowWidgets::AddButton(scene, "StartButton", frame.panel,
                                             Span({0.2F, 0.05F}, {0.8F, 0.18F}), "Double damage", 48.0F)
                        .button.Clicked()
                        .Connect<&ChangeHandWindow::OnStartButton>(*this);
}

// The repeating task captures this window, so it has to be cancelled before the window is gone.
ChangeHandWindow::~ChangeHandWindow() {
    StopTimer();
}

void ChangeHandWindow::Inject(const WindowServices& services) {
    _services = &services;
    for (const auto& item : _puzzleItems) {
        // OnPuzzleClick uses the services without a null test. It is reachable only through this
        // callback, which is handed out after the pointer has been set.
        item->SetOnChosen([this](const progression::PuzzleItem& chosen) { OnPuzzleClick(chosen); });
    }
}

// An enable that comes before Inject does nothing: no subscription is made and no countdown starts
// until the next enable.
void ChangeHandWindow::OnGOEnable() {
    if (_services == nullptr) {
        return;
    }
    _adFinished =
        _services->signals.Get<shared::RewardedAdFinishedSignal>().Connect<&ChangeHandWindow::OnAdFinished>(
            *this);
    StartTimer();
}

void ChangeHandWindow::OnGODisable() {
    // Replacing the connection with an empty one ends the subscription, so a disabled window no
    // longer reacts to video results.
    _adFinished = {};
    StopTimer();
}

void ChangeHandWindow::OnShowStart() {
    if (_services == nullptr) {
        return;
    }
    const auto& items = _services->puzzles.GetWeaponPuzzles(shared::Character::Hand);
    // Slots are filled from the front and the rest are switched off: with four weapons, slots 0 to
    // 3 are filled and 4 and 5 are hidden. Weapons past the last slot are not shown.
    for (std::size_t index = 0; index < _puzzleItems.size(); ++index) {
        const bool filled = index < items.size();
        _puzzleItems[index]->SetActive(filled);
        if (filled) {
            _puzzleItems[index]->UpdateInfo(*items[index], _localisation);
        }
    }
}

// Runs for every way of leaving the window, so the tutorial step is reported whether or not a
// weapon was chosen.
void ChangeHandWindow::OnHideStart() {
    if (_services != nullptr) {
        _services->Tutorial().CompleteTutorialStep(shared::TutorialAction::StartRockMusic);
    }
}

void ChangeHandWindow::OnPuzzleClick(const progression::PuzzleItem& item) {
    _services->roster.ChangeHandWeapon(item.Id());
    Hide();
}

// Only asks for the video. The window stays open until OnAdFinished reports the result, so an
// abandoned video leaves it as it was.
void ChangeHandWindow::OnStartButton(engine::Button& /*button*/) {
    if (_services != nullptr) {
        _services->boosts.Request(shared::AdType::HandDD);
    }
}

void ChangeHandWindow::OnAdFinished(shared::AdType adType, bool isFinished) {
    // The boosts start the timer for a watched video; the window only gives way.
    if (adType == shared::AdType::HandDD && isFinished) {
        Hide();
    }
}

// Cancels an earlier task first, so that enabling twice cannot leave two countdowns running. Needs
// the services; OnGOEnable has checked them.
void ChangeHandWindow::StartTimer() {
    StopTimer();
    const bool running = _services->timers.IsTimerActive(shared::TimerType::HandDD);
    _timerText.Owner().SetActive(running);
    if (running) {
        // The first tick is made by hand, otherwise the label would show stale text until the
        // first repeat.
        Tick();
        _timerTask = _scheduler.Repeat(TickSeconds, [this] { Tick(); });
    }
}

// Reads the time left from the timers on each call instead of counting down itself, so a late tick
// does not make the label drift. Once the boost has ended it cancels its own repetition and hides
// the label.
void ChangeHandWindow::Tick() {
    if (!_services->timers.IsTimerActive(shared::TimerType::HandDD)) {
        StopTimer();
        _timerText.Owner().SetActive(false);
        return;
    }
    _timerText.SetText(
        shared::Helper::TimeSpanToHHMMSS(_services->timers.GetTimeToEnd(shared::TimerType::HandDD)));
}

// An empty handle means that no task is scheduled, which makes repeated calls harmless.
void ChangeHandWindow::StopTimer() {
    if (_timerTask != engine::ScheduleHandle{}) {
        _scheduler.Cancel(_timerTask);
        _timerTask = {};
    }
}

void ChangeHandWindow::OnCloseButton(engine::Button& /*button*/) {
    Hide();
}

}  // namespace gravetap::windows
