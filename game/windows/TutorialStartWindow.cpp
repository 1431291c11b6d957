#include "game/windows/TutorialStartWindow.h"

#include "engine/logging/Log.h"
#include "engine/ui/Button.h"
#include "game/tutorial/TutorialManager.h"
#include "game/windows/TutorialPanel.h"
#include "game/windows/WindowFrame.h"

namespace gravetap::windows {

TutorialStartWindow& TutorialStartWindow::Build(engine::Scene& scene, engine::Transform& windowsParent,
                                                const engine::Localisation& localisation) {
    return WindowFrame::BuildWindow<TutorialStartWindow>(
        scene, windowsParent, {.name = "TutorialStartWindow", .panelSize = {900.0F, 900.0F}}, localisation);
}

TutorialStartWindow::TutorialStartWindow(const WindowFrame& frame, engine::Scene& scene,
                                         const engine::Localisation& localisation)
    : WindowBase(frame.parts),
      _clicked(TutorialPanel::Fill(frame, scene, localisation,
                                   {.title = "TutorialStartWindowTitle",
                                    .text = "TutorialStartWindowText",
                                    .button = "TutorialStartWindowButton"})
                   .Clicked()
                   .Connect<&TutorialStartWindow::OnButton>(*this)) {}

void TutorialStartWindow::OnButton(engine::Button& /*button*/) {
    Hide();
}

void TutorialStartWindow::OnHideEnd() {
    if (_tutorialManager == nullptr) {
        engine::Log::Error("TutorialStartWindow closed before the tutorial was handed to it");
        return;
    }
    _tutorialManager->CompleteTutorialStep(shared::TutorialAction::Begining);
}

}  // namespace gravetap::windows
