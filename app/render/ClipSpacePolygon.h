// A triangle cut down to the part of clip space the renderer may draw: in front of the near plane,
// before the far plane and inside a guard band around the screen, so that no vertex is ever divided
// by a depth near zero and the rasteriser never sees coordinates far outside the screen.
#pragma once

#include <array>
#include <cstddef>
#include <glm/vec4.hpp>

namespace gravetap::app {

class ClipSpacePolygon {
public:
    /// How far beyond the screen edges, in screen widths and heights from the centre, vertices may lie.
    static constexpr float GuardBand = 2.0F;
    /// Each of the six planes can add one corner to a triangle.
    static constexpr std::size_t MaxVertices = 9;

    /// Clip-space corners (the projection keeps the depth in w, and z runs 0..w from near to far).
    void ClipTriangle(const glm::vec4& a, const glm::vec4& b, const glm::vec4& c) noexcept;

    /// 0 when nothing is left, else at least 3, a convex fan around the first vertex.
    [[nodiscard]] std::size_t Size() const noexcept { return _size; }
    [[nodiscard]] const glm::vec4& operator[](std::size_t index) const noexcept { return _vertices[index]; }

private:
    std::array<glm::vec4, MaxVertices + 1> _vertices{};
    std::array<glm::vec4, MaxVertices + 1> _scratch{};
    std::size_t _size = 0;
};

}  // namespace gravetap::app
