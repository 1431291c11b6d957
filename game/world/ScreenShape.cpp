// The rule itself is the helper's; this names its two answers as the layouts' factors.
#include "game/world/ScreenShape.h"

#include "game/shared/Helper.h"

namespace gravetap::world {

int ScreenShape::FactorOf(float widthOverHeight) noexcept {
    return shared::Helper::CalculateFactor(widthOverHeight) ? TallFactor : WideFactor;
}

}  // namespace gravetap::world
