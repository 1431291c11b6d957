// The tutorial's screens, built hidden under the windows' canvas for the window manager to find:
// the overlay with its pages and finger, the welcome window and the barricades lesson. The game's
// services are handed over once they stand.
#pragma once

#include "game/windows/BarricadesTutorialWindow.h"
#include "game/windows/TutorialStartWindow.h"
#include "game/windows/TutorialWindow.h"

namespace gravetap::engine {
class Localisation;
class Scene;
class Transform;
class TweenEngine;
}  // namespace gravetap::engine
namespace gravetap::config {
struct FXSettings;
}
namespace gravetap::shared {
class Signals;
}
namespace gravetap::tutorial {
class TutorialManager;
}
namespace gravetap::ui {
class HudButtonFace;
class IButtonSound;
class WindowsManager;
}  // namespace gravetap::ui

namespace gravetap::windows {

class TutorialView {
public:
    struct Parts {
        engine::Scene& scene;
        /// The windows' canvas: the overlay's finger looks its targets up from here.
        engine::Transform& windowsParent;
        engine::TweenEngine& tweens;
        const config::FXSettings& fxSettings;
        const engine::Localisation& localisation;
        ui::IButtonSound* sound = nullptr;  ///< null: the pages' buttons click silently
        /// How the HUD's buttons look; null: the copies of them are plain buttons with their caption.
        const ui::HudButtonFace* hudFace = nullptr;
    };

    struct Services {
        tutorial::TutorialManager& tutorialManager;
        ui::WindowsManager& windowsManager;
        shared::Signals& signals;
    };

    explicit TutorialView(const Parts& parts);

    void Inject(const Services& services);

    [[nodiscard]] TutorialWindow& Window() const noexcept { return *_window; }
    [[nodiscard]] TutorialStartWindow& StartWindow() const noexcept { return *_startWindow; }
    [[nodiscard]] BarricadesTutorialWindow& BarricadesWindow() const noexcept { return *_barricadesWindow; }

private:
    TutorialWindow* _window = nullptr;
    TutorialStartWindow* _startWindow = nullptr;
    BarricadesTutorialWindow* _barricadesWindow = nullptr;
};

}  // namespace gravetap::windows
