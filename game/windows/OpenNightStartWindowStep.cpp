/*
 * Answers the page's button by showing the night's offer first and then completing the matching
 * tutorial step.
 */
#include "game/windows/OpenNightStartWindowStep.h"

#include "game/ui/WindowsManager.h"
#include "game/windows/NightStartWindow.h"

namespace gravetap::windows {

void OpenNightStartWindowStep::OnButtonClick() {
    Windows().ShowWindow<NightStartWindow>();
    CompleteTutorialStep(shared::TutorialAction::OpenNightStartWindowFinger);
}

}  // namespace gravetap::windows
