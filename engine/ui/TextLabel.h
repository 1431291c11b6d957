// A line or block of text on a canvas: UTF-8 text, a font and a look (material) by name, a size in
// canvas units, a colour, an alignment and whether long lines wrap. The renderer measures and
// draws it; the label only holds what to draw.
#pragma once

#include <string>
#include <string_view>

#include "engine/ui/TextHorizontalAlignment.h"
#include "engine/ui/TextVerticalAlignment.h"
#include "engine/ui/UiGraphic.h"

namespace gravetap::engine {

class Localisation;

class TextLabel : public UiGraphic {
public:
    /// Labels let touches through unless asked otherwise: they sit on top of buttons.
    TextLabel() noexcept : UiGraphic(false) {}

    [[nodiscard]] const std::string& Text() const noexcept { return _text; }
    /// Keeps the buffer when the text is the same or fits, so counters updated every frame do not
    /// allocate. The text is taken as it is; the renderer replaces bytes that are not UTF-8.
    /// Also forgets the term the label showed.
    void SetText(std::string_view text);

    /// Shows the term of the current language and remembers it, so that `Relocalise` shows it
    /// again in another language.
    void SetTerm(const Localisation& localisation, std::string_view key);
    /// The term's text in the current language; nothing for a label without a term.
    void Relocalise(const Localisation& localisation);
    [[nodiscard]] const std::string& Term() const noexcept { return _term; }

    [[nodiscard]] const std::string& FontName() const noexcept { return _fontName; }
    void SetFontName(std::string_view fontName) { _fontName.assign(fontName); }
    /// The text look of the font (colour, outline), as the font configuration names it.
    [[nodiscard]] const std::string& MaterialName() const noexcept { return _materialName; }
    void SetMaterialName(std::string_view materialName) { _materialName.assign(materialName); }

    /// Line height in canvas units; the renderer scales it with the canvas.
    [[nodiscard]] float FontSize() const noexcept { return _fontSize; }
    /// Must be positive; anything else is logged and ignored.
    void SetFontSize(float size);

    [[nodiscard]] TextHorizontalAlignment HorizontalAlignment() const noexcept { return _horizontal; }
    [[nodiscard]] TextVerticalAlignment VerticalAlignment() const noexcept { return _vertical; }
    void SetAlignment(TextHorizontalAlignment horizontal, TextVerticalAlignment vertical) noexcept {
        _horizontal = horizontal;
        _vertical = vertical;
    }
    /// Wrapping breaks lines at the rectangle's width; without it lines run past the edges.
    [[nodiscard]] bool Wraps() const noexcept { return _wraps; }
    void SetWraps(bool wraps) noexcept { _wraps = wraps; }

private:
    std::string _text;
    std::string _term;
    std::string _fontName;
    std::string _materialName;
    float _fontSize = 36.0F;
    TextHorizontalAlignment _horizontal = TextHorizontalAlignment::Center;
    TextVerticalAlignment _vertical = TextVerticalAlignment::Middle;
    bool _wraps = true;
};

}  // namespace gravetap::engine
