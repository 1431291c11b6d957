// Every solid must be closed and wound outwards, or the renderer's back-face test drops faces that
// should show (and shows faces that should not).
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <map>
#include <string>
#include <utility>

#include "engine/render/Mesh.h"

namespace gravetap::engine {
namespace {

// Checks generated solids by their triangles alone, without drawing them. One parameterised test
// takes each shape with its expected triangle count and tests which way the faces point and
// whether the edges join up; a plain test then compares the outer bounds with the requested sizes.
struct MeshCase {
    std::string name;
    Mesh mesh;
    std::size_t triangleCount;
};

class MeshShapes : public ::testing::TestWithParam<MeshCase> {};

TEST_P(MeshShapes, IsClosedAndWoundOutwards) {
    const Mesh& mesh = GetParam().mesh;
    EXPECT_EQ(mesh.triangles.size(), GetParam().triangleCount);

    // The average of the vertices lies inside a convex solid, which makes it a point to judge
    // "outwards" from. A shape with hollows could fail this test even if wound correctly.
    glm::vec3 centre{0.0F};
    for (const glm::vec3& position : mesh.positions) {
        centre += position;
    }
    centre /= static_cast<float>(mesh.positions.size());

    // Closed and consistently wound: every directed edge appears once, and its reverse once.
    std::map<std::pair<int, int>, int> edges;
    for (const auto& triangle : mesh.triangles) {
        const glm::vec3& a = mesh.positions[triangle[0]];
        const glm::vec3& b = mesh.positions[triangle[1]];
        const glm::vec3& c = mesh.positions[triangle[2]];
        const glm::vec3 normal = glm::cross(b - a, c - a);
        // A triangle without area has no direction to test. Its edges are still counted below, as
        // a gap there would open the solid.
        if (glm::length(normal) > 1e-6F) {
            EXPECT_GT(glm::dot(normal, (a + b + c) / 3.0F - centre), 0.0F) << "a triangle faces inwards";
        }
        // Takes the edges 0-1, 1-2 and 2-0 in winding order. Two neighbours wound alike run along
        // their shared edge in opposite directions: triangles (0, 1, 2) and (2, 1, 3) give 1-2 and
        // 2-1. Edges are matched by vertex index, so neighbours must share vertices and not hold
        // copies at the same place.
        for (int corner = 0; corner < 3; ++corner) {
            ++edges[{triangle[static_cast<std::size_t>(corner)],
                     triangle[static_cast<std::size_t>((corner + 1) % 3)]}];
        }
    }
    for (const auto& [edge, count] : edges) {
        EXPECT_EQ(count, 1) << "edge " << edge.first << "-" << edge.second << " is used twice the same way";
        EXPECT_EQ(edges.count({edge.second, edge.first}), 1U)
            << "edge " << edge.first << "-" << edge.second << " is open";
    }
}

// A box has 6 faces of 2 triangles, so 12; a ramp has 2 triangular ends and 3 rectangles, so 2 + 6
// = 8. Both capsule counts are four times the product of the last two arguments: 4 * 8 * 2 = 64
// and 4 * 5 * 1 = 20.
INSTANTIATE_TEST_SUITE_P(Solids, MeshShapes,
                         ::testing::Values(MeshCase{"Box", Mesh::Box({2.0F, 1.0F, 0.5F}), 12},
                                           MeshCase{"Ramp", Mesh::Ramp({2.0F, 0.6F, 0.8F}), 8},
                                           MeshCase{"Capsule", Mesh::Capsule(0.3F, 1.8F, 8, 2), 64},
                                           MeshCase{"TallThinCapsule", Mesh::Capsule(0.1F, 3.0F, 5, 1), 20}),
                         [](const auto& shape) { return shape.param.name; });

TEST(Mesh, SizesAreTheAuthoredExtents) {
    const auto extent = [](const Mesh& mesh) {
        // Starts with the bounds inside out, so the first vertex replaces both.
        glm::vec3 low{1e9F};
        glm::vec3 high{-1e9F};
        for (const glm::vec3& position : mesh.positions) {
            low = glm::min(low, position);
            high = glm::max(high, position);
        }
        return std::pair{low, high};
    };
    const auto [boxLow, boxHigh] = extent(Mesh::Box({2.0F, 1.0F, 4.0F}));
    // Sizes are full lengths around the origin, so a width of 2 runs from -1 to 1.
    EXPECT_EQ(boxLow, glm::vec3(-1.0F, -0.5F, -2.0F));
    EXPECT_EQ(boxHigh, glm::vec3(1.0F, 0.5F, 2.0F));

    const auto [capsuleLow, capsuleHigh] = extent(Mesh::Capsule(0.3F, 1.8F));
    // The height of 1.8 includes the round ends: the capsule reaches 0.9 up and down, and not 0.9
    // plus the radius.
    EXPECT_NEAR(capsuleLow.y, -0.9F, 1e-6F);
    EXPECT_NEAR(capsuleHigh.y, 0.9F, 1e-6F);
    EXPECT_NEAR(capsuleHigh.x, 0.3F, 1e-6F);
}

}  // namespace
}  // namespace gravetap::engine
