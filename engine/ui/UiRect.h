// An axis-aligned rectangle of the interface, in whatever units its owner says (widget-local
// units, canvas units or screen pixels). Empty when max is not beyond min on both axes.
#pragma once

#include <algorithm>
#include <array>
#include <glm/vec2.hpp>

namespace gravetap::engine {

struct UiRect {
    glm::vec2 min{0.0F};
    glm::vec2 max{0.0F};

    /// The smallest rectangle holding the four points (a turned quad's bounds).
    [[nodiscard]] static UiRect Enclosing(const std::array<glm::vec2, 4>& points) noexcept {
        UiRect bounds{points[0], points[0]};
        for (const glm::vec2& point : points) {
            bounds.min = glm::vec2{std::min(bounds.min.x, point.x), std::min(bounds.min.y, point.y)};
            bounds.max = glm::vec2{std::max(bounds.max.x, point.x), std::max(bounds.max.y, point.y)};
        }
        return bounds;
    }

    [[nodiscard]] glm::vec2 Size() const noexcept { return max - min; }
    [[nodiscard]] glm::vec2 Center() const noexcept { return (min + max) * 0.5F; }
    [[nodiscard]] bool IsEmpty() const noexcept { return !(max.x > min.x && max.y > min.y); }
    /// Edges count as inside, so that two touching widgets share their border pixel row.
    [[nodiscard]] bool Contains(glm::vec2 point) const noexcept {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
    [[nodiscard]] UiRect Intersection(const UiRect& other) const noexcept {
        const glm::vec2 low{std::max(min.x, other.min.x), std::max(min.y, other.min.y)};
        const glm::vec2 high{std::min(max.x, other.max.x), std::min(max.y, other.max.y)};
        return UiRect{low, glm::vec2{std::max(low.x, high.x), std::max(low.y, high.y)}};
    }

    friend bool operator==(const UiRect&, const UiRect&) = default;
};

}  // namespace gravetap::engine
