// The screen-shape class of a width ÷ height ratio, which decides the spawn layout: tall phones of
// about 9:16 and narrower take the tall layout, tablets of about 3:4 and everything else the wide one.
#pragma once

namespace gravetap::world::ScreenShape {

/// The layout `factor` of tablets and every shape between the tall phones and them.
inline constexpr int WideFactor = 0;
/// The layout `factor` of 9:16 screens and narrower ones.
inline constexpr int TallFactor = 1;

/// WideFactor or TallFactor; a ratio that is not a number counts as wide.
[[nodiscard]] int FactorOf(float widthOverHeight) noexcept;
[[nodiscard]] inline bool IsTall(float widthOverHeight) noexcept {
    return FactorOf(widthOverHeight) == TallFactor;
}

}  // namespace gravetap::world::ScreenShape
