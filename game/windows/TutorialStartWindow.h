// The welcome at the very start of a new game; once it has left the screen the tutorial's first
// step after the welcome begins.
#pragma once

#include "engine/signals/Connection.h"
#include "game/ui/WindowBase.h"

namespace gravetap::engine {
class Button;
class Localisation;
class Scene;
class Transform;
}  // namespace gravetap::engine
namespace gravetap::tutorial {
class TutorialManager;
}

namespace gravetap::windows {

struct WindowFrame;

class TutorialStartWindow final : public ui::WindowBase {
public:
    static TutorialStartWindow& Build(engine::Scene& scene, engine::Transform& windowsParent,
                                      const engine::Localisation& localisation);

    TutorialStartWindow(const WindowFrame& frame, engine::Scene& scene,
                        const engine::Localisation& localisation);

    void Inject(tutorial::TutorialManager& tutorialManager) noexcept { _tutorialManager = &tutorialManager; }

protected:
    void OnHideEnd() override;

private:
    void OnButton(engine::Button& button);

    tutorial::TutorialManager* _tutorialManager = nullptr;
    engine::Connection _clicked;
};

}  // namespace gravetap::windows
