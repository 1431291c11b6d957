// The lesson after the first lost wave: what the barricades are and how to keep them standing. When
// it starts to close, the tutorial leaves the lesson, repairs the step that comes back (which may
// wait for a window) and the waves start again in any case.
#pragma once

#include "game/windows/TutorialPanelWindow.h"

namespace gravetap::engine {
class Transform;
}
namespace gravetap::shared {
class Signals;
}

namespace gravetap::windows {

class BarricadesTutorialWindow final : public TutorialPanelWindow {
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
    shared::Signals* _signals = nullptr;
};

}  // namespace gravetap::windows
