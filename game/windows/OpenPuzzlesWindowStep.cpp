/*
 * A click on the page's button shows the puzzle window, and only then completes the tutorial step.
 */
#include "game/windows/OpenPuzzlesWindowStep.h"

#include "game/ui/WindowsManager.h"
#include "game/windows/PuzzleWindow.h"

namespace gravetap::windows {

void OpenPuzzlesWindowStep::OnButtonClick() {
    Windows().ShowWindow<PuzzleWindow>();
    CompleteTutorialStep(shared::TutorialAction::OpenPuzzlesWindow);
}

}  // namespace gravetap::windows
