// Image fills, kept proportions and native size.
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/logging/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace gravetap::engine {

namespace {

// Works out what part of its rectangle an image covers and how its fill is shaped, without drawing
// anything. SetFill changes method and origin together and refuses pairs that do not match, so the
// fraction and angle queries can rely on the stored pair. Straight fills are described by
// FilledFraction, radial ones by a start angle and a signed sweep. Sprite sizes are asked for on
// each call and not remembered.
bool OriginSuits(FillMethod method, FillOrigin origin) noexcept {
    switch (method) {
        case FillMethod::Horizontal:
            return origin == FillOrigin::Left || origin == FillOrigin::Right;
        case FillMethod::Vertical:
            return origin == FillOrigin::Bottom || origin == FillOrigin::Top;
        case FillMethod::Radial360:
            return true;
    }
    return false;
}

}  // namespace

void Image::SetSpriteName(std::string_view spriteName) {
    if (spriteName != _spriteName) {
        _spriteName.assign(spriteName);
    }
}

bool Image::SetFill(FillMethod method, FillOrigin origin) {
    // The check comes before either field is written, so a refused call leaves the old, matching
    // pair in place.
    if (!OriginSuits(method, origin)) {
        Log::Error("Image '{}': fill origin {} does not suit fill method {}", Owner().Name(),
                   EnumName(origin), EnumName(method));
        return false;
    }
    _fillMethod = method;
    _fillOrigin = origin;
    return true;
}

void Image::SetFillAmount(float amount) {
    // NaN is handled first because clamp would return it unchanged; it shows as an empty fill.
    _fillAmount = std::isnan(amount) ? 0.0F : std::clamp(amount, 0.0F, 1.0F);
}

UiRect Image::FilledFraction() const noexcept {
    const UiRect whole{glm::vec2{0.0F}, glm::vec2{1.0F}};
    if (_type != ImageType::Filled) {
        return whole;
    }
    switch (_fillOrigin) {
        case FillOrigin::Left:
            // A radial fill may also start at Left, and it gets the whole rectangle here because
            // its shape comes from the two angles instead.
            return _fillMethod == FillMethod::Horizontal ? UiRect{{0.0F, 0.0F}, {_fillAmount, 1.0F}} : whole;
        case FillOrigin::Right:
            // Filling from the far edge moves the near side: an amount of 0.25 shows x from 0.75
            // to 1.
            return _fillMethod == FillMethod::Horizontal ? UiRect{{1.0F - _fillAmount, 0.0F}, {1.0F, 1.0F}}
                                                         : whole;
        case FillOrigin::Bottom:
            return _fillMethod == FillMethod::Vertical ? UiRect{{0.0F, 0.0F}, {1.0F, _fillAmount}} : whole;
        case FillOrigin::Top:
            return _fillMethod == FillMethod::Vertical ? UiRect{{0.0F, 1.0F - _fillAmount}, {1.0F, 1.0F}}
                                                       : whole;
    }
    return whole;
}

float Image::RadialStartDegrees() const noexcept {
    switch (_fillOrigin) {
        case FillOrigin::Right:
            return 0.0F;
        case FillOrigin::Top:
            return 90.0F;
        case FillOrigin::Left:
            return 180.0F;
        case FillOrigin::Bottom:
            return -90.0F;
    }
    return 0.0F;
}

float Image::RadialSweepDegrees() const noexcept {
    const float sweep = 360.0F * _fillAmount;
    // With y up, a negative angle turns clockwise: a quarter fill from Top starts at 90, sweeps
    // -90 and ends at 0, pointing right.
    return _fillClockwise ? -sweep : sweep;
}

UiRect Image::AspectFitted(const UiRect& rect, const ISpriteSizeLookup* sprites) const {
    if (!_preserveAspect || sprites == nullptr || _spriteName.empty()) {
        return rect;
    }
    const std::optional<glm::vec2> spriteSize = sprites->SpriteSize(_spriteName);
    const glm::vec2 size = rect.Size();
    // Zero sides would break the divisions below; the negated comparisons also catch NaN, which
    // fails both.
    if (!spriteSize || !(spriteSize->x > 0.0F && spriteSize->y > 0.0F) || !(size.x > 0.0F && size.y > 0.0F)) {
        return rect;
    }
    // The smaller ratio is the largest scale at which both sides still fit. A 200x100 sprite in a
    // 300x300 rectangle has ratios 1.5 and 3, so it becomes 300x150, with 75 left free above and
    // below.
    const float scale = std::min(size.x / spriteSize->x, size.y / spriteSize->y);
    const glm::vec2 fitted = *spriteSize * scale;
    const glm::vec2 min = rect.Center() - fitted * 0.5F;
    return UiRect{min, min + fitted};
}

bool Image::SetNativeSize(const ISpriteSizeLookup& sprites) {
    RectTransform* rectTransform = Owner().GetComponent<RectTransform>();
    if (rectTransform == nullptr) {
        Log::Error("Image '{}': SetNativeSize needs a RectTransform", Owner().Name());
        return false;
    }
    const std::optional<glm::vec2> spriteSize = sprites.SpriteSize(_spriteName);
    if (!spriteSize) {
        Log::Error("Image '{}': SetNativeSize found no size for sprite '{}'", Owner().Name(), _spriteName);
        return false;
    }
    // ChildLayout adds the size delta to the span between the anchors, so the widget takes the
    // sprite's size only on an axis where its two anchors coincide.
    rectTransform->SetSizeDelta(*spriteSize);
    return true;
}

}  // namespace gravetap::engine
