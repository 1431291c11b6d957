// Shown once the night's wave is won: its button ends the night (the run starts over, the medals
// and the gift boxes are paid) and hands over to the splash with the medals gained.
#pragma once

#include "engine/signals/Connection.h"
#include "game/ui/WindowBase.h"
#include "game/waves/INightEndWindowOpener.h"

namespace gravetap::engine {
class Button;
class Localisation;
class Scene;
class Transform;
}  // namespace gravetap::engine

namespace gravetap::windows {

struct WindowFrame;
struct WindowServices;

class NightEndWindow final : public ui::WindowBase, public waves::INightEndWindowOpener {
public:
    static NightEndWindow& Build(engine::Scene& scene, engine::Transform& windowsParent,
                                 const engine::Localisation& localisation);

    NightEndWindow(const WindowFrame& frame, engine::Scene& scene, const engine::Localisation& localisation);

    void Inject(const WindowServices& services) noexcept { _services = &services; }

    /// From the waves, when the night's last zombie has died: the night is won and the window opens.
    void OpenNightEndWindow() override;

private:
    void OnContinueButton(engine::Button& button);

    const WindowServices* _services = nullptr;
    engine::Connection _continueClicked;
};

}  // namespace gravetap::windows
