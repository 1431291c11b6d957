// Draws the interface over the battlefield from the widget trees' draw list: images as their
// sprite from the atlas tinted by their colour (or a rectangle of their colour without one; a pie
// for radial fills, a quad when turned), text labels through the text renderer, each clipped to
// its masking parent.
#pragma once

#include <SDL.h>

#include <vector>

#include "engine/ui/UiDrawList.h"

namespace gravetap::engine {
class CanvasStack;
}

namespace gravetap::app {

class SpriteAtlas;
class TextRenderer;

class UiRenderer {
public:
    /// Without an atlas, images are rectangles of their colour.
    explicit UiRenderer(TextRenderer& text, SpriteAtlas* atlas = nullptr);

    void Draw(SDL_Renderer* renderer, const engine::CanvasStack& canvases);

private:
    void DrawImage(SDL_Renderer* renderer, const engine::UiDrawItem& item);
    void DrawSprite(SDL_Renderer* renderer, const engine::UiDrawItem& item, SDL_Texture* texture, SDL_Color colour);
    void DrawRadial(SDL_Renderer* renderer, const engine::UiDrawItem& item, SDL_Color colour);
    void SetClip(SDL_Renderer* renderer, const engine::UiDrawItem& item);

    TextRenderer& _text;
    SpriteAtlas* _atlas;
    engine::UiDrawList _drawList;
    std::vector<SDL_Vertex> _vertices;  // scratch for turned quads and pies
    bool _isClipping = false;
    SDL_Rect _clip{0, 0, 0, 0};
};

}  // namespace gravetap::app
