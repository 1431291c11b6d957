// The tank boost's window: what the tankist and the tank would deal, and the video that sends them
// to the barricades for the boost's time. The boosts start the pair for a watched video; the window
// only describes the offer and gives way.
#pragma once

#include "engine/signals/Connection.h"
#include "game/shared/AdType.h"
#include "game/ui/WindowBase.h"

namespace gravetap::engine {
class Button;
class Localisation;
class Scene;
class TextLabel;
class Transform;
}  // namespace gravetap::engine

namespace gravetap::windows {

struct WindowFrame;
struct WindowServices;

class TankWindow final : public ui::WindowBase {
public:
    /// {0} the tankist's damage per second, {1} the tank's damage per shot.
    static constexpr const char* DescriptionTerm = "TankWindowSpecOffText";

    static TankWindow& Build(engine::Scene& scene, engine::Transform& windowsParent,
                             const engine::Localisation& localisation);

    TankWindow(const WindowFrame& frame, engine::Scene& scene, const engine::Localisation& localisation);

    void Inject(const WindowServices& services) noexcept { _services = &services; }

protected:
    void OnGOEnable() override;
    void OnGODisable() override;
    void OnShowStart() override;
    void OnDisplayChanged() override;
    void OnHideStart() override;

private:
    void OnStartButton(engine::Button& button);
    void OnAdFinished(shared::AdType adType, bool isFinished);
    void OnCloseButton(engine::Button& button);

    const engine::Localisation& _localisation;
    engine::TextLabel& _descriptionText;
    const WindowServices* _services = nullptr;
    engine::Connection _adFinished;
    engine::Connection _startClicked;
    engine::Connection _closeClicked;
};

}  // namespace gravetap::windows
