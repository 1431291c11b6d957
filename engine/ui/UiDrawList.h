// Everything the renderer needs to draw the interface, flattened: canvases from the bottom one
// up, in each tree parents before children and siblings in order, one item per visible image or
// text, with its final screen quad, its colour with the groups' alpha multiplied in, and the clip
// rectangle of any masking parent. The item list is kept and reused from frame to frame.
#pragma once

#include <array>
#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <span>
#include <vector>

#include "engine/ui/UiRect.h"

namespace gravetap::engine {

class CanvasStack;
class ISpriteSizeLookup;
class Image;
class SceneObject;
class TextLabel;
struct RectLayout;

struct UiDrawItem {
    /// Exactly one of the two is set.
    const Image* image = nullptr;
    const TextLabel* text = nullptr;
    /// The quad to draw, screen pixels: bottom left, bottom right, top right, top left of the
    /// widget (so a turned widget gives a turned quad). For images the kept proportions and a
    /// horizontal or vertical fill are already applied.
    std::array<glm::vec2, 4> corners{};
    /// The smallest screen rectangle holding the quad.
    UiRect bounds;
    /// The part of the sprite the quad shows, fractions of it, (0, 0) at its bottom left.
    UiRect spriteFraction{glm::vec2{0.0F}, glm::vec2{1.0F}};
    /// The graphic's colour with the alpha of every group above multiplied in.
    glm::vec4 colour{1.0F};
    /// The widget's turn on screen, degrees clockwise.
    float rotationDegrees = 0.0F;
    /// Screen pixels per canvas unit of the widget's height (scales a label's font size).
    float pixelsPerUnit = 1.0F;
    /// Set when a masking parent clips the item to `clipRect` (screen pixels).
    bool isClipped = false;
    UiRect clipRect;
};

class UiDrawList {
public:
    /// The lookup serves images that keep their sprite's proportions; without one they stretch.
    explicit UiDrawList(const ISpriteSizeLookup* sprites = nullptr) noexcept : _sprites(sprites) {}

    void Build(const CanvasStack& canvases);
    [[nodiscard]] std::span<const UiDrawItem> Items() const noexcept { return _items; }

private:
    void VisitBranch(const SceneObject& object, const RectLayout& layout, float alpha, const UiRect* clip);
    void AddImage(const Image& image, const RectLayout& layout, float alpha, const UiRect* clip);
    void AddText(const TextLabel& text, const RectLayout& layout, float alpha, const UiRect* clip);
    void Add(UiDrawItem& item, const RectLayout& layout, const UiRect& localRect, const UiRect* clip);

    const ISpriteSizeLookup* _sprites;
    std::vector<UiDrawItem> _items;
};

}  // namespace gravetap::engine
