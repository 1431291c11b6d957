// A convex low-poly solid in its own space: positions and triangles wound so that
// cross(b - a, c - a) points out of the solid, which the renderer uses to drop back faces.
#pragma once

#include <array>
#include <cstdint>
#include <glm/vec3.hpp>
#include <vector>

namespace gravetap::engine {

struct Mesh {
    std::vector<glm::vec3> positions;
    std::vector<std::array<std::uint16_t, 3>> triangles;

    /// Centred on the origin.
    [[nodiscard]] static Mesh Box(const glm::vec3& size);
    /// Bottom face and back face (+z) full, sloping from the bottom front edge to the top back edge.
    [[nodiscard]] static Mesh Ramp(const glm::vec3& size);
    /// Upright along y, centred; `segments` around, `capRings` rings per half-sphere.
    [[nodiscard]] static Mesh Capsule(float radius, float height, int segments = 8, int capRings = 2);

private:
    /// Turns every triangle to face away from the centre of the positions: all our solids are convex.
    void OrientOutwards();
};

}  // namespace gravetap::engine
