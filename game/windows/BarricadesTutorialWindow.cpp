/*
 * Shows a tutorial panel with its own three terms and, as it starts to hide, moves the tutorial on
 * and restarts the waves. Inject has to run before the window closes, since the hide step works on
 * the tutorial and the signals it stores. It is the counterpart of BarricadesBrokenWindow, which
 * holds back its own wave signal while the death lesson is still open.
 */
#include "game/windows/BarricadesTutorialWindow.h"

#include "game/shared/Signals.h"
#include "game/tutorial/TutorialManager.h"
#include "game/windows/WindowFrame.h"

namespace gravetap::windows {

BarricadesTutorialWindow& BarricadesTutorialWindow::Build(engine::Scene& scene,
                                                          engine::Transform& windowsParent,
                                                          const engine::Localisation& localisation) {
    return WindowFrame::BuildWindow<BarricadesTutorialWindow>(
        scene, windowsParent, {.name = "BarricadesTutorialWindow", .panelSize = {900.0F, 1000.0F}},
        localisation);
}

BarricadesTutorialWindow::BarricadesTutorialWindow(const WindowFrame& frame, engine::Scene& scene,
                                                   const engine::Localisation& localisation)
    : TutorialPanelWindow(frame, scene, localisation,
                          {.title = "BarricadesTutorialWindowTitle",
                           .text = "BarricadesTutorialWindowText",
                           .button = "BarricadesTutorialWindowButton"}) {}

void BarricadesTutorialWindow::Inject(const Services& services) noexcept {
    // The tutorial and the signals are set together, so OnHideStart needs to test only the
    // tutorial. Both are kept by address and must outlive their use here.
    SetTutorial(services.tutorialManager);
    _signals = &services.signals;
}

void BarricadesTutorialWindow::OnHideStart() {
    tutorial::TutorialManager* tutorial = Tutorial();
    if (tutorial == nullptr) {
        return;
    }
    // The step is completed before the check, so the check works on a tutorial that has already
    // left this lesson. The signal comes last and does not depend on the check's result, which is
    // dropped on purpose.
    tutorial->CompleteTutorialStep(shared::TutorialAction::ShowDeathWindow);
    // Whatever the repair brings back, the player is not left on a field without zombies.
    static_cast<void>(tutorial->CheckAfterDeserialize());
    _signals->Get<shared::StartNewWaveSignal>().Fire();
}

}  // namespace gravetap::windows
