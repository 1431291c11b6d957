// Canvas group alpha, kept in [0, 1] whatever a tween overshoots to.
#include "engine/ui/CanvasGroup.h"

#include <algorithm>
#include <cmath>

namespace gravetap::engine {

void CanvasGroup::SetAlpha(float alpha) {
    _alpha = std::isnan(alpha) ? 0.0F : std::clamp(alpha, 0.0F, 1.0F);
}

}  // namespace gravetap::engine
