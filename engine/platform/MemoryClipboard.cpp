/*
 * Keeps the copied text in an optional, empty until the first SetText call.
 */
#include "engine/platform/MemoryClipboard.h"

namespace gravetap::engine {

std::optional<std::string> MemoryClipboard::GetText() const { return _text; }

bool MemoryClipboard::SetText(std::string_view text) {
    _text = std::string(text);
    return true;
}

}  // namespace gravetap::engine
