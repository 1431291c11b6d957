// The window has no close button: the night's wave is won and only the reset goes on from here.
#include "game/windows/NightEndWindow.h"

#include "engine/localisation/Localisation.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextLabel.h"
#include "game/progression/NightCycle.h"
#include "game/ui/MainUIController.h"
#include "game/ui/WindowsManager.h"
#include "game/windows/NightSplash.h"
#include "game/windows/WindowFrame.h"
#include "game/windows/WindowServices.h"
#include "game/windows/WindowWidgets.h"

namespace gravetap::windows {

// The scene and the frame come from BuildWindow; the localisation passed last reaches the
// constructor along with them.
NightEndWindow& NightEndWindow::Build(engine::Scene& scene, engine::Transform& windowsParent,
                                      const engine::Localisation& localisation) {
    return WindowFrame::BuildWindow<NightEndWindow>(
        scene, windowsParent, {.name = "NightEndWindow", .panelSize = {900.0F, 700.0F}}, localisation);
}

NightEndWindow::NightEndWindow(const WindowFrame& frame, engine::Scene& scene,
                               const engine::Localisation& localisation)
    : WindowBase(frame.parts) {
    // The shared frame comes with a close button, so it is switched off here rather than left out.
    frame.closeButton.Owner().SetActive(false);
    WindowWidgets::AddText(scene, "Text", frame.panel, WindowWidgets::Span({0.05F, 0.45F}, {0.95F, 0.85F}),
                           56.0F)
        .SetTerm(localisation, "NightEndWindowText");
    _continueClicked = WindowWidgets::AddButton(scene, "ContinueButton", frame.panel,
                                                WindowWidgets::Span({0.2F, 0.1F}, {0.8F, 0.32F}), "OK", 56.0F)
                           .button.Clicked()
                           .Connect<&NightEndWindow::OnContinueButton>(*this);
}

// Without services the call is dropped whole: the cycle is not told and no window appears.
// Otherwise the cycle hears of it before the window is shown, as the button later decides by the
// cycle's stage.
void NightEndWindow::OpenNightEndWindow() {
    if (_services == nullptr) {
        return;
    }
    _services->nightCycle.OpenNightEndWindow();
    Windows().ShowWindow<NightEndWindow>();
}

// Uses the services unchecked, relying on OpenNightEndWindow to show the window only once they are
// set.
void NightEndWindow::OnContinueButton(engine::Button& /*button*/) {
    progression::NightCycle& cycle = _services->nightCycle;
    // The night may have been ended some other way while the window stood open.
    if (cycle.GetStage() == progression::NightCycle::Stage::Won) {
        // Finish runs before the HUD reset and before MedalsGained is read, so both see the night
        // already ended. A missing HUD skips just its own reset.
        cycle.Finish();
        if (_services->hud != nullptr) {
            _services->hud->ResetOnNight();
        }
        // The splash is requested with the medal count as its argument before this window starts
        // to hide.
        Windows().ShowWindow<NightSplash>(bignum::InfInt(cycle.MedalsGained()));
    }
    // Runs whatever the stage, because a window without a close button would otherwise stay open
    // when the night was no longer at Won.
    Hide();
}

}  // namespace gravetap::windows
