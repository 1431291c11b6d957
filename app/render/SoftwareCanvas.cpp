// ARGB8888 is the software renderer's fastest format and what PNG writing expects least fuss with.
#include "app/render/SoftwareCanvas.h"

#include <SDL_image.h>

#include <cassert>
#include <stdexcept>

namespace gravetap::app {

// Pairs a 32-bit surface with the software renderer that draws into it; PixelAt and SavePng read
// that same surface. Once the constructor returns, both handles are non-null, so the other methods
// use them unchecked.
SoftwareCanvas::SoftwareCanvas(int width, int height) {
    _surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (_surface == nullptr) {
        throw std::runtime_error(std::string("cannot make a software surface: ") + SDL_GetError());
    }
    _renderer = SDL_CreateSoftwareRenderer(_surface);
    if (_renderer == nullptr) {
        // A throwing constructor never reaches the destructor, so the surface is freed by hand.
        // The message is copied first because later SDL calls may overwrite it.
        const std::string error = SDL_GetError();
        SDL_FreeSurface(_surface);
        throw std::runtime_error("cannot make the software renderer: " + error);
    }
}

SoftwareCanvas::~SoftwareCanvas() {
    // The renderer goes first, as it still refers to the surface.
    SDL_DestroyRenderer(_renderer);
    SDL_FreeSurface(_surface);
}

SDL_Color SoftwareCanvas::PixelAt(int x, int y) const {
    assert(x >= 0 && y >= 0 && x < _surface->w && y < _surface->h);
    // Rows lie `pitch` bytes apart, which may be more than width * 4.
    const auto* row =
        static_cast<const Uint8*>(_surface->pixels) + static_cast<std::ptrdiff_t>(y) * _surface->pitch;
    Uint32 pixel = 0;
    SDL_memcpy(&pixel, row + static_cast<std::ptrdiff_t>(x) * 4, sizeof pixel);
    SDL_Color colour{0, 0, 0, 255};
    SDL_GetRGB(pixel, _surface->format, &colour.r, &colour.g, &colour.b);
    return colour;
}

bool SoftwareCanvas::SavePng(const std::filesystem::path& file, std::string& error) const {
    if (IMG_SavePNG(_surface, file.c_str()) != 0) {
        error = IMG_GetError();
        return false;
    }
    return true;
}

}  // namespace gravetap::app
