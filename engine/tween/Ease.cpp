// The ease curves, in the usual closed forms (Penner's), with the customary back overshoot.
#include "engine/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace gravetap::engine {
namespace {

constexpr float BackOvershoot = 1.70158F;
// The in-out back curve overshoots as much on each half as the one-sided curves do on their whole.
constexpr float InOutBackOvershoot = BackOvershoot * 1.525F;
constexpr float HalfPi = std::numbers::pi_v<float> / 2.0F;

}  // namespace

float ApplyEase(Ease ease, float progress) noexcept {
    const float t = progress;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return 1.0F - (1.0F - t) * (1.0F - t);
        case Ease::InOutQuad:
            return t < 0.5F ? 2.0F * t * t : 1.0F - 2.0F * (1.0F - t) * (1.0F - t);
        case Ease::InSine:
            return 1.0F - std::cos(t * HalfPi);
        case Ease::OutSine:
            return std::sin(t * HalfPi);
        case Ease::InOutSine:
            return (1.0F - std::cos(t * std::numbers::pi_v<float>)) / 2.0F;
        case Ease::InBack:
            return t * t * ((BackOvershoot + 1.0F) * t - BackOvershoot);
        case Ease::OutBack: {
            const float u = t - 1.0F;
            return 1.0F + u * u * ((BackOvershoot + 1.0F) * u + BackOvershoot);
        }
        case Ease::InOutBack: {
            const float s = InOutBackOvershoot;
            if (t < 0.5F) {
                const float u = 2.0F * t;
                return u * u * ((s + 1.0F) * u - s) / 2.0F;
            }
            const float u = 2.0F * t - 2.0F;
            return (u * u * ((s + 1.0F) * u + s) + 2.0F) / 2.0F;
        }
    }
    return t;
}

}  // namespace gravetap::engine
