/*
 * A click shows the unit purchase window, then completes the step; hiding the page removes the
 * button through HideButtonAtOnce and leaves a log line.
 */
#include "game/windows/OpenUnitsWindowStep.h"

#include "engine/logging/Log.h"
#include "game/ui/WindowsManager.h"
#include "game/windows/CharacterBuyWindow.h"

namespace gravetap::windows {

void OpenUnitsWindowStep::OnHide() {
    HideButtonAtOnce();
    engine::Log::Info("OpenUnitsWindowStep OnHide");
}

void OpenUnitsWindowStep::OnButtonClick() {
    Windows().ShowWindow<CharacterBuyWindow>();
    CompleteTutorialStep(shared::TutorialAction::OpenUnitsWindow);
}

}  // namespace gravetap::windows
