// Which HUD buttons exist yet, from the tutorial's unlock stage: each stage shows what the stage
// before it showed and a little more. The camera rule afterwards decides what may be pressed while
// a secondary camera is on.
#pragma once

#include "game/tutorial/UIUnlockState.h"

namespace gravetap::engine {
class SceneObject;
}
namespace gravetap::world {
class CameraManager;
}

namespace gravetap::ui {

class IHudTutorial;
class OvButton;

class UiUnlocker {
public:
    /// The HUD's buttons; `medals`, `gold` and `gasoline` are the currency counters.
    struct Buttons {
        OvButton& gold;
        OvButton& medals;
        OvButton& gasoline;
        OvButton& medalsQuestionButton;
        OvButton& barricadesButton;
        OvButton& unitsButton;
        OvButton& arsenalButton;
        OvButton& friendsButton;
        OvButton& changeHandButton;
        OvButton& cameraButton;
        OvButton& nightButton;
        engine::SceneObject& tankHudButton;
        engine::SceneObject& unitsHudButton;
    };

    /// Hides at once everything a stage brings.
    UiUnlocker(const Buttons& buttons, const IHudTutorial& tutorial, const world::CameraManager& cameras);

    void UpdateHud(tutorial::UIUnlockState stage);
    void OnCameraSwitch(tutorial::UIUnlockState stage);

private:
    void ApplyStage(tutorial::UIUnlockState stage);

    Buttons _buttons;
    const IHudTutorial& _tutorialManager;
    const world::CameraManager& _cameraManager;
};

}  // namespace gravetap::ui
