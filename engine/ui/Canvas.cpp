// Canvas scaling: the reference resolution matched to the real screen on width, height or a blend.
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/logging/Log.h"
#include "engine/ui/CanvasStack.h"

namespace gravetap::engine {

namespace {

// Turns a screen size in pixels and a reference resolution into one uniform scale, from which the
// canvas size, both conversions and the root layout are worked out anew on each call, so no setter
// has anything to refresh here. The setters refuse or clamp bad values, because the logarithms and
// divisions need positive, finite sizes. A canvas held by a stack tells it when its order changes
// and when it is destroyed.
bool IsPositiveSize(glm::vec2 size) noexcept {
    return size.x > 0.0F && size.y > 0.0F && std::isfinite(size.x + size.y);
}

}  // namespace

Canvas::~Canvas() {
    if (_stack != nullptr) {
        _stack->Remove(*this);
    }
}

bool Canvas::SetReferenceResolution(glm::vec2 resolution) {
    if (!IsPositiveSize(resolution)) {
        Log::Error("Canvas: reference resolution {}x{} ignored, both sides must be positive", resolution.x,
                   resolution.y);
        return false;
    }
    _referenceResolution = resolution;
    return true;
}

void Canvas::SetMatchWidthOrHeight(float match) {
    // Clamp would let NaN through and spoil the scale, so a value that is not finite falls back to
    // matching the width.
    _matchWidthOrHeight = std::isfinite(match) ? std::clamp(match, 0.0F, 1.0F) : 0.0F;
}

bool Canvas::SetScreenSize(glm::vec2 pixels) {
    if (!IsPositiveSize(pixels)) {
        Log::Error("Canvas: screen size {}x{} ignored, both sides must be positive", pixels.x, pixels.y);
        return false;
    }
    _screenSize = pixels;
    return true;
}

void Canvas::SetSortingOrder(int order) {
    _sortingOrder = order;
    if (_stack != nullptr) {
        _stack->Resort();
    }
}

float Canvas::ScaleFactor() const noexcept {
    // Blending in log space makes 0.5 the geometric mean, so halving one side and doubling the
    // other leaves the scale alone.
    const float widthLog = std::log2(_screenSize.x / _referenceResolution.x);
    const float heightLog = std::log2(_screenSize.y / _referenceResolution.y);
    return std::exp2(widthLog + (heightLog - widthLog) * _matchWidthOrHeight);
}

glm::vec2 Canvas::Size() const noexcept {
    // A 1080x2400 screen with a 1080x1920 reference gives scale 1 and 1080x2400 units at match 0,
    // but scale 1.25 and 864x1920 units at match 1.
    return _screenSize / ScaleFactor();
}

UiAffine Canvas::CanvasToScreen() const noexcept {
    const float scale = ScaleFactor();
    // The negated y axis and the offset by the screen height put canvas (0, 0) at the bottom left
    // pixel corner; ScreenToCanvas undoes exactly this map.
    return UiAffine{glm::vec2{scale, 0.0F}, glm::vec2{0.0F, -scale}, glm::vec2{0.0F, _screenSize.y}};
}

glm::vec2 Canvas::ScreenToCanvas(glm::vec2 screenPoint) const noexcept {
    const float scale = ScaleFactor();
    return glm::vec2{screenPoint.x / scale, (_screenSize.y - screenPoint.y) / scale};
}

RectLayout Canvas::RootLayout() const noexcept {
    return RectLayout{UiAffine{}, UiRect{glm::vec2{0.0F}, Size()}, this};
}

}  // namespace gravetap::engine
