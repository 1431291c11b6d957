/*
 * Builds the tutorial's welcome window from three localisation terms and completes the tutorial's
 * first action when the window has finished hiding. The layout and the button come from
 * TutorialPanelWindow, so only the terms and the reaction to closing are set here.
 */
#include "game/windows/TutorialStartWindow.h"

#include "game/tutorial/TutorialManager.h"
#include "game/windows/WindowFrame.h"

namespace gravetap::windows {

TutorialStartWindow& TutorialStartWindow::Build(engine::Scene& scene, engine::Transform& windowsParent,
                                                const engine::Localisation& localisation) {
    return WindowFrame::BuildWindow<TutorialStartWindow>(
        scene, windowsParent, {.name = "TutorialStartWindow", .panelSize = {900.0F, 900.0F}}, localisation);
}

TutorialStartWindow::TutorialStartWindow(const WindowFrame& frame, engine::Scene& scene,
                                         const engine::Localisation& localisation)
    : TutorialPanelWindow(frame, scene, localisation,
                          {.title = "TutorialStartWindowTitle",
                           .text = "TutorialStartWindowText",
                           .button = "TutorialStartWindowButton"}) {}

// Completing the step here, and not on the click, keeps the next step from starting while the
// window is still leaving. If Inject has not run, the window still hides but no step is completed.
void TutorialStartWindow::OnHideEnd() {
    if (tutorial::TutorialManager* tutorial = Tutorial()) {
        tutorial->CompleteTutorialStep(shared::TutorialAction::Begining);
    }
}

}  // namespace gravetap::windows
