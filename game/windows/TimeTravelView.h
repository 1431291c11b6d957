// The look of the time-travel window: an opaque backdrop that hides the field during the jump, the
// copy of the HUD's currency row above it, and a panel with the span's message.
#pragma once

#include "game/ui/MessageWindowView.h"
#include "game/windows/TimeTravelWindow.h"

namespace gravetap::windows {

class TimeTravelView final : public ui::MessageWindowView<TimeTravelWindow> {
public:
    /// Builds the widgets as the last child of `windowsParent`, hidden; the scene owns them.
    TimeTravelView(engine::Scene& scene, engine::Transform& windowsParent, engine::TweenEngine& tweens,
                   engine::Scheduler& scheduler, const engine::Localisation& localisation);
};

}  // namespace gravetap::windows
