// A page whose finger points at the close button of the window opened last (the overlay itself not
// counted): for the step that waits for the player to close what is open.
#pragma once

#include "game/windows/TutorialPage.h"

namespace gravetap::windows {

class TutorialCloseButtonPage final : public TutorialPage {
public:
    /// Where the windows' frames put their close button.
    static constexpr const char* CloseButtonPath = "Panel/CloseButton";

    [[nodiscard]] bool HasFingerTarget() const noexcept override { return true; }
    [[nodiscard]] engine::SceneObject* FingerTarget() const override;
};

}  // namespace gravetap::windows
