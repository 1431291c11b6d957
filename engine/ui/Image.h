// A sprite (or a plain colour when it has none) on a canvas. Filled images show only a part of
// themselves, across, upwards or round, by their fill amount: bars and cooldown clocks, driven by
// the fill tween.
#pragma once

#include <glm/vec2.hpp>
#include <string>
#include <string_view>

#include "engine/tween/IFillTarget.h"
#include "engine/ui/FillMethod.h"
#include "engine/ui/FillOrigin.h"
#include "engine/ui/ISpriteSizeLookup.h"
#include "engine/ui/ImageType.h"
#include "engine/ui/UiGraphic.h"
#include "engine/ui/UiRect.h"

namespace gravetap::engine {

class Image : public UiGraphic, public IFillTarget {
public:
    Image() noexcept : UiGraphic(true) {}

    /// Empty: the image is a rectangle of its colour.
    [[nodiscard]] const std::string& SpriteName() const noexcept { return _spriteName; }
    void SetSpriteName(std::string_view spriteName);

    [[nodiscard]] ImageType Type() const noexcept { return _type; }
    void SetType(ImageType type) noexcept { _type = type; }

    [[nodiscard]] FillMethod Method() const noexcept { return _fillMethod; }
    [[nodiscard]] FillOrigin Origin() const noexcept { return _fillOrigin; }
    /// An origin that does not suit the method (Top for a horizontal fill) is logged and nothing
    /// changes.
    bool SetFill(FillMethod method, FillOrigin origin);
    /// In [0, 1]; values outside are clamped. Only a Filled image shows it.
    [[nodiscard]] float FillAmount() const override { return _fillAmount; }
    void SetFillAmount(float amount) override;
    /// Radial fills turn clockwise (as seen on screen) from their origin unless told otherwise.
    [[nodiscard]] bool FillClockwise() const noexcept { return _fillClockwise; }
    void SetFillClockwise(bool clockwise) noexcept { _fillClockwise = clockwise; }

    /// The part of the rectangle a Horizontal or Vertical fill shows, in fractions of it, (0, 0)
    /// bottom left; the whole rectangle for other images.
    [[nodiscard]] UiRect FilledFraction() const noexcept;
    /// Where a radial fill starts, degrees counter-clockwise from the right (canvas y up), and how
    /// far it sweeps (negative: clockwise). The renderer draws the pie from these.
    [[nodiscard]] float RadialStartDegrees() const noexcept;
    [[nodiscard]] float RadialSweepDegrees() const noexcept;

    /// Draws the sprite as large as fits with its own proportions, centred in the rectangle.
    [[nodiscard]] bool PreserveAspect() const noexcept { return _preserveAspect; }
    void SetPreserveAspect(bool preserve) noexcept { _preserveAspect = preserve; }
    /// The part of `rect` the sprite covers once its proportions are kept (all of it without the
    /// flag or without a known size).
    [[nodiscard]] UiRect AspectFitted(const UiRect& rect, const ISpriteSizeLookup* sprites) const;

    /// Sets the object's size delta to the sprite's size in pixels (one pixel, one canvas unit).
    /// Without a RectTransform or with an unknown sprite it logs and changes nothing.
    bool SetNativeSize(const ISpriteSizeLookup& sprites);

private:
    std::string _spriteName;
    ImageType _type = ImageType::Simple;
    FillMethod _fillMethod = FillMethod::Horizontal;
    FillOrigin _fillOrigin = FillOrigin::Left;
    float _fillAmount = 1.0F;
    bool _fillClockwise = true;
    bool _preserveAspect = false;
};

}  // namespace gravetap::engine
