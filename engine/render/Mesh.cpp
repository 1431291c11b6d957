// Building the three solids. Winding is fixed in one place (OrientOutwards) rather than by hand per
// face, so a new solid cannot get a face culled the wrong way.
#include "engine/render/Mesh.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <numbers>

namespace gravetap::engine {

namespace {

using Index = std::uint16_t;

// The index the next added position will get, so call it before adding. Indices are 16 bits wide,
// which limits a mesh to 65,536 positions.
Index NextIndex(const Mesh& mesh) {
    return static_cast<Index>(mesh.positions.size());
}

// The corners must follow the quad's outline, in either direction, since the split runs along the
// diagonal a-c. Which way round they go does not matter, because OrientOutwards runs afterwards.
void AddQuad(Mesh& mesh, Index a, Index b, Index c, Index d) {
    mesh.triangles.push_back({a, b, c});
    mesh.triangles.push_back({a, c, d});
}

}  // namespace

// Takes the mean of all positions as an inside point and flips each triangle whose normal points
// towards it. This suits convex solids; on a hollowed shape a face may look towards the mean and
// still be outward.
void Mesh::OrientOutwards() {
    glm::vec3 centre{0.0F};
    for (const glm::vec3& position : positions) {
        centre += position;
    }
    // The lower bound of 1 avoids dividing by zero for a mesh without positions.
    centre /= static_cast<float>(std::max<std::size_t>(positions.size(), 1));
    for (auto& triangle : triangles) {
        const glm::vec3& a = positions[triangle[0]];
        const glm::vec3& b = positions[triangle[1]];
        const glm::vec3& c = positions[triangle[2]];
        const glm::vec3 normal = glm::cross(b - a, c - a);
        // Only the sign matters, so the normal is not normalised. In a unit box, triangle 0, 2, 6
        // on the -x side has normal (1, 0, 0) and offset x -0.5; the product is -0.5, so it
        // becomes 0, 6, 2.
        if (glm::dot(normal, (a + b + c) / 3.0F - centre) < 0.0F) {
            std::swap(triangle[1], triangle[2]);
        }
    }
}

Mesh Mesh::Box(const glm::vec3& size) {
    Mesh mesh;
    const glm::vec3 half = size * 0.5F;
    for (int corner = 0; corner < 8; ++corner) {
        // The corner's number selects its signs: 5 is binary 101, giving +x, -y, +z. The face
        // lists below depend on this numbering.
        mesh.positions.emplace_back((corner & 1) != 0 ? half.x : -half.x,
                                    (corner & 2) != 0 ? half.y : -half.y,
                                    (corner & 4) != 0 ? half.z : -half.z);
    }
    // Corner bits: 1 = +x, 2 = +y, 4 = +z; each face walks its four corners round.
    AddQuad(mesh, 0, 2, 6, 4);  // -x
    AddQuad(mesh, 1, 3, 7, 5);  // +x
    AddQuad(mesh, 0, 1, 5, 4);  // -y
    AddQuad(mesh, 2, 3, 7, 6);  // +y
    AddQuad(mesh, 0, 1, 3, 2);  // -z
    AddQuad(mesh, 4, 5, 7, 6);  // +z
    mesh.OrientOutwards();
    return mesh;
}

// A wedge rising from the -z edge to full height at +z. Its faces share six positions, and their
// order fixes the indices used below.
Mesh Mesh::Ramp(const glm::vec3& size) {
    Mesh mesh;
    const glm::vec3 half = size * 0.5F;
    mesh.positions = {
        {-half.x, -half.y, -half.z}, {half.x, -half.y, -half.z},  // front edge, on the ground
        {-half.x, -half.y, half.z},  {half.x, -half.y, half.z},   // back, on the ground
        {-half.x, half.y, half.z},   {half.x, half.y, half.z},    // back, at the top
    };
    AddQuad(mesh, 0, 1, 3, 2);            // bottom
    AddQuad(mesh, 2, 3, 5, 4);            // back
    AddQuad(mesh, 0, 1, 5, 4);            // slope
    mesh.triangles.push_back({0, 2, 4});  // sides
    mesh.triangles.push_back({1, 3, 5});
    mesh.OrientOutwards();
    return mesh;
}

Mesh Mesh::Capsule(float radius, float height, int segments, int capRings) {
    // Fewer than three segments would enclose no volume, and with no cap rings the lastRing
    // subtraction below would wrap round.
    segments = std::max(segments, 3);
    capRings = std::max(capRings, 1);
    Mesh mesh;
    // The height includes both caps: height 2 and radius 0.5 leave a half cylinder of 0.5. A
    // height below twice the radius gives a sphere of that radius, taller than asked.
    const float cylinderHalf = std::max(height * 0.5F - radius, 0.0F);
    const Index top = NextIndex(mesh);
    mesh.positions.emplace_back(0.0F, cylinderHalf + radius, 0.0F);

    // Rings from the top cap down to the bottom cap; the two rings at the cylinder's ends are the
    // caps' widest rings.
    std::vector<float> ringHeights;
    std::vector<float> ringRadii;
    // Starts at 1 because ring 0 would shrink to the pole, which is already a single vertex. With
    // two cap rings the angles are 45 and 90 degrees.
    for (int ring = 1; ring <= capRings; ++ring) {
        const float angle =
            static_cast<float>(ring) / static_cast<float>(capRings) * std::numbers::pi_v<float> * 0.5F;
        ringHeights.push_back(cylinderHalf + radius * std::cos(angle));
        ringRadii.push_back(radius * std::sin(angle));
    }
    // Counts down so that the rings continue from the widest to the narrowest; the quads below
    // join neighbours in this list.
    for (int ring = capRings; ring >= 1; --ring) {
        const float angle =
            static_cast<float>(ring) / static_cast<float>(capRings) * std::numbers::pi_v<float> * 0.5F;
        ringHeights.push_back(-cylinderHalf - radius * std::cos(angle));
        ringRadii.push_back(radius * std::sin(angle));
    }
    const Index firstRing = NextIndex(mesh);
    for (std::size_t ring = 0; ring < ringHeights.size(); ++ring) {
        for (int segment = 0; segment < segments; ++segment) {
            const float angle =
                static_cast<float>(segment) / static_cast<float>(segments) * 2.0F * std::numbers::pi_v<float>;
            mesh.positions.emplace_back(ringRadii[ring] * std::cos(angle), ringHeights[ring],
                                        ringRadii[ring] * std::sin(angle));
        }
    }
    const Index bottom = NextIndex(mesh);
    mesh.positions.emplace_back(0.0F, -cylinderHalf - radius, 0.0F);

    // The modulo joins the last segment to the first without duplicate vertices. With 8 segments,
    // ring 2 and segment 3 give 1 + 16 + 3 = 20, and segment 8 gives the same vertex as segment 0.
    const auto at = [&](std::size_t ring, int segment) {
        return static_cast<Index>(firstRing + ring * static_cast<std::size_t>(segments) +
                                  static_cast<std::size_t>(segment % segments));
    };
    const std::size_t lastRing = ringHeights.size() - 1;
    // Each slice is a triangle at either pole with quads between. Eight segments and two cap rings
    // make 34 positions and 64 triangles.
    for (int segment = 0; segment < segments; ++segment) {
        mesh.triangles.push_back({top, at(0, segment), at(0, segment + 1)});
        for (std::size_t ring = 0; ring < lastRing; ++ring) {
            AddQuad(mesh, at(ring, segment), at(ring, segment + 1), at(ring + 1, segment + 1),
                    at(ring + 1, segment));
        }
        mesh.triangles.push_back({bottom, at(lastRing, segment), at(lastRing, segment + 1)});
    }
    mesh.OrientOutwards();
    return mesh;
}

}  // namespace gravetap::engine
