// The class itself is the helper's rule; this names its two answers as the layouts' factors.
#include "game/waves/ScreenShape.h"

#include "game/core/Helper.h"

namespace gravetap::waves {

int ScreenShape::FactorOf(float widthOverHeight) noexcept {
    return core::Helper::CalculateFactor(widthOverHeight) ? TallFactor : WideFactor;
}

}  // namespace gravetap::waves
