// Per-frame pointer state from the events between frames.
#include "engine/input/Input.h"

#include "engine/logging/Log.h"

namespace gravetap::engine {

namespace {

// Gathers mouse and touch reports as they arrive and turns them into state that is steady for a
// frame. The feeding calls store pending values and raise a pointer event at once, without waiting
// for a frame; BeginFrame then moves the pending values into the frame values that the getters
// read, and EndFrame clears the parts that last one frame. With _simulateMouse set, one finger at
// a time also drives the primary mouse button. A touch keeps its slot until a frame has shown its
// end.
constexpr std::size_t IndexOf(MouseButton button) noexcept {
    return static_cast<std::size_t>(button);
}

}  // namespace

// ---- fed between frames ---------------------------------------------------------------------------

void Input::MouseMoved(glm::vec2 screenPosition) {
    SetPendingMousePosition(screenPosition);
    Raise(PointerAction::Move, MousePointerId, screenPosition);
}

void Input::MouseButtonChanged(MouseButton button, bool isDown, glm::vec2 screenPosition) {
    // PressButton indexes _buttons without a check, so an unknown button has to stop here.
    if (IndexOf(button) >= MouseButtonCount) {
        Log::Warn("Input: unknown mouse button {} ignored", static_cast<int>(button));
        return;
    }
    SetPendingMousePosition(screenPosition);
    PressButton(button, isDown);
    // Other buttons change only the polled state. A repeated report still raises an event,
    // although PressButton ignores it.
    if (button == MouseButton::Primary) {
        Raise(isDown ? PointerAction::Down : PointerAction::Up, MousePointerId, screenPosition);
    }
}

void Input::MouseScrolled(glm::vec2 steps) {
    // Steps add up until the next frame, so reports of 1 and 2 are read as 3, while each event
    // carries only its own steps.
    _pendingScroll += steps;
    Raise(PointerAction::Scroll, MousePointerId, _pendingMousePosition, steps);
}

void Input::TouchDown(PointerId fingerId, glm::vec2 screenPosition) {
    // A second down without an up between them ends the old touch at its last position. Releasing
    // the primary finger here lets the same finger become primary again below, so the next frame
    // sees both an up and a down.
    if (TouchSlot* stale = FindLiveSlot(fingerId)) {
        stale->isLifted = true;
        ReleasePrimaryFinger(fingerId, stale->position);
    }
    // Lifted touches count towards the limit too, until EndFrame removes their slots.
    if (_slotCount == MaxTouches) {
        Log::Warn("Input: more than {} touches at once, finger {} ignored", MaxTouches, fingerId);
    } else {
        TouchSlot& slot = _slots[_slotCount++];
        slot = TouchSlot{};
        slot.fingerId = fingerId;
        slot.position = screenPosition;
        slot.framePosition = screenPosition;
        // Only a finger that got a slot can become primary, and only while there is none. It moves
        // the polled mouse and presses its button, but raises no event under MousePointerId.
        if (_simulateMouse && !_primaryFinger) {
            _primaryFinger = fingerId;
            SetPendingMousePosition(screenPosition);
            PressButton(MouseButton::Primary, true);
        }
    }
    Raise(PointerAction::Down, fingerId, screenPosition);
}

void Input::TouchMoved(PointerId fingerId, glm::vec2 screenPosition) {
    if (TouchSlot* slot = FindLiveSlot(fingerId)) {
        slot->position = screenPosition;
        if (_primaryFinger == fingerId) {
            SetPendingMousePosition(screenPosition);
        }
    }
    Raise(PointerAction::Move, fingerId, screenPosition);
}

void Input::TouchUp(PointerId fingerId, glm::vec2 screenPosition) {
    if (TouchSlot* slot = FindLiveSlot(fingerId)) {
        // Stored before the slot is marked as lifted, so the frame that shows the end includes the
        // last movement.
        slot->position = screenPosition;
        slot->isLifted = true;
        ReleasePrimaryFinger(fingerId, screenPosition);
    }
    Raise(PointerAction::Up, fingerId, screenPosition);
}

void Input::TouchCanceled(PointerId fingerId) {
    glm::vec2 position{0.0F};
    if (TouchSlot* slot = FindLiveSlot(fingerId)) {
        slot->isLifted = true;
        slot->isCanceled = true;
        position = slot->position;
        ReleasePrimaryFinger(fingerId, position);
    }
    Raise(PointerAction::Cancel, fingerId, position);
}

// ---- frames ---------------------------------------------------------------------------------------

void Input::BeginFrame() {
    // Closes a frame the caller left open, so that touches already shown as ended are removed
    // before phases are worked out again. After an explicit EndFrame this does nothing.
    EndFrame();
    _isFrameOpen = true;

    for (ButtonState& button : _buttons) {
        // A press and release between two frames set both flags, so the frame reports down and up
        // together while held is false.
        button.frameDown = button.wentDown;
        button.frameUp = button.wentUp;
        button.frameHeld = button.isDown;
        button.wentDown = false;
        button.wentUp = false;
    }
    _mousePosition = _pendingMousePosition;
    // Must run before the previous position is overwritten on the next line, or the delta would be
    // zero.
    _mouseDelta = _mousePosition - _previousFrameMousePosition;
    _previousFrameMousePosition = _mousePosition;
    _scrollDelta = _pendingScroll;
    _pendingScroll = glm::vec2{0.0F};

    for (std::size_t i = 0; i < _slotCount; ++i) {
        TouchSlot& slot = _slots[i];
        slot.delta = slot.position - slot.framePosition;
        slot.framePosition = slot.position;
        // Began comes before the lifted test, so a quick tap takes two frames: Began, then Ended.
        // Movement before the first frame is dropped: down at x = 10 and moved to 14 shows Began
        // at 14 with no delta, and a later move to 20 gives 6.
        if (!slot.beganShown) {
            // A touch that also ended before this frame shows its end in the next one.
            slot.beganShown = true;
            slot.phase = TouchPhase::Began;
            slot.delta = glm::vec2{0.0F};
        } else if (slot.isLifted) {
            slot.phase = slot.isCanceled ? TouchPhase::Canceled : TouchPhase::Ended;
        } else {
            slot.phase = slot.delta != glm::vec2{0.0F} ? TouchPhase::Moved : TouchPhase::Stationary;
        }
    }
    PublishTouches();
}

void Input::EndFrame() {
    if (!_isFrameOpen) {
        return;
    }
    _isFrameOpen = false;
    // frameHeld is left alone, so a held button still reads as held between frames.
    for (ButtonState& button : _buttons) {
        button.frameDown = false;
        button.frameUp = false;
    }
    _mouseDelta = glm::vec2{0.0F};
    _scrollDelta = glm::vec2{0.0F};
    // Runs backwards because RemoveSlot shifts later slots down: with three slots, removing index
    // 1 moves slot 2 there, already handled, and the loop goes on to 0.
    for (std::size_t i = _slotCount; i-- > 0;) {
        TouchSlot& slot = _slots[i];
        if (slot.phase == TouchPhase::Ended || slot.phase == TouchPhase::Canceled) {
            RemoveSlot(i);
        } else {
            // A touch lifted before its Began was shown also passes here; isLifted stays set, so
            // the next BeginFrame gives it its end phase.
            slot.phase = TouchPhase::Stationary;
            slot.delta = glm::vec2{0.0F};
        }
    }
    PublishTouches();
}

// ---- read -----------------------------------------------------------------------------------------

bool Input::GetMouseButtonDown(MouseButton button) const noexcept {
    return IndexOf(button) < MouseButtonCount && _buttons[IndexOf(button)].frameDown;
}

bool Input::GetMouseButton(MouseButton button) const noexcept {
    return IndexOf(button) < MouseButtonCount && _buttons[IndexOf(button)].frameHeld;
}

bool Input::GetMouseButtonUp(MouseButton button) const noexcept {
    return IndexOf(button) < MouseButtonCount && _buttons[IndexOf(button)].frameUp;
}

// Searches the published touches, so a finger put down since the last publish is not found yet.
// The pointer is into shared storage that later frames overwrite, so it should not be kept.
const Touch* Input::FindTouch(PointerId fingerId) const noexcept {
    for (const Touch& touch : Touches()) {
        if (touch.fingerId == fingerId) {
            return &touch;
        }
    }
    return nullptr;
}

// ---- internals ------------------------------------------------------------------------------------

void Input::PressButton(MouseButton button, bool isDown) {
    ButtonState& state = _buttons[IndexOf(button)];
    if (state.isDown == isDown) {
        return;  // a repeated report of the same state
    }
    // The went flags are only set here and cleared by BeginFrame, so a release does not erase an
    // earlier press from the same interval.
    state.isDown = isDown;
    (isDown ? state.wentDown : state.wentUp) = true;
}

void Input::SetPendingMousePosition(glm::vec2 position) noexcept {
    if (!_hasMousePosition) {
        // The first position known is no movement.
        _hasMousePosition = true;
        // Without this the first frame would report a jump from the initial position to the real
        // one.
        _previousFrameMousePosition = position;
    }
    _pendingMousePosition = position;
}

void Input::ReleasePrimaryFinger(PointerId fingerId, glm::vec2 position) {
    // An empty _primaryFinger differs from any id, so this also returns when no finger is primary.
    // Fingers still down are not promoted; the next TouchDown picks the new primary.
    if (_primaryFinger != fingerId) {
        return;
    }
    _primaryFinger.reset();
    SetPendingMousePosition(position);
    PressButton(MouseButton::Primary, false);
}

Input::TouchSlot* Input::FindLiveSlot(PointerId fingerId) noexcept {
    for (std::size_t i = 0; i < _slotCount; ++i) {
        // Lifted slots are skipped, so a finger id used again before its old slot is removed gets
        // a slot of its own.
        if (_slots[i].fingerId == fingerId && !_slots[i].isLifted) {
            return &_slots[i];
        }
    }
    return nullptr;
}

// Needs an index below _slotCount. Shifting, rather than swapping in the last slot, keeps touches
// in the order they began.
void Input::RemoveSlot(std::size_t index) noexcept {
    for (std::size_t i = index + 1; i < _slotCount; ++i) {
        _slots[i - 1] = _slots[i];
    }
    --_slotCount;
}

void Input::PublishTouches() noexcept {
    for (std::size_t i = 0; i < _slotCount; ++i) {
        const TouchSlot& slot = _slots[i];
        _touches[i] = Touch{slot.fingerId, slot.position, slot.delta, slot.phase};
    }
    _touchCount = _slotCount;
}

void Input::Raise(PointerAction action, PointerId pointerId, glm::vec2 position, glm::vec2 scroll) {
    _pointerEvents.Fire(PointerEvent{action, pointerId, position, scroll});
}

}  // namespace gravetap::engine
