// A widget that reacts to pointers. The event system finds, above the widget that was hit, the
// nearest handler that takes each kind of event (press, drag, scroll, keyboard focus) and calls
// its hooks; so a button inside a scroll list gets the press while the list gets the drag.
#pragma once

#include <string_view>

#include "engine/scene/Component.h"
#include "engine/ui/EditKey.h"
#include "engine/ui/PointerEventData.h"

namespace gravetap::engine {

class UiPointerHandler : public Component {
public:
    [[nodiscard]] virtual bool TakesPress() const { return false; }
    [[nodiscard]] virtual bool TakesDrag() const { return false; }
    [[nodiscard]] virtual bool TakesScroll() const { return false; }
    /// Asked at each press on it: whether it takes the keyboard's text from now on.
    [[nodiscard]] virtual bool TakesKeyboardFocus() const { return false; }
    /// A drag that starts at the press instead of after the drag threshold (a slider follows the
    /// finger at once; a list waits to tell a tap from a swipe).
    [[nodiscard]] virtual bool DragsWithoutThreshold() const { return false; }

protected:
    UiPointerHandler() = default;

    friend class UiEventSystem;

    virtual void OnPointerDown(const PointerEventData& event) { static_cast<void>(event); }
    /// The pointer that went down on this handler went up, wherever it is now.
    virtual void OnPointerUp(const PointerEventData& event) { static_cast<void>(event); }
    /// Down and up over this handler, and no drag took the pointer in between.
    virtual void OnPointerClick(const PointerEventData& event) { static_cast<void>(event); }
    virtual void OnBeginDrag(const PointerEventData& event) { static_cast<void>(event); }
    virtual void OnDrag(const PointerEventData& event) { static_cast<void>(event); }
    virtual void OnEndDrag(const PointerEventData& event) { static_cast<void>(event); }
    virtual void OnScroll(const PointerEventData& event) { static_cast<void>(event); }
    virtual void OnFocusChanged(bool focused) { static_cast<void>(focused); }
    /// Typed text, UTF-8, while it has the focus.
    virtual void OnTextInput(std::string_view text) { static_cast<void>(text); }
    /// Returns whether it keeps the focus after the key.
    virtual bool OnEditKey(EditKey key) {
        static_cast<void>(key);
        return true;
    }
};

}  // namespace gravetap::engine
