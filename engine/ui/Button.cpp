// Button press, release and click.
#include "engine/ui/Button.h"

namespace gravetap::engine {

// Counts accepted presses, so that a release fires only while one is open, even if the button has
// stopped being interactable since; OnDisable drops the open presses without firing a release.
void Button::OnPointerDown(const PointerEventData& event) {
    static_cast<void>(event);
    if (!IsInteractable()) {
        return;
    }
    ++_pressCount;
    _pressed.Fire(*this);
}

void Button::OnPointerUp(const PointerEventData& event) {
    static_cast<void>(event);
    if (_pressCount == 0) {
        return;
    }
    --_pressCount;
    _released.Fire(*this);
}

void Button::OnPointerClick(const PointerEventData& event) {
    static_cast<void>(event);
    if (IsInteractable()) {
        _clicked.Fire(*this);
    }
}

void Button::OnDisable() {
    _pressCount = 0;
}

}  // namespace gravetap::engine
