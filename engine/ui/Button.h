// A button: Pressed when a pointer goes down on it, Released when that pointer goes up, Clicked
// when it goes up over the button again without a drag taking it away. Nothing is raised while it
// is not interactable; a press taken before it was switched off is still released.
// Subclasses that add press feedback override the hooks and call these first.
#pragma once

#include "engine/signals/Signal.h"
#include "engine/ui/Selectable.h"

namespace gravetap::engine {

class Button : public Selectable {
public:
    Button() = default;

    [[nodiscard]] Signal<Button&>& Pressed() noexcept { return _pressed; }
    [[nodiscard]] Signal<Button&>& Released() noexcept { return _released; }
    [[nodiscard]] Signal<Button&>& Clicked() noexcept { return _clicked; }

    /// Held down by at least one pointer.
    [[nodiscard]] bool IsPressed() const noexcept { return _pressCount > 0; }

    [[nodiscard]] bool TakesPress() const override { return true; }

protected:
    void OnPointerDown(const PointerEventData& event) override;
    void OnPointerUp(const PointerEventData& event) override;
    void OnPointerClick(const PointerEventData& event) override;
    void OnDisable() override;

private:
    Signal<Button&> _pressed;
    Signal<Button&> _released;
    Signal<Button&> _clicked;
    int _pressCount = 0;
};

}  // namespace gravetap::engine
