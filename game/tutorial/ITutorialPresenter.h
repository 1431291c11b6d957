// What the tutorial tells the screens: the overlay of a new step (the window manager), the HUD's
// stage and its tutorial line. The HUD side implements it; without one the tutorial runs unseen.
#pragma once

#include <string_view>

#include "game/shared/TutorialAction.h"
#include "game/tutorial/UIUnlockState.h"

namespace gravetap::tutorial {

class ITutorialPresenter {
public:
    virtual ~ITutorialPresenter() = default;

    virtual void OnNewTutorialStep(shared::TutorialAction action) = 0;
    virtual void OnUpdateUiUnlockState(UIUnlockState stage) = 0;
    /// An empty text hides the line.
    virtual void UpdateTutorialText(std::string_view text) = 0;

protected:
    ITutorialPresenter() = default;
    ITutorialPresenter(const ITutorialPresenter&) = default;
    ITutorialPresenter& operator=(const ITutorialPresenter&) = default;
};

}  // namespace gravetap::tutorial
