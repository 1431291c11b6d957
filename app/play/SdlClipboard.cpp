// SDL hands out its own copy of the text, which must be given back with SDL_free even when empty.
#include "app/play/SdlClipboard.h"

#include <SDL.h>

#include <memory>

#include "engine/logging/Log.h"

namespace gravetap::app {

std::optional<std::string> SdlClipboard::GetText() const {
    if (SDL_HasClipboardText() != SDL_TRUE) {
        return std::nullopt;
    }
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), &SDL_free);
    if (text == nullptr || *text == '\0') {
        return std::nullopt;
    }
    return std::string(text.get());
}

bool SdlClipboard::SetText(std::string_view text) {
    const std::string copy(text);
    if (SDL_SetClipboardText(copy.c_str()) != 0) {
        engine::Log::Error("Cannot put the text on the clipboard: {}", SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace gravetap::app
