/*
 * Finds the finger's target anew on each call, walking the opened windows from the last one back
 * past any tutorial overlay.
 */
#include "game/windows/TutorialCloseButtonPage.h"

#include "engine/scene/SceneObject.h"
#include "game/ui/TutorialOverlayWindow.h"
#include "game/ui/WindowsManager.h"
#include "game/windows/TutorialTargetPath.h"

namespace gravetap::windows {

engine::SceneObject* TutorialCloseButtonPage::FingerTarget() const {
    const auto opened = Windows().OpenedWindows();
    for (auto window = opened.rbegin(); window != opened.rend(); ++window) {
        if (dynamic_cast<const ui::TutorialOverlayWindow*>(*window) == nullptr) {
            // Just this window is searched; the ones beneath it are not tried if it yields
            // nothing.
            return TutorialTargetPath::Find((*window)->GetTransform(), CloseButtonPath);
        }
    }
    return nullptr;
}

}  // namespace gravetap::windows
