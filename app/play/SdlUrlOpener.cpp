/*
 * Copies each link into a string, since SDL_OpenURL needs a terminated C string, and logs any
 * failure.
 */
#include "app/play/SdlUrlOpener.h"

#include <SDL.h>

#include <string>

#include "engine/logging/Log.h"

namespace gravetap::app {

void SdlUrlOpener::OpenURL(std::string_view url) {
    const std::string text(url);
    if (SDL_OpenURL(text.c_str()) != 0) {
        engine::Log::Error("Cannot open {}: {}", text, SDL_GetError());
    }
}

}  // namespace gravetap::app
