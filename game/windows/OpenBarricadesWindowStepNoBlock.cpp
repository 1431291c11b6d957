/*
 * A click shows the upgrades window, then completes the step; hiding the page removes its button
 * through HideButtonAtOnce, without calling the base OnHide.
 */
#include "game/windows/OpenBarricadesWindowStepNoBlock.h"

#include "game/ui/WindowsManager.h"
#include "game/windows/UpgradesWindow.h"

namespace gravetap::windows {

void OpenBarricadesWindowStepNoBlock::OnHide() {
    HideButtonAtOnce();
}

void OpenBarricadesWindowStepNoBlock::OnButtonClick() {
    Windows().ShowWindow<UpgradesWindow>();
    CompleteTutorialStep(shared::TutorialAction::OpenBarricadesWindowNoBlock);
}

}  // namespace gravetap::windows
