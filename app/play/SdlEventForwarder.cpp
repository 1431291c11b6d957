// SDL also makes mouse events out of touches; those are dropped here because the input simulates
// the mouse from the first finger itself.
#include "app/play/SdlEventForwarder.h"

#include "app/session/GameSession.h"

namespace gravetap::app {

namespace {

// Routes each SDL event by type to the session: pointer events to its input, text and editing keys
// to its interface events, focus and closing to pause and quit. Mouse positions are multiplied by
// the pixel scale and finger fractions by the output size, so both reach the input in renderer
// pixels; those values must be set before events arrive and again after a resize. Fingers go
// through a table of ten slots: a press fills one, moves look it up, a lift empties it, and the
// slot's index is the id the input sees. Mouse buttons without a counterpart become null and are
// swallowed.
std::optional<engine::MouseButton> ToMouseButton(Uint8 button) noexcept {
    switch (button) {
        case SDL_BUTTON_LEFT:
            return engine::MouseButton::Primary;
        case SDL_BUTTON_RIGHT:
            return engine::MouseButton::Secondary;
        case SDL_BUTTON_MIDDLE:
            return engine::MouseButton::Middle;
        default:
            return std::nullopt;
    }
}

}  // namespace

// An empty slot never matches, because an empty optional compares unequal to any finger id.
std::optional<engine::PointerId> SdlEventForwarder::FingerIdOf(SDL_FingerID finger) const noexcept {
    for (std::size_t index = 0; index < _fingers.size(); ++index) {
        if (_fingers[index] == finger) {
            return static_cast<engine::PointerId>(index);
        }
    }
    return std::nullopt;
}

std::optional<engine::PointerId> SdlEventForwarder::FingerDown(SDL_FingerID finger) noexcept {
    if (const auto known = FingerIdOf(finger)) {
        return known;  // its lift was lost; the input takes it as a new touch
    }
    // The lowest free slot is reused: with fingers in slots 0 and 1, lifting the first frees 0 and
    // the next finger gets 0, while the other keeps its id 1 throughout.
    for (std::size_t index = 0; index < _fingers.size(); ++index) {
        if (!_fingers[index]) {
            _fingers[index] = finger;
            return static_cast<engine::PointerId>(index);
        }
    }
    // A finger that gets no slot stays unknown, so its later moves and lift are ignored too and
    // the input never sees a touch without a start.
    return std::nullopt;
}

void SdlEventForwarder::FingerUp(SDL_FingerID finger) noexcept {
    if (const auto id = FingerIdOf(finger)) {
        _fingers[static_cast<std::size_t>(*id)].reset();
    }
}

bool SdlEventForwarder::Forward(const SDL_Event& event) {
    engine::Input& input = _session.GetInput();
    switch (event.type) {
        case SDL_MOUSEMOTION:
            // The event counts as handled even when it is dropped as a touch duplicate, so the
            // caller does not treat it as one left over.
            if (event.motion.which != SDL_TOUCH_MOUSEID) {
                input.MouseMoved({static_cast<float>(event.motion.x) * _scaleX,
                                  static_cast<float>(event.motion.y) * _scaleY});
            }
            return true;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.which != SDL_TOUCH_MOUSEID) {
                if (const auto button = ToMouseButton(event.button.button)) {
                    input.MouseButtonChanged(*button, event.type == SDL_MOUSEBUTTONDOWN,
                                             {static_cast<float>(event.button.x) * _scaleX,
                                              static_cast<float>(event.button.y) * _scaleY});
                }
            }
            return true;
        case SDL_MOUSEWHEEL:
            if (event.wheel.which != SDL_TOUCH_MOUSEID) {
                // SDL reports flipped wheels with both axes negated; multiplying by -1 restores
                // the usual sign.
                const float direction = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0F : 1.0F;
                input.MouseScrolled({event.wheel.preciseX * direction, event.wheel.preciseY * direction});
            }
            return true;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Fractions of the window become pixels: 0.5 across an output 1080 wide is 540. The
            // mouse scale plays no part here.
            const glm::vec2 position{event.tfinger.x * static_cast<float>(_outputWidth),
                                     event.tfinger.y * static_cast<float>(_outputHeight)};
            if (event.type == SDL_FINGERDOWN) {
                if (const auto id = FingerDown(event.tfinger.fingerId)) {
                    input.TouchDown(*id, position);
                }
            } else if (const auto id = FingerIdOf(event.tfinger.fingerId)) {
                if (event.type == SDL_FINGERMOTION) {
                    input.TouchMoved(*id, position);
                } else {
                    input.TouchUp(*id, position);
                    // The slot is released only after the input has heard of the lift, so an id is
                    // not free while its touch is still down.
                    FingerUp(event.tfinger.fingerId);
                }
            }
            return true;
        }
        case SDL_TEXTINPUT:
            _session.UiEvents().TextInput(event.text.text);
            return true;
        case SDL_KEYDOWN:
            // Key repeats are not filtered, so holding Backspace sends one edit after another.
            switch (event.key.keysym.sym) {
                case SDLK_BACKSPACE:
                    _session.UiEvents().EditKeyPressed(engine::EditKey::Backspace);
                    break;
                case SDLK_RETURN:
                case SDLK_KP_ENTER:
                    _session.UiEvents().EditKeyPressed(engine::EditKey::Return);
                    break;
                case SDLK_ESCAPE:
                    _session.UiEvents().EditKeyPressed(engine::EditKey::Escape);
                    break;
                default:
                    break;
            }
            return true;
        case SDL_QUIT:
            _session.Quit();
            return true;
        case SDL_WINDOWEVENT:
            return ForwardWindowEvent(event.window);
        default:
            return false;
    }
}

bool SdlEventForwarder::ForwardWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
            _session.Pause(true);
            return true;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            _session.Pause(false);
            return true;
        case SDL_WINDOWEVENT_CLOSE:
            _session.Quit();
            return true;
        // Returning false hands the new size to the caller. The separate SDL_WINDOWEVENT_RESIZED
        // takes the default branch and counts as handled, so one resize is not passed on twice.
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            return false;
        default:
            return true;
    }
}

}  // namespace gravetap::app
