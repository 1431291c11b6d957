// A stage applies the stages below it first, so a saved stage brings everything up to it at once.
#include "game/ui/UiUnlocker.h"

#include "engine/scene/SceneObject.h"
#include "game/ui/IHudTutorial.h"
#include "game/ui/OvButton.h"
#include "game/world/CameraManager.h"

namespace gravetap::ui {

using tutorial::UIUnlockState;

// Turns the tutorial's unlock stage and the active camera into the state of the HUD buttons. The
// constructor hides what later stages bring; UpdateHud then applies the stage and, on top of it,
// the camera rule. OnCameraSwitch can also run alone, since it changes only the two HUD objects
// and what may be pressed. The Buttons struct is copied, but its members are references, so the
// buttons must outlive this object.
UiUnlocker::UiUnlocker(const Buttons& buttons, const IHudTutorial& tutorial, const world::CameraManager& cameras)
    : _buttons(buttons), _tutorialManager(tutorial), _cameraManager(cameras) {
    for (OvButton* button : {&_buttons.medals, &_buttons.gasoline, &_buttons.barricadesButton, &_buttons.unitsButton,
                             &_buttons.arsenalButton, &_buttons.friendsButton, &_buttons.cameraButton}) {
        button->Reset(false);
    }
    _buttons.tankHudButton.SetActive(false);
    _buttons.unitsHudButton.SetActive(false);
}

// Recurses to the lower stage before adding its own part: ArsenalFriends runs NightMedalsCamera,
// BarricadesGasolineTank, UnitsButton and Start, whose effects land in the reverse order.
void UiUnlocker::ApplyStage(UIUnlockState stage) {
    switch (stage) {
        case UIUnlockState::Start:
            _buttons.changeHandButton.SetVisible(true);
            return;
        case UIUnlockState::UnitsButton:
            ApplyStage(UIUnlockState::Start);
            // Stays hidden while OpenUnitsWindow is the active action. Later stages pass through
            // here too, so the check holds for them as well.
            _buttons.unitsButton.SetVisible(_tutorialManager.GetActiveAction() !=
                                            shared::TutorialAction::OpenUnitsWindow);
            return;
        case UIUnlockState::BarricadesGasolineTank:
            ApplyStage(UIUnlockState::UnitsButton);
            _buttons.unitsHudButton.SetActive(true);
            _buttons.tankHudButton.SetActive(true);
            _buttons.barricadesButton.SetVisible(true);
            _buttons.gasoline.SetVisible(true);
            _buttons.cameraButton.SetVisible(true);
            return;
        case UIUnlockState::HandDD:
            ApplyStage(UIUnlockState::BarricadesGasolineTank);
            // Must follow the recursive call, because Start at the bottom of the chain has just
            // made this button visible.
            _buttons.changeHandButton.Reset(false);
            return;
        case UIUnlockState::AfterHandDD:
            // Builds on BarricadesGasolineTank rather than HandDD, so the change-hand button stays
            // visible as Start left it.
            ApplyStage(UIUnlockState::BarricadesGasolineTank);
            return;
        case UIUnlockState::NightMedalsCamera:
            ApplyStage(UIUnlockState::BarricadesGasolineTank);
            _buttons.medals.SetVisible(true);
            return;
        case UIUnlockState::ArsenalFriends:
            ApplyStage(UIUnlockState::NightMedalsCamera);
            _buttons.arsenalButton.SetVisible(true);
            _buttons.friendsButton.SetVisible(true);
            return;
    }
}

void UiUnlocker::UpdateHud(UIUnlockState stage) {
    ApplyStage(stage);
    // Has to come last: the stage may have activated the two HUD objects, and a secondary camera
    // must switch them off again.
    OnCameraSwitch(stage);
}

void UiUnlocker::OnCameraSwitch(UIUnlockState stage) {
    const bool main = _cameraManager.IsMainCameraActive();
    // Relies on the enum values rising with the stages: UnitsButton itself gives false,
    // BarricadesGasolineTank gives true on the main camera.
    const bool hudObjects = stage > UIUnlockState::UnitsButton && main;
    _buttons.unitsHudButton.SetActive(hudObjects);
    _buttons.tankHudButton.SetActive(hudObjects);
    for (OvButton* button : {&_buttons.medalsQuestionButton, &_buttons.barricadesButton, &_buttons.unitsButton,
                             &_buttons.arsenalButton, &_buttons.friendsButton}) {
        button->SetInteractable(main);
    }
    _buttons.changeHandButton.SetInteractable(main &&
                                              _tutorialManager.IsUnlockReached(tutorial::TutorialUnlocks::HandDD));
}

}  // namespace gravetap::ui
