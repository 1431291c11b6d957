// The look of the barricades-broken window: a dark backdrop carrying the copy of the HUD's currency
// row, and a panel with the message, built hidden under the windows' canvas for the manager to find.
#pragma once

#include "game/windows/BarricadesBrokenWindow.h"

namespace gravetap::engine {
class Scene;
class TextLabel;
class Transform;
}  // namespace gravetap::engine

namespace gravetap::windows {

class BarricadesBrokenView {
public:
    /// Builds the widgets as the last child of `windowsParent`, hidden; the scene owns them.
    BarricadesBrokenView(engine::Scene& scene, engine::Transform& windowsParent, engine::TweenEngine& tweens,
                         const engine::Localisation& localisation, shared::Signals& signals);

    [[nodiscard]] BarricadesBrokenWindow& Window() const noexcept { return *_window; }
    [[nodiscard]] const engine::TextLabel& Message() const noexcept { return *_message; }

private:
    BarricadesBrokenWindow* _window = nullptr;
    engine::TextLabel* _message = nullptr;
};

}  // namespace gravetap::windows
