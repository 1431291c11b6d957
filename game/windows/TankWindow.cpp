/*
 * Offers the tank in return for a rewarded video and shows what the pair would do: the tankist's
 * damage per second and the damage of one tank shot. The start button only requests the video; its
 * outcome comes back through the rewarded-ad signal, heard while the window's object is enabled,
 * and a finished tank video hides the window. The services may still be null, so the methods that
 * can run without them check first.
 */
#include "game/windows/TankWindow.h"

#include <cmath>

#include "engine/localisation/Localisation.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextLabel.h"
#include "game/bignum/InfInt.h"
#include "game/combat/CharController.h"
#include "game/combat/CharModel.h"
#include "game/combat/CharacterCollection.h"
#include "game/config/CharacterBalanceData.h"
#include "game/services/RewardedBoosts.h"
#include "game/shared/Character.h"
#include "game/shared/Signals.h"
#include "game/windows/WindowFrame.h"
#include "game/windows/WindowServices.h"
#include "game/windows/WindowWidgets.h"

namespace gravetap::windows {

namespace {

using WindowWidgets::Span;

/// Whole seconds between two shots of the tank; none on a battlefield without one.
int TankShotSeconds(combat::CharacterCollection& roster) {
    const combat::CharController* tank = roster.Find(shared::Character::Tank);
    if (tank == nullptr || tank->Model().Data() == nullptr) {
        return 0;
    }
    return static_cast<int>(std::floor(tank->Model().Data()->CooldownSeconds()));
}

}  // namespace

TankWindow& TankWindow::Build(engine::Scene& scene, engine::Transform& windowsParent,
                              const engine::Localisation& localisation) {
    return WindowFrame::BuildWindow<TankWindow>(
        scene, windowsParent, {.name = "TankWindow", .panelSize = {900.0F, 800.0F}}, localisation);
}

TankWindow::TankWindow(const WindowFrame& frame, engine::Scene& scene,
                       const engine::Localisation& localisation)
    : WindowBase(frame.parts),
      _localisation(localisation),
      _descriptionText(WindowWidgets::AddText(scene, "DescriptionText", frame.panel,
                                              Span({0.05F, 0.35F}, {0.95F, 0.85F}), 48.0F)) {
    _descriptionText.SetWraps(true);
    frame.title.SetTerm(localisation, "TankWindowTitle");
    // The click connections are kept in members and made once, unlike the ad connection, which is
    // made and dropped as the window's object is enabled and disabled.
    _closeClicked = frame.closeButton.Clicked().Connect<&TankWindow::OnCloseButton>(*this);
    _startClicked = WindowWidgets::AddButton(scene, "StartButton", frame.panel,
                                             Span({0.2F, 0.08F}, {0.8F, 0.26F}), "Watch a video", 48.0F)
                        .button.Clicked()
                        .Connect<&TankWindow::OnStartButton>(*this);
}

void TankWindow::OnGOEnable() {
    if (_services != nullptr) {
        _adFinished =
            _services->signals.Get<shared::RewardedAdFinishedSignal>().Connect<&TankWindow::OnAdFinished>(
                *this);
    }
}

void TankWindow::OnGODisable() {
    // Putting an empty connection in its place drops the one made in OnGOEnable.
    _adFinished = {};
}

void TankWindow::OnShowStart() { OnDisplayChanged(); }

void TankWindow::OnDisplayChanged() {
    if (_services == nullptr) {
        return;
    }
    combat::CharacterCollection& roster = _services->roster;
    // Damage per second times the whole seconds between shots: 50 per second at a cooldown of 4.6
    // seconds shows 50 * 4 = 200.
    const bignum::InfInt shot = roster.GetDPS(shared::Character::Tank) * TankShotSeconds(roster);
    _descriptionText.SetText(_localisation.Format(
        DescriptionTerm, roster.GetDPS(shared::Character::Tankist).ToString(), shot.ToString()));
}

// Nothing is granted or hidden here; the window stays until OnAdFinished reports a finished video.
void TankWindow::OnStartButton(engine::Button& /*button*/) {
    if (_services != nullptr) {
        _services->boosts.Request(shared::AdType::Tank);
    }
}

// The signal reports other kinds of ad as well, hence the test of the type; a tank video broken
// off leaves the window open. `_services` is used unchecked because OnGOEnable connects this only
// when it is set.
void TankWindow::OnAdFinished(shared::AdType adType, bool isFinished) {
    // The boosts hire the pair and start the timer for a watched video; the window only gives way.
    if (adType == shared::AdType::Tank && isFinished) {
        _services->Tutorial().CompleteTutorialStep(shared::TutorialAction::StartTank);
        Hide();
    }
}

// The tutorial step counts as done when the window is closed without a video too, so OnAdFinished
// is not the only way past it.
void TankWindow::OnHideStart() {
    if (_services != nullptr) {
        _services->Tutorial().CompleteTutorialStep(shared::TutorialAction::StartTank);
    }
}

void TankWindow::OnCloseButton(engine::Button& /*button*/) {
    Hide();
}

}  // namespace gravetap::windows
