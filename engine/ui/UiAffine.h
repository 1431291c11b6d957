// A 2D affine map (two axis vectors and an origin): how a widget's local coordinates land in its
// canvas, or on the screen. Composed down the widget tree, inverted for hit testing.
#pragma once

#include <cmath>
#include <glm/vec2.hpp>
#include <optional>

namespace gravetap::engine {

struct UiAffine {
    glm::vec2 axisX{1.0F, 0.0F};
    glm::vec2 axisY{0.0F, 1.0F};
    glm::vec2 origin{0.0F, 0.0F};

    [[nodiscard]] glm::vec2 ApplyToPoint(glm::vec2 point) const noexcept {
        return origin + axisX * point.x + axisY * point.y;
    }
    [[nodiscard]] glm::vec2 ApplyToVector(glm::vec2 vector) const noexcept {
        return axisX * vector.x + axisY * vector.y;
    }
    /// This map applied after `inner`: inner's output space is this map's input space.
    [[nodiscard]] UiAffine Then(const UiAffine& inner) const noexcept {
        return UiAffine{ApplyToVector(inner.axisX), ApplyToVector(inner.axisY), ApplyToPoint(inner.origin)};
    }
    /// Nothing for a map that squashes the plane (a widget scaled to zero on an axis).
    [[nodiscard]] std::optional<UiAffine> Inverse() const noexcept {
        const float determinant = axisX.x * axisY.y - axisY.x * axisX.y;
        if (std::abs(determinant) < 1e-12F || !std::isfinite(determinant)) {
            return std::nullopt;
        }
        const float inverse = 1.0F / determinant;
        const glm::vec2 invX{axisY.y * inverse, -axisX.y * inverse};
        const glm::vec2 invY{-axisY.x * inverse, axisX.x * inverse};
        const UiAffine linear{invX, invY, glm::vec2{0.0F}};
        return UiAffine{invX, invY, -linear.ApplyToVector(origin)};
    }
};

}  // namespace gravetap::engine
