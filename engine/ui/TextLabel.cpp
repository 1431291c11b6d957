// Text label setters.
#include "engine/ui/TextLabel.h"

#include <cmath>

#include "engine/localisation/Localisation.h"
#include "engine/logging/Log.h"

namespace gravetap::engine {

void TextLabel::SetText(std::string_view text) {
    // Cleared even when the text is unchanged, or a later Relocalise would overwrite it with the
    // old term's text.
    _term.clear();
    if (text != _text) {
        _text.assign(text);
    }
}

void TextLabel::SetTerm(const Localisation& localisation, std::string_view key) {
    _term.assign(key);
    // Reads the key just stored; an empty key leaves the shown text as it was.
    Relocalise(localisation);
}

void TextLabel::Relocalise(const Localisation& localisation) {
    if (!_term.empty()) {
        _text = localisation.GetTerm(_term);
    }
}

void TextLabel::SetFontSize(float size) {
    // Negating the comparison also rejects NaN, for which `size <= 0` would be false.
    if (!(size > 0.0F) || !std::isfinite(size)) {
        Log::Error("TextLabel: font size {} ignored, it must be positive", size);
        return;
    }
    _fontSize = size;
}

}  // namespace gravetap::engine
