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
        if (entry.texture != nullptr) {
            SDL_DestroyTexture(entry.texture);
        }
    }
}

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
            ++offset;
        }
    }
}

bool TextRenderer::Refresh(Entry& entry, const engine::TextLabel& label, int pixelSize, int wrapWidth) {
    const bool isCurrent = entry.instanceId == label.Owner().GetInstanceID() && entry.text == label.Text() &&
                           entry.fontName == label.FontName() && entry.pixelSize == pixelSize &&
                           entry.wrapWidth == wrapWidth && entry.alignment == label.HorizontalAlignment();
    if (isCurrent) {
        return entry.texture != nullptr;
    }
    if (entry.texture != nullptr) {
        SDL_DestroyTexture(entry.texture);
        entry.texture = nullptr;
    }
    entry.instanceId = label.Owner().GetInstanceID();
    entry.text = label.Text();
    entry.fontName = label.FontName();
    entry.pixelSize = pixelSize;
    entry.wrapWidth = wrapWidth;
    entry.alignment = label.HorizontalAlignment();
    entry.width = 0;
    entry.height = 0;

    TTF_Font* font = _fonts.Get(label.FontName(), pixelSize);
    if (font == nullptr || label.Text().empty()) {
        return false;
    }
    SanitiseUtf8(label.Text(), _sanitised);
    TTF_SetFontWrappedAlign(font, WrappedAlign(label.HorizontalAlignment()));
    // A wrap width of 0 breaks lines only at newlines.
    SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(
        font, _sanitised.c_str(), SDL_Color{255, 255, 255, 255}, static_cast<Uint32>(wrapWidth));
    if (surface == nullptr) {
        return false;
    }
    entry.texture = SDL_CreateTextureFromSurface(_renderer, surface);
    entry.width = surface->w;
    entry.height = surface->h;
    SDL_FreeSurface(surface);
    if (entry.texture == nullptr) {
        return false;
    }
    SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
    ++_texturesMade;
    return true;
}

void TextRenderer::Draw(const engine::TextLabel& label, const engine::UiRect& bounds, float pixelsPerUnit,
                        const glm::vec4& colour) {
    if (label.Text().empty() || colour.a <= 0.0F) {
        return;
    }
    const int pixelSize = static_cast<int>(std::lround(label.FontSize() * pixelsPerUnit));
    const int wrapWidth = label.Wraps() ? std::max(static_cast<int>(bounds.Size().x), 1) : 0;

    Entry& entry = _entries[&label];
    entry.lastUsedFrame = _frame;
    if (!Refresh(entry, label, pixelSize, wrapWidth)) {
        return;
    }

    float x = bounds.min.x;
    switch (label.HorizontalAlignment()) {
        case TextHorizontalAlignment::Left:
            break;
        case TextHorizontalAlignment::Center:
            x = bounds.Center().x - static_cast<float>(entry.width) * 0.5F;
            break;
        case TextHorizontalAlignment::Right:
            x = bounds.max.x - static_cast<float>(entry.width);
            break;
    }
    float y = bounds.min.y;
    switch (label.VerticalAlignment()) {
        case TextVerticalAlignment::Top:
            break;
        case TextVerticalAlignment::Middle:
            y = bounds.Center().y - static_cast<float>(entry.height) * 0.5F;
            break;
        case TextVerticalAlignment::Bottom:
            y = bounds.max.y - static_cast<float>(entry.height);
            break;
    }
    // Whole pixels keep the glyphs crisp.
    const SDL_Rect target{static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)), entry.width,
                          entry.height};
    if (const ui::TextMaterial* look = _looks != nullptr ? _looks->FindMaterial(label.MaterialName()) : nullptr) {
        const glm::vec2 shadow = look->shadowOffset * pixelsPerUnit;
        if (shadow != glm::vec2{0.0F}) {
            DrawCopy(entry.texture, target, static_cast<int>(std::lround(shadow.x)),
                     static_cast<int>(std::lround(shadow.y)), look->shadowColour, colour.a * 0.5F);
        }
        if (look->outlineWidth > 0.0F) {
            const int width = std::max(1, static_cast<int>(std::lround(look->outlineWidth * pixelsPerUnit)));
            const int diagonal = std::max(1, static_cast<int>(std::lround(static_cast<float>(width) * 0.7F)));
            const std::array<std::array<int, 2>, 8> around{{{width, 0},
                                                            {-width, 0},
                                                            {0, width},
                                                            {0, -width},
                                                            {diagonal, diagonal},
                                                            {-diagonal, diagonal},
                                                            {diagonal, -diagonal},
                                                            {-diagonal, -diagonal}}};
            for (const auto& [dx, dy] : around) {
                DrawCopy(entry.texture, target, dx, dy, look->outlineColour, colour.a);
            }
        }
    }
    SDL_SetTextureColorMod(entry.texture, ToByte(colour.r), ToByte(colour.g), ToByte(colour.b));
    SDL_SetTextureAlphaMod(entry.texture, ToByte(colour.a));
    SDL_RenderCopy(_renderer, entry.texture, nullptr, &target);
}

void TextRenderer::DrawCopy(SDL_Texture* texture, const SDL_Rect& target, int dx, int dy, const glm::vec3& colour,
                            float alpha) {
    SDL_SetTextureColorMod(texture, ToByte(colour.r), ToByte(colour.g), ToByte(colour.b));
    SDL_SetTextureAlphaMod(texture, ToByte(alpha));
    const SDL_Rect moved{target.x + dx, target.y + dy, target.w, target.h};
    SDL_RenderCopy(_renderer, texture, nullptr, &moved);
}

void TextRenderer::EndFrame() {
    for (auto it = _entries.begin(); it != _entries.end();) {
        if (_frame - it->second.lastUsedFrame >= KeepUnusedFrames) {
            if (it->second.texture != nullptr) {
                SDL_DestroyTexture(it->second.texture);
            }
            it = _entries.erase(it);
        } else {
            ++it;
        }
    }
    ++_frame;
}

}  // namespace gravetap::app
