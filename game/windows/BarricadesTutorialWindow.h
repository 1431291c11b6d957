// The lesson after the first lost wave: what the barricades are and how to keep them standing. When
// it starts to close, the tutorial leaves the lesson, repairs the step that comes back (which may
// wait for a window) and the waves start again in any case.
#pragma once

#include "engine/signals/Connection.h"
#include "game/ui/WindowBase.h"

namespace gravetap::engine {
class Button;
class Localisation;
class Scene;
class Transform;
}  // namespace gravetap::engine
namespace gravetap::shared {
class Signals;
}
namespace gravetap::tutorial {
class TutorialManager;
}

namespace gravetap::windows {

struct WindowFrame;

class BarricadesTutorialWindow final : public ui::WindowBase {
public:
    struct Services {
        tutorial::TutorialManager& tutorialManager;
        shared::Signals& signals;
    };

    static BarricadesTutorialWindow& Build(engine::Scene& scene, engine::Transform& windowsParent,
                                           const engine::Localisation& localisation);

    BarricadesTutorialWindow(const WindowFrame& frame, engine::Scene& scene,
                             const engine::Localisation& localisation);

    void Inject(const Services& services) noexcept;

    [[nodiscard]] ui::WindowRole Role() const noexcept override { return ui::WindowRole::BarricadesTutorial; }

protected:
    void OnHideStart() override;

private:
    void OnButton(engine::Button& button);

    tutorial::TutorialManager* _tutorialManager = nullptr;
    shared::Signals* _signals = nullptr;
    engine::Connection _clicked;
};

}  // namespace gravetap::windows
