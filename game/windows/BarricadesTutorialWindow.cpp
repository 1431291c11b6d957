#include "game/windows/BarricadesTutorialWindow.h"

#include "engine/logging/Log.h"
#include "engine/ui/Button.h"
#include "game/shared/Signals.h"
#include "game/tutorial/TutorialManager.h"
#include "game/windows/TutorialPanel.h"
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
    : WindowBase(frame.parts),
      _clicked(TutorialPanel::Fill(frame, scene, localisation,
                                   {.title = "BarricadesTutorialWindowTitle",
                                    .text = "BarricadesTutorialWindowText",
                                    .button = "BarricadesTutorialWindowButton"})
                   .Clicked()
                   .Connect<&BarricadesTutorialWindow::OnButton>(*this)) {}

void BarricadesTutorialWindow::Inject(const Services& services) noexcept {
    _tutorialManager = &services.tutorialManager;
    _signals = &services.signals;
}

void BarricadesTutorialWindow::OnButton(engine::Button& /*button*/) {
    Hide();
}

void BarricadesTutorialWindow::OnHideStart() {
    if (_tutorialManager == nullptr) {
        engine::Log::Error("BarricadesTutorialWindow closed before the tutorial was handed to it");
        return;
    }
    _tutorialManager->CompleteTutorialStep(shared::TutorialAction::ShowDeathWindow);
    // Whatever the repair brings back, the player is not left on a field without zombies.
    static_cast<void>(_tutorialManager->CheckAfterDeserialize());
    _signals->Get<shared::StartNewWaveSignal>().Fire();
}

}  // namespace gravetap::windows
