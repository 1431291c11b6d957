/*
 * A click hides CharacterBuyWindow first and then completes the tutorial step; when the page
 * hides, its button goes at once.
 */
#include "game/windows/CloseUnitsWindowStep.h"

#include "game/ui/WindowsManager.h"
#include "game/windows/CharacterBuyWindow.h"

namespace gravetap::windows {

void CloseUnitsWindowStep::OnHide() {
    HideButtonAtOnce();
}

void CloseUnitsWindowStep::OnButtonClick() {
    Windows().HideWindow<CharacterBuyWindow>();
    CompleteTutorialStep(shared::TutorialAction::CloseUnitsWindow);
}

}  // namespace gravetap::windows
