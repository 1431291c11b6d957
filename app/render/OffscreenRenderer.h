// Draws the session into memory with the software renderer and writes PNG screenshots: the same
// pixels on every run, no display needed. The image follows the session's screen size.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "app/render/GameRenderer.h"
#include "app/render/SoftwareCanvas.h"

namespace gravetap::app {

class FontLibrary;
class GameSession;

class OffscreenRenderer {
public:
    /// SDL_ttf must be initialised while this lives; the fonts must outlive it.
    explicit OffscreenRenderer(FontLibrary& fonts) noexcept : _fonts(fonts) {}

    /// Draws the session's current frame; the canvas is remade when the screen size changed.
    const SoftwareCanvas& Draw(const GameSession& session);
    /// Draws and writes the frame; false with the reason in `error` when the file cannot be written.
    bool SaveScreenshot(const GameSession& session, const std::filesystem::path& file, std::string& error);

private:
    FontLibrary& _fonts;
    // Declared first, so it outlives the renderer whose textures it holds.
    std::unique_ptr<SoftwareCanvas> _canvas;
    std::unique_ptr<GameRenderer> _renderer;
};

}  // namespace gravetap::app
