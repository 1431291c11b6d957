// Pointer and keyboard routing to the widgets.
#include "engine/ui/UiEventSystem.h"

#include <exception>
#include <glm/geometric.hpp>

#include "engine/logging/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasStack.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/UiPointerHandler.h"
#include "engine/ui/UiRaycaster.h"

namespace gravetap::engine {

namespace {

using Capability = bool (UiPointerHandler::*)() const;

// The nearest active handler with the capability, from the hit widget up to its canvas.
UiPointerHandler* FindHandler(SceneObject* hit, Capability takes) {
    // A null hit skips the loop and gives null, so callers can pass a miss straight in.
    for (SceneObject* current = hit; current != nullptr;) {
        for (const auto& component : current->Components()) {
            auto* handler = dynamic_cast<UiPointerHandler*>(component.get());
            if (handler != nullptr && handler->IsActiveAndEnabled() && (handler->*takes)()) {
                return handler;
            }
        }
        // The canvas object's own components have been tried by now, so a handler placed on the
        // canvas itself can still be found, but nothing above it can.
        if (current->GetComponent<Canvas>() != nullptr) {
            break;
        }
        Transform* parent = current->GetTransform().Parent();
        current = parent != nullptr ? &parent->Owner() : nullptr;
    }
    return nullptr;
}

// A widget's callback that throws is logged; the pointer's state stays consistent either way.
template <typename Call>
void Guarded(const char* what, Call&& call) noexcept {
    try {
        call();
    } catch (const std::exception& error) {
        Log::Exception(what, error);
    } catch (...) {
        Log::Error("{}: unknown exception", what);
    }
}

}  // namespace

// ---- pointers -------------------------------------------------------------------------------------

void UiEventSystem::HandlePointerEvent(const PointerEvent& event) {
    switch (event.action) {
        case PointerAction::Down:
            PointerDown(event.pointerId, event.screenPosition);
            return;
        case PointerAction::Move:
            PointerMove(event.pointerId, event.screenPosition);
            return;
        case PointerAction::Up:
            PointerUp(event.pointerId, event.screenPosition);
            return;
        case PointerAction::Cancel:
            PointerCancel(event.pointerId);
            return;
        case PointerAction::Scroll:
            PointerScroll(event.pointerId, event.screenPosition, event.scrollDelta);
            return;
    }
}

// The order matters: an old press is released first, then the focus moves, then the handlers are
// stored and the press is announced. The slot has to hold both references before OnPointerDown
// runs, because that callback may feed in further events for the same pointer.
void UiEventSystem::PointerDown(PointerId pointerId, glm::vec2 screenPosition) {
    PointerSlot* slot = AcquireSlot(pointerId, screenPosition);
    if (slot == nullptr) {
        return;
    }
    if (slot->isDown) {
        // The cancel leaves the slot in use, and slots sit in a fixed array, so `slot` still
        // points at this pointer's entry afterwards.
        PointerCancel(pointerId);  // its release was lost; do not leave a handler held
    }
    slot->isDown = true;
    slot->isDragging = false;
    slot->eligibleForClick = true;
    slot->pressPosition = screenPosition;
    PointerEventData data;
    SceneObject* hit = Track(*slot, screenPosition, data);

    UiPointerHandler* pressHandler = FindHandler(hit, &UiPointerHandler::TakesPress);
    // A press on empty space, or on a handler that does not want the keyboard, gives null here and
    // so takes the focus away from whoever had it.
    UiPointerHandler* focusTarget =
        pressHandler != nullptr && pressHandler->TakesKeyboardFocus() ? pressHandler : nullptr;
    if (focusTarget != Resolve(_focus)) {
        SetFocus(focusTarget);
    }
    slot->press = MakeRef(pressHandler);
    slot->drag = MakeRef(FindHandler(hit, &UiPointerHandler::TakesDrag));
    if (pressHandler != nullptr) {
        Guarded("UiEventSystem OnPointerDown", [&] { pressHandler->OnPointerDown(data); });
    }
    // OnPointerDown may have destroyed the drag handler or ended the press, so the reference is
    // resolved again and `isDown` is tested again before a drag starts.
    UiPointerHandler* dragHandler = Resolve(slot->drag);
    if (slot->isDown && dragHandler != nullptr && dragHandler->DragsWithoutThreshold()) {
        BeginDrag(*slot, data);
    }
}

// Moves are tracked even while the pointer is up, which keeps the over-interface answer current
// for a hovering mouse. Only a pressed pointer goes on to the drag logic.
void UiEventSystem::PointerMove(PointerId pointerId, glm::vec2 screenPosition) {
    PointerSlot* slot = AcquireSlot(pointerId, screenPosition);
    if (slot == nullptr) {
        return;
    }
    PointerEventData data;
    Track(*slot, screenPosition, data);
    if (!slot->isDown) {
        return;
    }
    if (!slot->isDragging) {
        // The distance is taken from the press and not from the last move, so slow movement adds
        // up. With a threshold of 10, a press at (100, 100) moved to (106, 108) is exactly 10 away
        // and starts the drag. Without a drag handler the pointer can travel any distance and
        // still be eligible for a click.
        if (Resolve(slot->drag) == nullptr ||
            glm::distance(screenPosition, slot->pressPosition) < _dragThreshold) {
            return;
        }
        BeginDrag(*slot, data);
    }
    // The move that crosses the threshold gets OnBeginDrag and then OnDrag with the same data.
    // Resolving again covers a handler that was destroyed, or a pointer that was released, during
    // OnBeginDrag.
    if (UiPointerHandler* dragHandler = Resolve(slot->drag); dragHandler != nullptr && slot->isDragging) {
        Guarded("UiEventSystem OnDrag", [&] { dragHandler->OnDrag(data); });
    }
}

// The slot stays in use after the release, which lets IsPointerOverUiElement still answer for a
// lifted finger. A release with no press before it only updates the position and the hit result.
void UiEventSystem::PointerUp(PointerId pointerId, glm::vec2 screenPosition) {
    PointerSlot* slot = AcquireSlot(pointerId, screenPosition);
    if (slot == nullptr) {
        return;
    }
    PointerEventData data;
    SceneObject* hit = Track(*slot, screenPosition, data);
    if (slot->isDown) {
        ReleaseSlot(*slot, data, hit);
    }
}

void UiEventSystem::PointerCancel(PointerId pointerId) {
    // Uses FindSlot and not AcquireSlot, so cancelling an unknown pointer does not take up a slot.
    PointerSlot* slot = FindSlot(pointerId);
    if (slot == nullptr || !slot->isDown) {
        return;
    }
    PointerEventData data;
    data.pointerId = pointerId;
    data.screenPosition = slot->position;
    data.pressScreenPosition = slot->pressPosition;
    // With a null hit the search for a press handler finds nothing, which rules out a click;
    // OnPointerUp and, for a running drag, OnEndDrag are still sent.
    ReleaseSlot(*slot, data, nullptr);
}

// Scrolling goes by what lies under the pointer now and leaves the press and drag state alone, so
// the wheel works in the middle of a press.
void UiEventSystem::PointerScroll(PointerId pointerId, glm::vec2 screenPosition, glm::vec2 wheelSteps) {
    PointerSlot* slot = AcquireSlot(pointerId, screenPosition);
    if (slot == nullptr) {
        return;
    }
    PointerEventData data;
    SceneObject* hit = Track(*slot, screenPosition, data);
    data.scrollDelta = wheelSteps;
    if (UiPointerHandler* handler = FindHandler(hit, &UiPointerHandler::TakesScroll)) {
        Guarded("UiEventSystem OnScroll", [&] { handler->OnScroll(data); });
    }
}

// Returns the result stored by the pointer's last tracked event and makes no new hit test, so
// changes to the widgets since then do not alter it.
bool UiEventSystem::IsPointerOverUiElement(PointerId pointerId) const noexcept {
    for (const PointerSlot& slot : _slots) {
        if (slot.inUse && slot.id == pointerId) {
            return slot.overUi;
        }
    }
    return false;
}

SceneObject* UiEventSystem::Raycast(glm::vec2 screenPosition) const {
    return RaycastUi(_canvases, screenPosition);
}

UiEventSystem::PointerSlot* UiEventSystem::FindSlot(PointerId pointerId) noexcept {
    for (PointerSlot& slot : _slots) {
        if (slot.inUse && slot.id == pointerId) {
            return &slot;
        }
    }
    return nullptr;
}

UiEventSystem::PointerSlot* UiEventSystem::AcquireSlot(PointerId pointerId, glm::vec2 screenPosition) {
    if (PointerSlot* known = FindSlot(pointerId)) {
        return known;
    }
    // A free slot, else the one left longest ago by a pointer that is no longer down (a lifted
    // finger is kept until then so that the frame can still ask where it was).
    PointerSlot* chosen = nullptr;
    for (PointerSlot& slot : _slots) {
        if (!slot.inUse) {
            chosen = &slot;
            break;
        }
        // Pressed pointers are never evicted. Between two lifted ones with `lastUse` 7 and 12, the
        // one with 7 gives up its slot.
        if (!slot.isDown && (chosen == nullptr || slot.lastUse < chosen->lastUse)) {
            chosen = &slot;
        }
    }
    if (chosen == nullptr) {
        Log::Warn("UiEventSystem: more than {} pointers at once, pointer {} ignored", MaxPointers, pointerId);
        return nullptr;
    }
    *chosen = PointerSlot{};
    chosen->id = pointerId;
    chosen->inUse = true;
    // Starting at the event's own position makes the first delta that Track computes zero instead
    // of a jump from the origin.
    chosen->position = screenPosition;
    chosen->pressPosition = screenPosition;
    return chosen;
}

// Every event that has a position passes through here before its handlers are called. The delta
// must be computed before `slot.position` is overwritten, or it would always be zero. While the
// pointer is up, the press position reported is simply the current one.
SceneObject* UiEventSystem::Track(PointerSlot& slot, glm::vec2 screenPosition, PointerEventData& data) {
    data.pointerId = slot.id;
    data.screenPosition = screenPosition;
    data.pressScreenPosition = slot.isDown ? slot.pressPosition : screenPosition;
    data.screenDelta = screenPosition - slot.position;
    slot.position = screenPosition;
    // The counter is shared by all slots and grows with each tracked event, so it orders them by
    // recency for AcquireSlot without needing a clock.
    slot.lastUse = ++_useCounter;
    SceneObject* hit = RaycastUi(_canvases, screenPosition);
    slot.overUi = hit != nullptr;
    return hit;
}

// Does nothing if the drag handler is gone, and `isDragging` then stays false; callers therefore
// check that flag before sending OnDrag.
void UiEventSystem::BeginDrag(PointerSlot& slot, const PointerEventData& data) {
    UiPointerHandler* dragHandler = Resolve(slot.drag);
    if (dragHandler == nullptr) {
        return;
    }
    slot.isDragging = true;
    // A list that takes the finger takes it from the button pressed inside it: that button is
    // released and will not be clicked.
    UiPointerHandler* pressHandler = Resolve(slot.press);
    // When one handler takes both the press and the drag, its press is kept: it still gets
    // OnPointerUp on release, and a click if the release is over it.
    if (pressHandler != dragHandler) {
        slot.eligibleForClick = false;
        // Clearing the reference before the callback keeps ReleaseSlot from sending this handler a
        // second OnPointerUp.
        slot.press = HandlerRef{};
        if (pressHandler != nullptr) {
            Guarded("UiEventSystem OnPointerUp", [&] { pressHandler->OnPointerUp(data); });
        }
    }
    Guarded("UiEventSystem OnBeginDrag", [&] { dragHandler->OnBeginDrag(data); });
}

void UiEventSystem::ReleaseSlot(PointerSlot& slot, const PointerEventData& data, SceneObject* hitAtRelease) {
    // The handlers are read into locals first because the references are cleared below, before any
    // callback runs.
    UiPointerHandler* pressHandler = Resolve(slot.press);
    UiPointerHandler* dragHandler = slot.isDragging ? Resolve(slot.drag) : nullptr;
    // Handlers are compared, not the widgets hit. Pressing a button's label and releasing on its
    // icon both lead up to the same button, so that counts as a click.
    const bool clicks = slot.eligibleForClick && pressHandler != nullptr &&
                        FindHandler(hitAtRelease, &UiPointerHandler::TakesPress) == pressHandler;
    // Settle the slot before calling out, so that a handler that feeds events back sees it up.
    slot.isDown = false;
    slot.isDragging = false;
    slot.eligibleForClick = false;
    slot.press = HandlerRef{};
    slot.drag = HandlerRef{};
    // Callbacks arrive in a fixed order: OnPointerUp, then OnPointerClick, then OnEndDrag. A drag
    // handler that was stored but never began dragging hears nothing.
    if (pressHandler != nullptr) {
        Guarded("UiEventSystem OnPointerUp", [&] { pressHandler->OnPointerUp(data); });
        if (clicks) {
            Guarded("UiEventSystem OnPointerClick", [&] { pressHandler->OnPointerClick(data); });
        }
    }
    if (dragHandler != nullptr) {
        Guarded("UiEventSystem OnEndDrag", [&] { dragHandler->OnEndDrag(data); });
    }
}

// ---- keyboard -------------------------------------------------------------------------------------

void UiEventSystem::TextInput(std::string_view text) {
    if (UiPointerHandler* focused = FocusedHandler()) {
        Guarded("UiEventSystem OnTextInput", [&] { focused->OnTextInput(text); });
    }
}

void UiEventSystem::EditKeyPressed(EditKey key) {
    UiPointerHandler* focused = FocusedHandler();
    if (focused == nullptr) {
        return;
    }
    // Starts as true so that a handler that throws, and so returns no answer, keeps the focus.
    bool keepsFocus = true;
    Guarded("UiEventSystem OnEditKey", [&] { keepsFocus = focused->OnEditKey(key); });
    // The key may have moved the focus elsewhere or destroyed the handler; clearing is right only
    // if this handler still holds it.
    if (!keepsFocus && Resolve(_focus) == focused) {
        ClearFocus();
    }
}

// Asking can change state: a focused handler that has become inactive or disabled loses the focus
// here and is told so through OnFocusChanged(false).
UiPointerHandler* UiEventSystem::FocusedHandler() {
    UiPointerHandler* focused = Resolve(_focus);
    if (focused != nullptr && !focused->IsActiveAndEnabled()) {
        ClearFocus();
        return nullptr;
    }
    return focused;
}

void UiEventSystem::ClearFocus() {
    SetFocus(nullptr);
}

void UiEventSystem::SetFocus(UiPointerHandler* handler) {
    UiPointerHandler* previous = Resolve(_focus);
    // The new focus is stored before either callback, so a handler that asks for the focus from
    // inside one sees the new holder. The previous handler has to be resolved first, while the old
    // reference still exists. The loser is told before the gainer, and setting the same handler
    // again calls neither.
    _focus = MakeRef(handler);
    if (previous != nullptr && previous != handler) {
        Guarded("UiEventSystem OnFocusChanged", [&] { previous->OnFocusChanged(false); });
    }
    if (handler != nullptr && handler != previous) {
        Guarded("UiEventSystem OnFocusChanged", [&] { handler->OnFocusChanged(true); });
    }
}

// ---- handler references ---------------------------------------------------------------------------

UiEventSystem::HandlerRef UiEventSystem::MakeRef(UiPointerHandler* handler) const noexcept {
    if (handler == nullptr) {
        return HandlerRef{};
    }
    SceneObject& owner = handler->Owner();
    // The handler is stored twice, as its own type for calling and as a Component pointer for
    // comparing with the owner's components. The id and the canvas generation let Resolve detect a
    // stale reference without touching the handler.
    return HandlerRef{handler, handler, &owner.GetScene(), owner.GetInstanceID(), _canvases.Generation()};
}

UiPointerHandler* UiEventSystem::Resolve(const HandlerRef& ref) const noexcept {
    // A canvas leaving the stack may take its scene with it; only then can the scene pointer be
    // stale, so such references are dropped before it is followed.
    if (ref.handler == nullptr || ref.generation != _canvases.Generation()) {
        return nullptr;
    }
    // The object is looked up by id because its address may no longer be valid.
    const SceneObject* owner = ref.scene->FindByInstanceId(ref.objectId);
    if (owner == nullptr) {
        return nullptr;
    }
    // The object can outlive a component removed from it, so the handler counts as alive only if
    // its address is still in the list. Whether it is enabled is not checked here; FocusedHandler
    // does that for the focus.
    for (const auto& component : owner->Components()) {
        if (component.get() == ref.component) {
            return ref.handler;
        }
    }
    return nullptr;
}

}  // namespace gravetap::engine
