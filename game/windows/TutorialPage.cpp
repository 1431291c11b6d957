/*
 * Answers where the finger goes from the page's current settings, a widget of its own taking
 * precedence over the paths, and passes finished steps on to the tutorial manager. Inject has to
 * come before a step is completed or Windows is called.
 */
#include "game/windows/TutorialPage.h"

#include <cassert>
#include <utility>

#include "engine/logging/Log.h"
#include "engine/scene/SceneObject.h"
#include "game/tutorial/TutorialManager.h"
#include "game/windows/TutorialTargetPath.h"

namespace gravetap::windows {

void TutorialPage::Inject(const Services& services) noexcept {
    _tutorialManager = &services.tutorialManager;
    _windowsManager = &services.windowsManager;
}

// Only the root's address is kept, so it must outlive the page's use of the paths.
void TutorialPage::SetFingerTargetPaths(const engine::Transform& root, std::vector<std::string> paths) {
    _searchRoot = &root;
    _targetPaths = std::move(paths);
}

// Tells whether a target was set, not whether it can be touched now; FingerTarget may still return
// null.
bool TutorialPage::HasFingerTarget() const noexcept {
    return _fingerTarget != nullptr || !_targetPaths.empty();
}

engine::SceneObject* TutorialPage::FingerTarget() const {
    if (_fingerTarget != nullptr) {
        // An untouchable widget of the page's own ends the search; the paths are not a fallback
        // for it.
        return TutorialTargetPath::IsTouchable(*_fingerTarget) ? _fingerTarget : nullptr;
    }
    // Order matters: the first path that yields a widget wins.
    for (const std::string& path : _targetPaths) {
        if (engine::SceneObject* found = TutorialTargetPath::Find(*_searchRoot, path)) {
            return found;
        }
    }
    return nullptr;
}

void TutorialPage::CompleteTutorialStep(shared::TutorialAction action) const {
    if (_tutorialManager == nullptr) {
        engine::Log::Error("Tutorial page '{}' used before the tutorial was handed to it", Owner().Name());
        return;
    }
    _tutorialManager->CompleteTutorialStep(action);
}

ui::WindowsManager& TutorialPage::Windows() const noexcept {
    assert(_windowsManager != nullptr && "a tutorial page used before the window manager was handed to it");
    return *_windowsManager;
}

}  // namespace gravetap::windows
