// An image in memory with SDL's software renderer on it: screenshots, the render tests and the
// benchmark draw here, with the same pixels on every run and no display or video driver.
#pragma once

#include <SDL.h>

#include <filesystem>
#include <string>

namespace gravetap::app {

class SoftwareCanvas {
public:
    /// Throws std::runtime_error when SDL cannot make the surface or the renderer.
    SoftwareCanvas(int width, int height);
    SoftwareCanvas(const SoftwareCanvas&) = delete;
    SoftwareCanvas& operator=(const SoftwareCanvas&) = delete;
    ~SoftwareCanvas();

    [[nodiscard]] SDL_Renderer* Renderer() const noexcept { return _renderer; }
    [[nodiscard]] int Width() const noexcept { return _surface->w; }
    [[nodiscard]] int Height() const noexcept { return _surface->h; }
    /// Opaque colour of a pixel inside the image.
    [[nodiscard]] SDL_Color PixelAt(int x, int y) const;

    /// Writes the image as PNG; on failure returns false and says why in `error`.
    bool SavePng(const std::filesystem::path& file, std::string& error) const;

private:
    SDL_Surface* _surface = nullptr;
    SDL_Renderer* _renderer = nullptr;
};

}  // namespace gravetap::app
