// Sutherland-Hodgman against six planes, with a fast path for the usual triangle that needs none.
#include "app/render/ClipSpacePolygon.h"

#include <glm/geometric.hpp>

namespace gravetap::app {

namespace {

// Cuts a triangle in homogeneous clip space, before any divide, to where all six plane distances
// are non-negative; with a band of 2, x and y may reach from -2w to 2w. Corner bits settle the
// easy cases first, and the rest is cut plane by plane between two buffers. The result stays
// readable until the next ClipTriangle.
constexpr float G = ClipSpacePolygon::GuardBand;
// Inside where dot(plane, vertex) >= 0.
constexpr std::array<glm::vec4, 6> Planes{
    glm::vec4{0.0F, 0.0F, 1.0F, 0.0F},   // near
    glm::vec4{0.0F, 0.0F, -1.0F, 1.0F},  // far
    glm::vec4{1.0F, 0.0F, 0.0F, G},      // left
    glm::vec4{-1.0F, 0.0F, 0.0F, G},     // right
    glm::vec4{0.0F, 1.0F, 0.0F, G},      // bottom
    glm::vec4{0.0F, -1.0F, 0.0F, G},     // top
};

}  // namespace

void ClipSpacePolygon::ClipTriangle(const glm::vec4& a, const glm::vec4& b, const glm::vec4& c) noexcept {
    _vertices[0] = a;
    _vertices[1] = b;
    _vertices[2] = c;
    _size = 3;

    unsigned outsideA = 0;
    unsigned outsideB = 0;
    unsigned outsideC = 0;
    for (std::size_t plane = 0; plane < Planes.size(); ++plane) {
        const unsigned bit = 1U << plane;
        outsideA |= glm::dot(Planes[plane], a) < 0.0F ? bit : 0U;
        outsideB |= glm::dot(Planes[plane], b) < 0.0F ? bit : 0U;
        outsideC |= glm::dot(Planes[plane], c) < 0.0F ? bit : 0U;
    }
    if ((outsideA | outsideB | outsideC) == 0U) {
        return;
    }
    // All three corners lie beyond one shared plane, so no part of the triangle can be inside.
    if ((outsideA & outsideB & outsideC) != 0U) {
        _size = 0;
        return;
    }

    for (std::size_t plane = 0; plane < Planes.size() && _size > 0; ++plane) {
        // Cuts only add points between existing corners, so a plane that had every original corner
        // inside needs no pass.
        if (((outsideA | outsideB | outsideC) & (1U << plane)) == 0U) {
            continue;
        }
        std::size_t kept = 0;
        for (std::size_t index = 0; index < _size; ++index) {
            const glm::vec4& current = _vertices[index];
            const glm::vec4& next = _vertices[(index + 1) % _size];
            const float currentDistance = glm::dot(Planes[plane], current);
            const float nextDistance = glm::dot(Planes[plane], next);
            if (currentDistance >= 0.0F) {
                _scratch[kept++] = current;
            }
            if ((currentDistance >= 0.0F) != (nextDistance >= 0.0F)) {
                // The signs differ, so the divisor is not zero. Distances 1 and -3 give t = 0.25,
                // a quarter of the way to next.
                const float t = currentDistance / (currentDistance - nextDistance);
                _scratch[kept++] = current + (next - current) * t;
            }
        }
        _size = kept < 3 ? 0 : kept;
        _vertices.swap(_scratch);
    }
}

}  // namespace gravetap::app
