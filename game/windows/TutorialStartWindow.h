// The welcome at the very start of a new game; once it has left the screen the tutorial's first
// step after the welcome begins.
#pragma once

#include "game/windows/TutorialPanelWindow.h"

namespace gravetap::engine {
class Transform;
}

namespace gravetap::windows {

class TutorialStartWindow final : public TutorialPanelWindow {
public:
    static TutorialStartWindow& Build(engine::Scene& scene, engine::Transform& windowsParent,
                                      const engine::Localisation& localisation);

    TutorialStartWindow(const WindowFrame& frame, engine::Scene& scene,
                        const engine::Localisation& localisation);

    void Inject(tutorial::TutorialManager& tutorialManager) noexcept { SetTutorial(tutorialManager); }

protected:
    void OnHideEnd() override;
};

}  // namespace gravetap::windows
