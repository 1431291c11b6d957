// SDL keeps a count of its users, so nested lifetimes (a test inside a test program) are fine.
#include "app/render/SdlLibraries.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <stdexcept>
#include <string>

namespace gravetap::app {

SdlLibraries::SdlLibraries(std::uint32_t sdlFlags) {
    if (SDL_Init(sdlFlags) != 0) {
        throw std::runtime_error(std::string("SDL will not start: ") + SDL_GetError());
    }
    if (TTF_Init() != 0) {
        const std::string error = TTF_GetError();
        SDL_Quit();
        throw std::runtime_error("SDL_ttf will not start: " + error);
    }
    if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
        const std::string error = IMG_GetError();
        TTF_Quit();
        SDL_Quit();
        throw std::runtime_error("SDL_image will not start: " + error);
    }
}

SdlLibraries::~SdlLibraries() {
    IMG_Quit();
    TTF_Quit();
    SDL_Quit();
}

}  // namespace gravetap::app
