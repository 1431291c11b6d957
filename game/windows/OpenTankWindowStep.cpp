#include "game/windows/OpenTankWindowStep.h"

#include "game/ui/WindowsManager.h"

namespace gravetap::windows {

void OpenTankWindowStep::OnButtonClick() {
    // By name: the tank's window lives beside the other windows but is not needed to build this page.
    Windows().ShowWindowNamed("TankWindow");
    CompleteTutorialStep(shared::TutorialAction::OpenTankWindow);
}

}  // namespace gravetap::windows
