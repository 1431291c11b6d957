// Rectangles are far cheaper than triangles for the software rasteriser, so only turned widgets and
// radial fills go through geometry.
#include "app/render/UiRenderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/geometric.hpp>
#include <limits>
#include <numbers>
#include <utility>

#include "app/render/SpriteAtlas.h"
#include "app/render/TextRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"

namespace gravetap::app {

namespace {

Uint8 ToByte(float channel) noexcept {
    return static_cast<Uint8>(std::lround(std::clamp(channel, 0.0F, 1.0F) * 255.0F));
}

// Rounding to bytes happens here, so the tests for 0 and 255 in DrawImage see the alpha that is
// really drawn.
SDL_Color ToColour(const glm::vec4& colour) noexcept {
    return SDL_Color{ToByte(colour.r), ToByte(colour.g), ToByte(colour.b), ToByte(colour.a)};
}

// Rounds outwards, so pixels the rectangle covers in part stay inside: 10.4 to 20.2 becomes left
// 10 and width 11.
SDL_Rect ToPixels(const engine::UiRect& rect) noexcept {
    const int left = static_cast<int>(std::floor(rect.min.x));
    const int top = static_cast<int>(std::floor(rect.min.y));
    return SDL_Rect{left, top, static_cast<int>(std::ceil(rect.max.x)) - left,
                    static_cast<int>(std::ceil(rect.max.y)) - top};
}

// The texture coordinate matters only with a texture; DrawSprite then overwrites it.
SDL_Vertex Vertex(glm::vec2 point, SDL_Color colour) noexcept {
    return SDL_Vertex{SDL_FPoint{point.x, point.y}, colour, SDL_FPoint{0.0F, 0.0F}};
}

/// The point on the edge of a rectangle of half-size `half` centred on the origin, in the direction
/// `degrees` counter-clockwise from +x.
glm::vec2 EdgePoint(glm::vec2 half, float degrees) noexcept {
    const float radians = degrees * std::numbers::pi_v<float> / 180.0F;
    const glm::vec2 direction{std::cos(radians), std::sin(radians)};
    // The ray meets a vertical and a horizontal side, and the nearer one is the edge. For a
    // half-size of (50, 20), 45 degrees reaches 70.7 and 28.3, giving (20, 20). A direction almost
    // parallel to a side skips that division; the other component is then near 1, so the reach is
    // still set.
    float reach = std::numeric_limits<float>::max();
    if (std::abs(direction.x) > 1e-6F) {
        reach = std::min(reach, half.x / std::abs(direction.x));
    }
    if (std::abs(direction.y) > 1e-6F) {
        reach = std::min(reach, half.y / std::abs(direction.y));
    }
    return direction * reach;
}

}  // namespace

UiRenderer::UiRenderer(TextRenderer& text, SpriteAtlas* atlas) : _text(text), _atlas(atlas), _drawList(atlas) {
    // The largest shape here is a pie of five triangles, 15 vertices, so the reused buffer does
    // not grow while drawing.
    _vertices.reserve(64);
}

// Items are drawn in list order, later ones over earlier ones. Text ages by calls to this method,
// because it ends the text renderer's frame, so it should run once per frame.
void UiRenderer::Draw(SDL_Renderer* renderer, const engine::CanvasStack& canvases) {
    _drawList.Build(canvases);
    for (const engine::UiDrawItem& item : _drawList.Items()) {
        SetClip(renderer, item);
        if (item.image != nullptr) {
            DrawImage(renderer, item);
        } else if (item.text != nullptr) {
            _text.Draw(*item.text, item.bounds, item.pixelsPerUnit, item.colour);
        }
    }
    // Lifts the last item's clip, so that later drawing is not cut and the next call starts with
    // `_isClipping` matching the renderer.
    if (_isClipping) {
        SDL_RenderSetClipRect(renderer, nullptr);
        _isClipping = false;
    }
    _text.EndFrame();
}

// Tells the renderer only about changes, so neighbours under the same clip cost nothing extra.
// `_clip` has meaning only while `_isClipping` is true.
void UiRenderer::SetClip(SDL_Renderer* renderer, const engine::UiDrawItem& item) {
    if (!item.isClipped) {
        if (_isClipping) {
            SDL_RenderSetClipRect(renderer, nullptr);
            _isClipping = false;
        }
        return;
    }
    const SDL_Rect clip = ToPixels(item.clipRect);
    // Compared after rounding to pixels, so clips that differ by less than a pixel can count as
    // the same.
    if (!_isClipping || SDL_RectEquals(&clip, &_clip) == SDL_FALSE) {
        _clip = clip;
        _isClipping = true;
        SDL_RenderSetClipRect(renderer, &_clip);
    }
}

void UiRenderer::DrawImage(SDL_Renderer* renderer, const engine::UiDrawItem& item) {
    const SDL_Color colour = ToColour(item.colour);
    if (colour.a == 0) {
        return;
    }
    // Used by the plain rectangles and the untextured triangles below; sprites follow their
    // texture's own blend mode. Opaque colours skip blending, which spares the rasteriser reading
    // the target.
    SDL_SetRenderDrawBlendMode(renderer, colour.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    const engine::Image& image = *item.image;
    // A sweep of 360 degrees or more covers the whole rectangle, so it takes the ordinary paths
    // below and can show its sprite. A partial one is filled with flat colour.
    if (image.Type() == engine::ImageType::Filled && image.Method() == engine::FillMethod::Radial360 &&
        std::abs(image.RadialSweepDegrees()) < 360.0F) {
        DrawRadial(renderer, item, colour);
        return;
    }
    if (_atlas != nullptr && !image.SpriteName().empty()) {
        // A name the atlas cannot find falls through to a plain rectangle in the item's colour.
        if (SDL_Texture* texture = _atlas->Find(image.SpriteName())) {
            DrawSprite(renderer, item, texture, colour);
            return;
        }
    }
    if (item.rotationDegrees == 0.0F) {
        const SDL_FRect rect{item.bounds.min.x, item.bounds.min.y, item.bounds.Size().x,
                             item.bounds.Size().y};
        SDL_SetRenderDrawColor(renderer, colour.r, colour.g, colour.b, colour.a);
        SDL_RenderFillRectF(renderer, &rect);
        return;
    }
    _vertices.clear();
    // Two triangles sharing the diagonal from corner 0 to corner 2.
    for (const std::size_t corner : {0U, 1U, 2U, 0U, 2U, 3U}) {
        _vertices.push_back(Vertex(item.corners[corner], colour));
    }
    SDL_RenderGeometry(renderer, nullptr, _vertices.data(), static_cast<int>(_vertices.size()), nullptr, 0);
}

void UiRenderer::DrawSprite(SDL_Renderer* renderer, const engine::UiDrawItem& item, SDL_Texture* texture,
                            SDL_Color colour) {
    // SDL keeps the modulation on the texture, so it is set for each draw and does not carry over
    // from another item using the same sprite.
    SDL_SetTextureColorMod(texture, colour.r, colour.g, colour.b);
    SDL_SetTextureAlphaMod(texture, colour.a);
    // The fraction counts from the sprite's bottom; texture rows from its top.
    const engine::UiRect& part = item.spriteFraction;
    const float u0 = part.min.x;
    const float u1 = part.max.x;
    // The bottom quarter, 0 to 0.25, becomes 0.75 to 1, which is rows 96 to 128 of a texture 128
    // high.
    const float v0 = 1.0F - part.max.y;
    const float v1 = 1.0F - part.min.y;
    if (item.rotationDegrees == 0.0F) {
        int width = 0;
        int height = 0;
        SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
        // At least one texel each way, so a very thin slice does not round to an empty source.
        const SDL_Rect source{static_cast<int>(std::lround(u0 * static_cast<float>(width))),
                              static_cast<int>(std::lround(v0 * static_cast<float>(height))),
                              std::max(1, static_cast<int>(std::lround((u1 - u0) * static_cast<float>(width)))),
                              std::max(1, static_cast<int>(std::lround((v1 - v0) * static_cast<float>(height))))};
        const SDL_FRect target{item.bounds.min.x, item.bounds.min.y, item.bounds.Size().x, item.bounds.Size().y};
        SDL_RenderCopyF(renderer, texture, &source, &target);
        return;
    }
    // In the order of the item's corners: bottom left, bottom right, top right, top left.
    const std::array<SDL_FPoint, 4> uv{SDL_FPoint{u0, v1}, SDL_FPoint{u1, v1}, SDL_FPoint{u1, v0}, SDL_FPoint{u0, v0}};
    // Turned, the vertices carry the tint.
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    _vertices.clear();
    for (const std::size_t corner : {0U, 1U, 2U, 0U, 2U, 3U}) {
        SDL_Vertex vertex = Vertex(item.corners[corner], colour);
        vertex.tex_coord = uv[corner];
        _vertices.push_back(vertex);
    }
    SDL_RenderGeometry(renderer, texture, _vertices.data(), static_cast<int>(_vertices.size()), nullptr, 0);
}

// Fills the part of the rectangle a sweep covers, as a fan around its centre. Angles are worked
// out in the widget's own axes with y up, then mapped to the screen through its corners, so a
// turned widget needs no case of its own. DrawImage has already set the blend mode and ruled out
// full sweeps.
void UiRenderer::DrawRadial(SDL_Renderer* renderer, const engine::UiDrawItem& item, SDL_Color colour) {
    const engine::Image& image = *item.image;
    const float sweep = image.RadialSweepDegrees();
    if (sweep == 0.0F) {
        return;
    }
    const float start = image.RadialStartDegrees();
    // Offsets below are positive degrees travelled from the start; this sign turns them back into
    // angles.
    const float direction = sweep > 0.0F ? 1.0F : -1.0F;

    // The widget's own axes on screen (its up is the screen's up, so y flips) and half its size.
    const glm::vec2 alongX = item.corners[1] - item.corners[0];
    const glm::vec2 alongY = item.corners[3] - item.corners[0];
    const glm::vec2 half{glm::length(alongX) * 0.5F, glm::length(alongY) * 0.5F};
    // A flat widget has nothing to fill, and its axes could not be normalised below.
    if (half.x <= 0.0F || half.y <= 0.0F) {
        return;
    }
    const glm::vec2 unitX = alongX / (half.x * 2.0F);
    const glm::vec2 unitY = alongY / (half.y * 2.0F);
    const glm::vec2 centre = item.corners[0] + (alongX + alongY) * 0.5F;

    // The pie's edge is straight between corners, so the start, the corners it passes and the end
    // are all the fan needs.
    std::array<float, 6> offsets{};
    std::size_t count = 0;
    offsets[count++] = 0.0F;
    for (const glm::vec2 corner : {glm::vec2{half.x, half.y}, glm::vec2{-half.x, half.y},
                                   glm::vec2{-half.x, -half.y}, glm::vec2{half.x, -half.y}}) {
        const float cornerDegrees = std::atan2(corner.y, corner.x) * 180.0F / std::numbers::pi_v<float>;
        // The 720 keeps the remainder from going negative. In a square with start 90 and sweep
        // -90, the corner at 45 degrees gets offset 45 and is kept; the one at 135 gets 315 and is
        // not.
        const float offset = std::fmod((cornerDegrees - start) * direction + 720.0F, 360.0F);
        // A corner exactly at the start or end is left out, as it would add a triangle without
        // area.
        if (offset > 0.0F && offset < std::abs(sweep)) {
            offsets[count++] = offset;
        }
    }
    offsets[count++] = std::abs(sweep);
    // At most six, so a plain insertion sort.
    for (std::size_t sorted = 1; sorted < count; ++sorted) {
        for (std::size_t index = sorted; index > 0 && offsets[index - 1] > offsets[index]; --index) {
            std::swap(offsets[index - 1], offsets[index]);
        }
    }

    const auto onScreen = [&](glm::vec2 local) { return centre + unitX * local.x + unitY * local.y; };
    _vertices.clear();
    // One triangle for each pair of neighbouring offsets. With 0, 45 and 90 that is two, meeting
    // at the corner.
    for (std::size_t index = 0; index + 1 < count; ++index) {
        _vertices.push_back(Vertex(centre, colour));
        _vertices.push_back(Vertex(onScreen(EdgePoint(half, start + direction * offsets[index])), colour));
        _vertices.push_back(
            Vertex(onScreen(EdgePoint(half, start + direction * offsets[index + 1])), colour));
    }
    SDL_RenderGeometry(renderer, nullptr, _vertices.data(), static_cast<int>(_vertices.size()), nullptr, 0);
}

}  // namespace gravetap::app
