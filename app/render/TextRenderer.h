// Draws text labels with SDL_ttf. Each label's text is rendered once into a white texture that is
// tinted when drawn (a look's shadow and outline are baked into it, in their colours), and kept until its text, font, size, wrap width or alignment changes, so that
// steady frames make no textures; textures of labels not drawn for a while are let go.
#pragma once

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <string>
#include <unordered_map>

#include "engine/ui/TextHorizontalAlignment.h"
#include "engine/ui/UiRect.h"

namespace gravetap::engine {
class TextLabel;
}

namespace gravetap::ui {
class FontsConfigAsset;
struct TextMaterial;
}  // namespace gravetap::ui

namespace gravetap::app {

class FontLibrary;

class TextRenderer {
public:
    /// Frames a label may go undrawn before its texture is freed.
    static constexpr std::uint64_t KeepUnusedFrames = 120;

    /// Textures are made for `renderer`, which must outlive this.
    TextRenderer(SDL_Renderer* renderer, FontLibrary& fonts) noexcept : _renderer(renderer), _fonts(fonts) {}
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;
    ~TextRenderer();

    /// Draws the label aligned in its screen rectangle; `pixelsPerUnit` scales its font size to
    /// pixels, `colour` tints it (with the alpha of the groups above multiplied in).
    void Draw(const engine::TextLabel& label, const engine::UiRect& screenBounds, float pixelsPerUnit,
              const glm::vec4& colour);
    /// The looks labels name by material: outlines and shadows drawn with the same texture. Null:
    /// plain text.
    void SetLooks(const ui::FontsConfigAsset* looks) noexcept { _looks = looks; }
    /// What every label's font size is multiplied by (the player's text size). Above 1 a label that
    /// would overflow its rectangle shrinks to fit it, never below its authored size.
    void SetTextScale(float scale) noexcept { _textScale = scale; }
    /// Once per frame, after drawing: frees what has not been drawn for KeepUnusedFrames frames.
    void EndFrame();

    [[nodiscard]] std::size_t CachedCount() const noexcept { return _entries.size(); }
    /// Textures made since the start: stays put while the texts do.
    [[nodiscard]] std::size_t TexturesMade() const noexcept { return _texturesMade; }

    /// `text` with every byte that does not start well-formed UTF-8 replaced by U+FFFD, into `out`.
    static void SanitiseUtf8(std::string_view text, std::string& out);

private:
    struct Entry {
        int instanceId = 0;
        std::string text;
        std::string fontName;
        int pixelSize = 0;  ///< asked for; the text may be drawn smaller to fit
        int wrapWidth = 0;
        /// The rectangle a scaled-up text must fit, in pixels; 0 when it need not.
        int fitWidth = 0;
        int fitHeight = 0;
        engine::TextHorizontalAlignment alignment = engine::TextHorizontalAlignment::Center;
        /// A look with an outline or a shadow is baked into the texture in its colours, with this
        /// many pixels of room around the text.
        const ui::TextMaterial* look = nullptr;
        glm::vec3 colour{1.0F};
        int margin = 0;
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        std::uint64_t lastUsedFrame = 0;
    };

    /// What Refresh is asked to draw.
    struct Request {
        int pixelSize = 0;
        int authoredSize = 0;  ///< the size at a text scale of 1: shrinking to fit stops there
        int wrapWidth = 0;
        int fitWidth = 0;
        int fitHeight = 0;
    };
    /// Renders the label's text into the entry; false when there is nothing to show.
    bool Refresh(Entry& entry, const engine::TextLabel& label, const Request& request, const ui::TextMaterial* look);
    /// The text's surface at the request's size, or smaller, down to the authored size, so that it
    /// fits the request's width (one line) or height (wrapped); null when SDL cannot make it.
    /// `pixelSize` is the size used.
    SDL_Surface* RenderFitting(const engine::TextLabel& label, const Request& request, int& pixelSize);
    /// The text surface with the look's shadow and outline under it, in their colours and the
    /// label's; null when SDL cannot make it.
    static SDL_Surface* Bake(SDL_Surface* text, const ui::TextMaterial& look, const glm::vec3& colour,
                             float pixelsPerUnit, int& margin);


    SDL_Renderer* _renderer;
    FontLibrary& _fonts;
    const ui::FontsConfigAsset* _looks = nullptr;
    std::unordered_map<const engine::TextLabel*, Entry> _entries;
    std::string _sanitised;
    float _textScale = 1.0F;
    std::uint64_t _frame = 0;
    std::size_t _texturesMade = 0;
};

}  // namespace gravetap::app
