// One page of the tutorial's overlay, named after the action it teaches. It may carry a button of its
// own, and says where the finger points: at a widget of its own, at the first touchable widget of a
// list of paths into the windows (looked up whenever asked, since windows open and tabs change under
// it), or nowhere. Subclasses fill in the hooks; all are empty here.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "game/shared/TutorialAction.h"

namespace gravetap::engine {
class SceneObject;
class Transform;
}  // namespace gravetap::engine
namespace gravetap::tutorial {
class TutorialManager;
}
namespace gravetap::ui {
class WindowsManager;
}

namespace gravetap::windows {

class TutorialPage : public engine::Component {
public:
    struct Services {
        tutorial::TutorialManager& tutorialManager;
        ui::WindowsManager& windowsManager;
    };

    TutorialPage() = default;

    /// The services exist after the windows are built.
    void Inject(const Services& services) noexcept;

    /// The finger points at `target`, a widget of the page's own.
    void SetFingerTarget(engine::SceneObject& target) noexcept { _fingerTarget = &target; }
    /// The finger points at the first touchable widget of `paths`, each from `root` down.
    void SetFingerTargetPaths(const engine::Transform& root, std::vector<std::string> paths);

    [[nodiscard]] virtual bool HasFingerTarget() const noexcept;
    /// Where the finger goes now: null when the page has no target or the target cannot be touched.
    [[nodiscard]] virtual engine::SceneObject* FingerTarget() const;

    virtual void OnInit() {}
    virtual void OnShow() {}
    virtual void OnHide() {}

protected:
    /// Reports the action to the tutorial, which acts only when it is the active step.
    void CompleteTutorialStep(shared::TutorialAction action) const;
    [[nodiscard]] ui::WindowsManager& Windows() const noexcept;

private:
    engine::SceneObject* _fingerTarget = nullptr;
    const engine::Transform* _searchRoot = nullptr;
    std::vector<std::string> _targetPaths;
    tutorial::TutorialManager* _tutorialManager = nullptr;
    ui::WindowsManager* _windowsManager = nullptr;
};

}  // namespace gravetap::windows
