// Draws the interface over the battlefield from the widget trees' draw list: images as filled
// rectangles (a pie for radial fills, a quad when turned), text labels through the text renderer,
// each clipped to its masking parent.
#pragma once

#include <SDL.h>

#include <vector>

#include "engine/ui/UiDrawList.h"

namespace gravetap::engine {
class CanvasStack;
}

namespace gravetap::app {

class TextRenderer;

class UiRenderer {
public:
    explicit UiRenderer(TextRenderer& text);

    void Draw(SDL_Renderer* renderer, const engine::CanvasStack& canvases);

private:
    void DrawImage(SDL_Renderer* renderer, const engine::UiDrawItem& item);
    void DrawRadial(SDL_Renderer* renderer, const engine::UiDrawItem& item, SDL_Color colour);
    void SetClip(SDL_Renderer* renderer, const engine::UiDrawItem& item);

    TextRenderer& _text;
    engine::UiDrawList _drawList;
    std::vector<SDL_Vertex> _vertices;  // scratch for turned quads and pies
    bool _isClipping = false;
    SDL_Rect _clip{0, 0, 0, 0};
};

}  // namespace gravetap::app
