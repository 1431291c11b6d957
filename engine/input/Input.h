// The pointer as the game reads it, one frame at a time: the mouse position and its movement,
// each button's "went down this frame", "held" and "went up this frame", and the touches with
// their phases. Fed at any time by the window backend, the automation driver or a test.
//
// Frames:
//  - Events arriving between frames wait. BeginFrame makes them the frame's state; the state then
//    holds still for the whole frame (its physics steps and its update).
//  - EndFrame closes the frame: touches that ended are dropped and the "this frame" flags and
//    movements go back to rest. A BeginFrame without an EndFrame before it closes the open frame.
//  - Nothing is lost between two frames: a press and release between them show as down and up in
//    the same frame; a touch that begins and ends between them shows Began in one frame and Ended
//    in the next.
//
// With mouse simulation on (the default), the first finger down also drives the mouse state, as
// phones do; the backend then leaves out the mouse events the system makes from touches.
// Every event is also raised at once on PointerEvents (the primary mouse button as pointer -1,
// fingers by their id, never the simulated mouse), which is what the interface listens to.
#pragma once

#include <array>
#include <cstddef>
#include <glm/vec2.hpp>
#include <optional>
#include <span>

#include "engine/input/MouseButton.h"
#include "engine/input/PointerEvent.h"
#include "engine/input/Touch.h"
#include "engine/signals/Signal.h"

namespace gravetap::engine {

class Input {
public:
    static constexpr std::size_t MaxTouches = 10;
    static constexpr std::size_t MouseButtonCount = 3;

    Input() = default;
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;

    // ---- fed between frames -----------------------------------------------------------------
    void MouseMoved(glm::vec2 screenPosition);
    void MouseButtonChanged(MouseButton button, bool isDown, glm::vec2 screenPosition);
    /// Wheel steps, y positive away from the user.
    void MouseScrolled(glm::vec2 steps);
    /// A finger id that is already down is taken as a new touch: its lift was lost.
    void TouchDown(PointerId fingerId, glm::vec2 screenPosition);
    void TouchMoved(PointerId fingerId, glm::vec2 screenPosition);
    void TouchUp(PointerId fingerId, glm::vec2 screenPosition);
    void TouchCanceled(PointerId fingerId);

    // ---- frames -------------------------------------------------------------------------------
    void BeginFrame();
    void EndFrame();

    // ---- read during a frame ------------------------------------------------------------------
    [[nodiscard]] glm::vec2 MousePosition() const noexcept { return _mousePosition; }
    /// Movement since the previous frame, pixels.
    [[nodiscard]] glm::vec2 MouseDelta() const noexcept { return _mouseDelta; }
    [[nodiscard]] glm::vec2 MouseScrollDelta() const noexcept { return _scrollDelta; }
    [[nodiscard]] bool GetMouseButtonDown(MouseButton button) const noexcept;
    [[nodiscard]] bool GetMouseButton(MouseButton button) const noexcept;
    [[nodiscard]] bool GetMouseButtonUp(MouseButton button) const noexcept;

    /// The frame's touches, oldest first.
    [[nodiscard]] std::span<const Touch> Touches() const noexcept { return {_touches.data(), _touchCount}; }
    [[nodiscard]] const Touch* FindTouch(PointerId fingerId) const noexcept;

    [[nodiscard]] bool SimulatesMouseWithTouches() const noexcept { return _simulateMouse; }
    void SetSimulateMouseWithTouches(bool simulate) noexcept { _simulateMouse = simulate; }

    [[nodiscard]] Signal<const PointerEvent&>& PointerEvents() noexcept { return _pointerEvents; }

private:
    struct ButtonState {
        bool isDown = false;    // now, after the latest event
        bool wentDown = false;  // since the last BeginFrame
        bool wentUp = false;
        bool frameDown = false;  // as the frame shows it
        bool frameHeld = false;
        bool frameUp = false;
    };

    // A finger from its press until the frame after the one that showed its end.
    struct TouchSlot {
        PointerId fingerId = 0;
        glm::vec2 position{0.0F};       // latest
        glm::vec2 framePosition{0.0F};  // at the last BeginFrame
        bool beganShown = false;
        bool isLifted = false;
        bool isCanceled = false;
        TouchPhase phase = TouchPhase::Began;
        glm::vec2 delta{0.0F};
    };

    void PressButton(MouseButton button, bool isDown);
    void SetPendingMousePosition(glm::vec2 position) noexcept;
    void ReleasePrimaryFinger(PointerId fingerId, glm::vec2 position);
    [[nodiscard]] TouchSlot* FindLiveSlot(PointerId fingerId) noexcept;
    void RemoveSlot(std::size_t index) noexcept;
    void PublishTouches() noexcept;
    void Raise(PointerAction action, PointerId pointerId, glm::vec2 position,
               glm::vec2 scroll = glm::vec2{0.0F});

    std::array<ButtonState, MouseButtonCount> _buttons{};
    glm::vec2 _pendingMousePosition{0.0F};
    glm::vec2 _pendingScroll{0.0F};
    glm::vec2 _mousePosition{0.0F};
    glm::vec2 _previousFrameMousePosition{0.0F};
    glm::vec2 _mouseDelta{0.0F};
    glm::vec2 _scrollDelta{0.0F};
    bool _hasMousePosition = false;

    std::array<TouchSlot, MaxTouches> _slots{};
    std::size_t _slotCount = 0;
    std::array<Touch, MaxTouches> _touches{};
    std::size_t _touchCount = 0;
    /// The finger that drives the simulated mouse: the first one down while no other was.
    std::optional<PointerId> _primaryFinger;

    bool _simulateMouse = true;
    bool _isFrameOpen = false;
    Signal<const PointerEvent&> _pointerEvents;
};

}  // namespace gravetap::engine
