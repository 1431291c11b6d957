// Turns SDL's events into the game's: mouse and fingers into the input (which tells the interface),
// typed text and editing keys into the interface's keyboard focus, closing the window into the quit
// event and its focus into the pause event. Window coordinates are scaled to renderer pixels, so
// high-density screens hit what they show.
#pragma once

#include <SDL.h>

#include <array>
#include <optional>

#include "engine/input/PointerEvent.h"

namespace gravetap::app {

class GameSession;

class SdlEventForwarder {
public:
    static constexpr std::size_t MaxFingers = 10;

    explicit SdlEventForwarder(GameSession& session) noexcept : _session(session) {}

    /// Renderer pixels per window unit, per axis.
    void SetPixelScale(float x, float y) noexcept {
        _scaleX = x;
        _scaleY = y;
    }
    /// The renderer's size in pixels, for fingers, which SDL reports as fractions of the window.
    void SetOutputSize(int width, int height) noexcept {
        _outputWidth = width;
        _outputHeight = height;
    }

    /// Forwards what it knows; returns false for events it leaves to the window (a size change).
    bool Forward(const SDL_Event& event);

private:
    bool ForwardWindowEvent(const SDL_WindowEvent& event);
    /// Fingers get the smallest free id from 0 up while they are down; null when all ten are taken.
    std::optional<engine::PointerId> FingerDown(SDL_FingerID finger) noexcept;
    std::optional<engine::PointerId> FingerIdOf(SDL_FingerID finger) const noexcept;
    void FingerUp(SDL_FingerID finger) noexcept;

    GameSession& _session;
    float _scaleX = 1.0F;
    float _scaleY = 1.0F;
    int _outputWidth = 1;
    int _outputHeight = 1;
    std::array<std::optional<SDL_FingerID>, MaxFingers> _fingers{};
};

}  // namespace gravetap::app
