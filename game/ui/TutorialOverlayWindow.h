// What the window manager needs of the tutorial's full-screen overlay: whether the active action
// has a page, and the action itself as the overlay's argument. The tutorial's overlay derives from it.
#pragma once

#include "game/shared/TutorialAction.h"
#include "game/ui/UpdatableWindowBase.h"

namespace gravetap::ui {

class TutorialOverlayWindow : public UpdatableWindowBase<shared::TutorialAction> {
public:
    /// True when the overlay has a page for the action: it is shown exactly while such an action is active.
    [[nodiscard]] virtual bool NeedToShow(shared::TutorialAction action) const = 0;

protected:
    using UpdatableWindowBase::UpdatableWindowBase;
};

}  // namespace gravetap::ui
