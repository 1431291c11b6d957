/*
 * Resets the page's button on show; a click hides that button before the hand window opens, and
 * the tutorial step completes last.
 */
#include "game/windows/OpenHandChangeWindow.h"

#include "game/ui/OvButton.h"
#include "game/ui/WindowsManager.h"
#include "game/windows/ChangeHandWindow.h"

namespace gravetap::windows {

void OpenHandChangeWindow::OnShow() {
    PageButton().Reset(true);
}

void OpenHandChangeWindow::OnButtonClick() {
    PageButton().SetVisible(false);
    Windows().ShowWindow<ChangeHandWindow>();
    CompleteTutorialStep(shared::TutorialAction::OpenHandChangeWindow);
}

}  // namespace gravetap::windows
