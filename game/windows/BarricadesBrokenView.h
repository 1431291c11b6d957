// The look of the barricades-broken window: a dark backdrop carrying the copy of the HUD's currency
// row, and a panel with the message, built hidden under the windows' canvas for the manager to find.
#pragma once

#include "game/ui/MessageWindowView.h"
#include "game/windows/BarricadesBrokenWindow.h"

namespace gravetap::windows {

class BarricadesBrokenView final : public ui::MessageWindowView<BarricadesBrokenWindow> {
public:
    /// Builds the widgets as the last child of `windowsParent`, hidden; the scene owns them.
    BarricadesBrokenView(engine::Scene& scene, engine::Transform& windowsParent, engine::TweenEngine& tweens,
                         const engine::Localisation& localisation, shared::Signals& signals);
};

}  // namespace gravetap::windows
