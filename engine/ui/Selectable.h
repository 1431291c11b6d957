// A control the player operates (button, slider, input field): it has its own interactable switch,
// and canvas groups above it can switch it off too. A control that is not interactable still
// catches touches, so they do not reach what lies behind it.
#pragma once

#include "engine/ui/UiPointerHandler.h"

namespace gravetap::engine {

class Selectable : public UiPointerHandler {
public:
    /// The control's own switch.
    [[nodiscard]] bool Interactable() const noexcept { return _interactable; }
    void SetInteractable(bool interactable) noexcept { _interactable = interactable; }
    /// Its own switch, every group above it, and the control active and enabled.
    [[nodiscard]] bool IsInteractable() const noexcept;

protected:
    Selectable() = default;

private:
    bool _interactable = true;
};

}  // namespace gravetap::engine
