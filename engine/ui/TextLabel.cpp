// Text label setters.
#include "engine/ui/TextLabel.h"

#include <cmath>

#include "engine/logging/Log.h"

namespace gravetap::engine {

void TextLabel::SetText(std::string_view text) {
    if (text != _text) {
        _text.assign(text);
    }
}

void TextLabel::SetFontSize(float size) {
    // The negated comparison also rejects NaN, which is never greater than zero; the second test
    // turns away infinity, which would pass the first.
    if (!(size > 0.0F) || !std::isfinite(size)) {
        Log::Error("TextLabel: font size {} ignored, it must be positive", size);
        return;
    }
    _fontSize = size;
}

}  // namespace gravetap::engine
