/*
 * Answers the page's button by showing the upgrades window first and then completing this page's
 * own tutorial step.
 */
#include "game/windows/OpenBarricadesWindowStepBlock.h"

#include "game/ui/WindowsManager.h"
#include "game/windows/UpgradesWindow.h"

namespace gravetap::windows {

void OpenBarricadesWindowStepBlock::OnButtonClick() {
    Windows().ShowWindow<UpgradesWindow>();
    CompleteTutorialStep(shared::TutorialAction::OpenBarricadesWindowBlock);
}

}  // namespace gravetap::windows
