// Routes pointers and the keyboard to the widgets. A press goes to the nearest press handler above
// the widget hit, a drag to the nearest drag handler (after the drag threshold, unless it drags at
// once), a release back to the handler that took the press, and a click to it when the release is
// over it again and no drag took the pointer. A press also moves the keyboard focus. Every event
// records whether its pointer is over the interface, so the game can leave alone touches that
// landed on a button, even one that closed its window. Nothing is allocated per event.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <glm/vec2.hpp>
#include <string_view>

#include "engine/input/PointerEvent.h"
#include "engine/ui/EditKey.h"

namespace gravetap::engine {

class CanvasStack;
class Component;
class Scene;
class SceneObject;
class UiPointerHandler;
struct PointerEventData;

class UiEventSystem {
public:
    /// The mouse and ten fingers; more at once are logged and ignored.
    static constexpr std::size_t MaxPointers = 11;

    explicit UiEventSystem(const CanvasStack& canvases) noexcept : _canvases(canvases) {}
    UiEventSystem(const UiEventSystem&) = delete;
    UiEventSystem& operator=(const UiEventSystem&) = delete;

    /// The entry point for the input's pointer events.
    void HandlePointerEvent(const PointerEvent& event);
    void PointerDown(PointerId pointerId, glm::vec2 screenPosition);
    void PointerMove(PointerId pointerId, glm::vec2 screenPosition);
    void PointerUp(PointerId pointerId, glm::vec2 screenPosition);
    /// The pointer is gone without a release (a touch cancelled, the window lost): handlers are
    /// released without a click.
    void PointerCancel(PointerId pointerId);
    void PointerScroll(PointerId pointerId, glm::vec2 screenPosition, glm::vec2 wheelSteps);

    /// Typed text (UTF-8) and editing keys, for the handler with the keyboard focus.
    void TextInput(std::string_view text);
    void EditKeyPressed(EditKey key);
    /// The handler with the keyboard focus, or null; the window starts text input while there is one.
    [[nodiscard]] UiPointerHandler* FocusedHandler();
    void ClearFocus();

    /// Whether the pointer's last event (a press, a move, a release) landed on a raycast target.
    /// False for a pointer never seen.
    [[nodiscard]] bool IsPointerOverUiElement(PointerId pointerId) const noexcept;
    /// The top-most widget at a screen point.
    [[nodiscard]] SceneObject* Raycast(glm::vec2 screenPosition) const;

    /// Pixels a pointer must move from its press before a list starts dragging.
    [[nodiscard]] float DragThreshold() const noexcept { return _dragThreshold; }
    void SetDragThreshold(float pixels) noexcept { _dragThreshold = pixels; }

private:
    // A handler held across events, checked before each use: its object may have been destroyed.
    struct HandlerRef {
        UiPointerHandler* handler = nullptr;
        const Component* component = nullptr;
        Scene* scene = nullptr;
        int objectId = 0;
        std::uint64_t generation = 0;
    };

    struct PointerSlot {
        PointerId id = MousePointerId;
        bool inUse = false;
        bool isDown = false;
        bool isDragging = false;
        bool eligibleForClick = false;
        bool overUi = false;
        glm::vec2 position{0.0F};
        glm::vec2 pressPosition{0.0F};
        HandlerRef press;
        HandlerRef drag;
        std::uint64_t lastUse = 0;
    };

    [[nodiscard]] PointerSlot* FindSlot(PointerId pointerId) noexcept;
    [[nodiscard]] PointerSlot* AcquireSlot(PointerId pointerId, glm::vec2 screenPosition);
    /// Moves the slot to the event's position; returns the event data and the object hit.
    SceneObject* Track(PointerSlot& slot, glm::vec2 screenPosition, PointerEventData& data);
    void BeginDrag(PointerSlot& slot, const PointerEventData& data);
    void ReleaseSlot(PointerSlot& slot, const PointerEventData& data, SceneObject* hitAtRelease);
    void SetFocus(UiPointerHandler* handler);

    [[nodiscard]] HandlerRef MakeRef(UiPointerHandler* handler) const noexcept;
    [[nodiscard]] UiPointerHandler* Resolve(const HandlerRef& ref) const noexcept;

    const CanvasStack& _canvases;
    std::array<PointerSlot, MaxPointers> _slots{};
    HandlerRef _focus;
    std::uint64_t _useCounter = 0;
    float _dragThreshold = 10.0F;
};

}  // namespace gravetap::engine
