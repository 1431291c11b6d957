// Text placement follows the label's alignment inside its rectangle; pixel sizes follow the canvas
// scale (and the widget's own scale), so text stays the authored size on every screen.
#include "app/render/TextRenderer.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "app/render/FontLibrary.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/Utf8.h"
#include "game/ui/FontsConfigAsset.h"

namespace gravetap::app {

namespace {

using engine::TextHorizontalAlignment;
using engine::TextVerticalAlignment;

// SDL_ttf uses this to line up the lines of one text against each other; where the whole block
// sits in its rectangle is settled in Draw.
int WrappedAlign(TextHorizontalAlignment alignment) noexcept {
    switch (alignment) {
        case TextHorizontalAlignment::Left:
            return TTF_WRAPPED_ALIGN_LEFT;
        case TextHorizontalAlignment::Right:
            return TTF_WRAPPED_ALIGN_RIGHT;
        case TextHorizontalAlignment::Center:
            break;
    }
    return TTF_WRAPPED_ALIGN_CENTER;
}

Uint8 ToByte(float channel) noexcept {
    return static_cast<Uint8>(std::lround(std::clamp(channel, 0.0F, 1.0F) * 255.0F));
}

}  // namespace

TextRenderer::~TextRenderer() {
    for (auto& [label, entry] : _entries) {
        // An entry whose text could not be rendered stays in the map without a texture.
        if (entry.texture != nullptr) {
            SDL_DestroyTexture(entry.texture);
        }
    }
}

// `out` is cleared before `text` is read, so `text` must not be a view into `out`.
void TextRenderer::SanitiseUtf8(std::string_view text, std::string& out) {
    static constexpr std::string_view Replacement = "\xEF\xBF\xBD";
    out.clear();
    std::size_t offset = 0;
    while (offset < text.size()) {
        if (const auto decoded = engine::utf8::DecodeAt(text, offset)) {
            out.append(text.substr(offset, decoded->byteCount));
            offset += decoded->byteCount;
        } else {
            out.append(Replacement);
            // Skipping one byte, not the whole broken sequence, lets decoding pick up again at the
            // next well-formed character: "a\xFFb" becomes a, U+FFFD, b.
            ++offset;
        }
    }
}

// Compares what the texture was made from with what is wanted now, and renders again only on a
// difference. On false the entry has no texture and Draw must stop.
bool TextRenderer::Refresh(Entry& entry, const engine::TextLabel& label, const Request& request,
                           const ui::TextMaterial* look) {
    const glm::vec3 colour(label.Colour());
    // Entries are keyed by the label's address, which a later label may reuse, so the instance id
    // is compared too. The colour counts only with a look, because plain text is tinted when
    // drawn.
    const bool isCurrent = entry.instanceId == label.Owner().GetInstanceID() && entry.text == label.Text() &&
                           entry.fontName == label.FontName() && entry.pixelSize == request.pixelSize &&
                           entry.wrapWidth == request.wrapWidth && entry.fitWidth == request.fitWidth &&
                           entry.fitHeight == request.fitHeight && entry.alignment == label.HorizontalAlignment() &&
                           entry.look == look && (look == nullptr || entry.colour == colour);
    if (isCurrent) {
        // A failed render is remembered as well: it is not tried again until one of the compared
        // values changes.
        return entry.texture != nullptr;
    }
    if (entry.texture != nullptr) {
        SDL_DestroyTexture(entry.texture);
        entry.texture = nullptr;
    }
    // The key is stored before anything below can fail, and it holds the size asked for, not the
    // size fitted. Storing the fitted size would make the next comparison fail and render the text
    // again in each frame.
    entry.instanceId = label.Owner().GetInstanceID();
    entry.text = label.Text();
    entry.fontName = label.FontName();
    entry.pixelSize = request.pixelSize;
    entry.wrapWidth = request.wrapWidth;
    entry.fitWidth = request.fitWidth;
    entry.fitHeight = request.fitHeight;
    entry.alignment = label.HorizontalAlignment();
    entry.look = look;
    entry.colour = colour;
    // Bake sets the margin only for a look; a value left from an earlier look would shift plain
    // text.
    entry.margin = 0;
    entry.width = 0;
    entry.height = 0;

    if (label.Text().empty()) {
        return false;
    }
    SanitiseUtf8(label.Text(), _sanitised);
    int pixelSize = request.pixelSize;
    SDL_Surface* surface = RenderFitting(label, request, pixelSize);
    if (surface == nullptr) {
        return false;
    }
    if (look != nullptr) {
        // The scale comes from the size really used, so outline and shadow shrink along with
        // fitted text. A font size of 20 drawn at 30 pixels gives 1.5, and an outline of 2 becomes
        // 3 pixels.
        SDL_Surface* baked = Bake(surface, *look, colour, static_cast<float>(pixelSize) / label.FontSize(), entry.margin);
        // Bake leaves its input to the caller, so the plain surface is freed whether or not baking
        // worked.
        SDL_FreeSurface(surface);
        surface = baked;
        if (surface == nullptr) {
            return false;
        }
    }
    entry.texture = SDL_CreateTextureFromSurface(_renderer, surface);
    entry.width = surface->w;
    entry.height = surface->h;
    SDL_FreeSurface(surface);
    if (entry.texture == nullptr) {
        return false;
    }
    // Without blending, the soft glyph edges and the alpha set in Draw would have no effect.
    SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
    ++_texturesMade;
    return true;
}

// The caller owns the surface returned and must free it. `pixelSize` goes in as the size wanted
// and comes out as the size rendered.
SDL_Surface* TextRenderer::RenderFitting(const engine::TextLabel& label, const Request& request, int& pixelSize) {
    SDL_Surface* surface = nullptr;
    // Two tries at most: the size that fits is worked out from the first surface's overflow.
    for (int attempt = 0; attempt < 2; ++attempt) {
        TTF_Font* font = _fonts.Get(label.FontName(), pixelSize);
        if (font == nullptr) {
            return nullptr;
        }
        // The alignment is a setting of the font, not of the render call, so it is set before each
        // render; otherwise one left by an earlier label could apply.
        TTF_SetFontWrappedAlign(font, WrappedAlign(label.HorizontalAlignment()));
        // A wrap width of 0 breaks lines only at newlines.
        surface = TTF_RenderUTF8_Blended_Wrapped(font, _sanitised.c_str(), SDL_Color{255, 255, 255, 255},
                                                 static_cast<Uint32>(request.wrapWidth));
        // Text at or below its authored size is taken as it is, even if it overflows, and so is
        // the second try, which is not measured again.
        if (surface == nullptr || pixelSize <= request.authoredSize || attempt > 0) {
            return surface;
        }
        const float overflowX =
            request.fitWidth > 0 ? static_cast<float>(surface->w) / static_cast<float>(request.fitWidth) : 0.0F;
        const float overflowY =
            request.fitHeight > 0 ? static_cast<float>(surface->h) / static_cast<float>(request.fitHeight) : 0.0F;
        // A wrapped text's area grows with the square of its size.
        const float overflow = std::max(overflowX, std::sqrt(overflowY));
        if (overflow <= 1.0F) {
            return surface;
        }
        SDL_FreeSurface(surface);
        surface = nullptr;
        pixelSize = std::max(request.authoredSize,
                             static_cast<int>(std::floor(static_cast<float>(pixelSize) / overflow)));
    }
    return surface;
}

void TextRenderer::Draw(const engine::TextLabel& label, const engine::UiRect& bounds, float pixelsPerUnit,
                        const glm::vec4& colour) {
    // A label skipped here does not renew its entry, so one that stays empty or invisible loses
    // its texture through EndFrame.
    if (label.Text().empty() || colour.a <= 0.0F) {
        return;
    }
    Request request;
    // A font size of 20 at 1.5 pixels per unit is 30 pixels authored, and 36 asked for at a text
    // scale of 1.2.
    request.authoredSize = static_cast<int>(std::lround(label.FontSize() * pixelsPerUnit));
    request.pixelSize = static_cast<int>(std::lround(label.FontSize() * pixelsPerUnit * _textScale));
    // At least 1, since 0 would turn wrapping off.
    request.wrapWidth = label.Wraps() ? std::max(static_cast<int>(bounds.Size().x), 1) : 0;
    if (request.pixelSize > request.authoredSize) {
        // A single line is held to the width (a little height over its rectangle does no harm), a
        // wrapped text, which fits across already, to the height.
        const int width = std::max(static_cast<int>(bounds.Size().x), 1);
        const int height = std::max(static_cast<int>(bounds.Size().y), 1);
        request.fitWidth = label.Wraps() ? 0 : width;
        request.fitHeight = label.Wraps() ? height : 0;
    }

    Entry& entry = _entries[&label];
    entry.lastUsedFrame = _frame;
    const ui::TextMaterial* found = _looks != nullptr ? _looks->FindMaterial(label.MaterialName()) : nullptr;
    // A look with neither outline nor shadow counts as none. The text then keeps its white
    // texture, and a change of colour needs no new one.
    const ui::TextMaterial* look =
        found != nullptr && (found->outlineWidth > 0.0F || found->shadowOffset != glm::vec2{0.0F}) ? found : nullptr;
    if (!Refresh(entry, label, request, look)) {
        return;
    }

    float x = bounds.min.x;
    switch (label.HorizontalAlignment()) {
        case TextHorizontalAlignment::Left:
            break;
        case TextHorizontalAlignment::Center:
            // The margin is left out, so an outline does not move the text. A texture 120 wide
            // with a margin of 4 holds 112 pixels of text; centred on 100 that starts at 44, and
            // the baked texture at 40.
            x = bounds.Center().x - static_cast<float>(entry.width - 2 * entry.margin) * 0.5F;
            break;
        case TextHorizontalAlignment::Right:
            x = bounds.max.x - static_cast<float>(entry.width - 2 * entry.margin);
            break;
    }
    // Screen y grows downwards, so min.y is the top edge.
    float y = bounds.min.y;
    switch (label.VerticalAlignment()) {
        case TextVerticalAlignment::Top:
            break;
        case TextVerticalAlignment::Middle:
            y = bounds.Center().y - static_cast<float>(entry.height - 2 * entry.margin) * 0.5F;
            break;
        case TextVerticalAlignment::Bottom:
            y = bounds.max.y - static_cast<float>(entry.height - 2 * entry.margin);
            break;
    }
    // Whole pixels keep the glyphs crisp.
    const SDL_Rect target{static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)),
                          entry.width - 2 * entry.margin, entry.height - 2 * entry.margin};
    if (entry.look != nullptr) {
        // Baked in its colours: only the groups' fading applies.
        const SDL_Rect baked{target.x - entry.margin, target.y - entry.margin, entry.width, entry.height};
        SDL_SetTextureColorMod(entry.texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(entry.texture, ToByte(colour.a));
        SDL_RenderCopy(_renderer, entry.texture, nullptr, &baked);
        return;
    }
    SDL_SetTextureColorMod(entry.texture, ToByte(colour.r), ToByte(colour.g), ToByte(colour.b));
    SDL_SetTextureAlphaMod(entry.texture, ToByte(colour.a));
    SDL_RenderCopy(_renderer, entry.texture, nullptr, &target);
}

// Stamps the white text repeatedly onto a larger transparent surface, back to front: shadow,
// outline, then the text itself. It changes the colour and alpha modulation of `text`, which
// Refresh frees straight afterwards.
SDL_Surface* TextRenderer::Bake(SDL_Surface* text, const ui::TextMaterial& look, const glm::vec3& colour,
                                float pixelsPerUnit, int& margin) {
    // A thin outline keeps at least one pixel: 0.2 at a scale of 1.5 is 0.3, which would round to
    // nothing.
    const int outline = look.outlineWidth > 0.0F
                            ? std::max(1, static_cast<int>(std::lround(look.outlineWidth * pixelsPerUnit)))
                            : 0;
    const int shadowX = static_cast<int>(std::lround(look.shadowOffset.x * pixelsPerUnit));
    const int shadowY = static_cast<int>(std::lround(look.shadowOffset.y * pixelsPerUnit));
    // The same room on all four sides keeps the text at (margin, margin), which Draw relies on. An
    // outline of 2 with a shadow at (3, -4) gives 2 + 4 = 6.
    margin = outline + std::max(std::abs(shadowX), std::abs(shadowY));
    SDL_Surface* baked =
        SDL_CreateRGBSurfaceWithFormat(0, text->w + 2 * margin, text->h + 2 * margin, 32, SDL_PIXELFORMAT_ARGB8888);
    if (baked == nullptr) {
        return nullptr;
    }
    SDL_FillRect(baked, nullptr, SDL_MapRGBA(baked->format, 0, 0, 0, 0));
    SDL_SetSurfaceBlendMode(text, SDL_BLENDMODE_BLEND);
    const auto stamp = [&](int dx, int dy, const glm::vec3& tint, float alpha) {
        SDL_SetSurfaceColorMod(text, ToByte(tint.r), ToByte(tint.g), ToByte(tint.b));
        SDL_SetSurfaceAlphaMod(text, ToByte(alpha));
        // Built afresh for each stamp, because SDL_BlitSurface writes the clipped rectangle back
        // into it.
        SDL_Rect at{margin + dx, margin + dy, text->w, text->h};
        SDL_BlitSurface(text, nullptr, baked, &at);
    };
    if (shadowX != 0 || shadowY != 0) {
        stamp(shadowX, shadowY, look.shadowColour, 0.5F);
    }
    if (outline > 0) {
        // About 1/√2 of the outline, so the diagonal copies lie roughly as far out as the straight
        // ones: 4 gives 3 each way, a distance of about 4.2.
        const int diagonal = std::max(1, static_cast<int>(std::lround(static_cast<float>(outline) * 0.7F)));
        const std::array<std::array<int, 2>, 8> around{{{outline, 0},
                                                        {-outline, 0},
                                                        {0, outline},
                                                        {0, -outline},
                                                        {diagonal, diagonal},
                                                        {-diagonal, diagonal},
                                                        {diagonal, -diagonal},
                                                        {-diagonal, -diagonal}}};
        for (const auto& [dx, dy] : around) {
            stamp(dx, dy, look.outlineColour, 1.0F);
        }
    }
    stamp(0, 0, colour, 1.0F);
    return baked;
}

void TextRenderer::EndFrame() {
    for (auto it = _entries.begin(); it != _entries.end();) {
        // A label last drawn in frame 10 is kept at the end of frame 129 and dropped at the end of
        // frame 130. The subtraction cannot wrap, as entries are stamped with the current frame or
        // an earlier one.
        if (_frame - it->second.lastUsedFrame >= KeepUnusedFrames) {
            if (it->second.texture != nullptr) {
                SDL_DestroyTexture(it->second.texture);
            }
            it = _entries.erase(it);
        } else {
            ++it;
        }
    }
    // Advanced last, so labels drawn in this frame are compared at an age of 0.
    ++_frame;
}

}  // namespace gravetap::app
