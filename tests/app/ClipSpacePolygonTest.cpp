// Triangles reaching behind the camera or far off the screen must come out inside the drawable
// part of clip space, and the parts that were inside must be kept.
#include <gtest/gtest.h>

#include <string>

#include "app/render/ClipSpacePolygon.h"

namespace gravetap::app {
namespace {

// Half-width of the allowed region, measured in units of w: after the division by w, x and y may
// run from -G to G, so geometry may stay somewhat beyond the screen edges without being cut.
constexpr float G = ClipSpacePolygon::GuardBand;

// Tests the clip inequalities before any division by w: 0 <= z <= w, and x and y within G * w on
// both sides. At w = 1 that means depth 0 to 1 and sides -G to G. The slack absorbs rounding,
// because cut points lie right on these planes and may land a hair outside.
bool IsDrawable(const glm::vec4& vertex) {
    constexpr float slack = 1e-4F;
    return vertex.z >= -slack && vertex.z <= vertex.w + slack && vertex.x >= -G * vertex.w - slack &&
           vertex.x <= G * vertex.w + slack && vertex.y >= -G * vertex.w - slack &&
           vertex.y <= G * vertex.w + slack;
}

/// Twice the area of the polygon's projection onto the screen plane.
float ProjectedArea(const ClipSpacePolygon& polygon) {
    // Stays signed while summing, so that edges of opposite direction cancel as the shoelace
    // formula needs.
    float area = 0.0F;
    for (std::size_t index = 0; index < polygon.Size(); ++index) {
        const glm::vec4& a = polygon[index];
        // The modulo pairs the last vertex with the first, which closes the outline.
        const glm::vec4& b = polygon[(index + 1) % polygon.Size()];
        // One shoelace term, taken after the perspective divide, so no vertex may have w = 0. For
        // the "Inside" triangle the three terms are 0.5, 0.25 and 0.25. Their sum is 1, twice its
        // area of 0.5.
        area += a.x / a.w * b.y / b.w - b.x / b.w * a.y / a.w;
    }
    // The sign only tells the winding direction, which the tests do not care about.
    return std::abs(area);
}

// One triangle in clip space. When isKept is false, the whole triangle lies outside and the
// polygon must end up with no vertices at all.
struct ClipCase {
    std::string name;
    glm::vec4 a;
    glm::vec4 b;
    glm::vec4 c;
    bool isKept;
};

class ClipTriangle : public ::testing::TestWithParam<ClipCase> {};

TEST_P(ClipTriangle, LeavesOnlyDrawableVertices) {
    const ClipCase& test = GetParam();
    ClipSpacePolygon polygon;
    polygon.ClipTriangle(test.a, test.b, test.c);
    if (!test.isKept) {
        EXPECT_EQ(polygon.Size(), 0U);
        return;
    }
    // Both bounds are asserted before indexing: fewer than three vertices enclose nothing, and
    // more than MaxVertices would not fit the class's own limit.
    ASSERT_GE(polygon.Size(), 3U);
    ASSERT_LE(polygon.Size(), ClipSpacePolygon::MaxVertices);
    for (std::size_t index = 0; index < polygon.Size(); ++index) {
        EXPECT_TRUE(IsDrawable(polygon[index])) << "vertex " << index;
        EXPECT_GT(polygon[index].w, 0.0F);
    }
    // A result squashed onto one line or point could still pass every vertex check above, so the
    // area must be visibly above zero.
    EXPECT_GT(ProjectedArea(polygon), 1e-4F);
}

// The rejected cases lie wholly beyond a single limit. The triangle left of the guard band reaches
// x = -8 at w = 1 at its nearest, so that case relies on G being below 8. In
// "CrossingTheNearPlane" z falls from 0.5 to -0.5, so both cut edges meet the plane halfway, at w
// = 0.505.
INSTANTIATE_TEST_SUITE_P(Cases, ClipTriangle,
                         ::testing::Values(ClipCase{"Inside",
                                                    {-0.5F, -0.5F, 0.5F, 1.0F},
                                                    {0.5F, -0.5F, 0.5F, 1.0F},
                                                    {0.0F, 0.5F, 0.5F, 1.0F},
                                                    true},
                                           ClipCase{"BehindTheCamera",
                                                    {-0.5F, -0.5F, -0.5F, -0.2F},
                                                    {0.5F, -0.5F, -0.5F, -0.2F},
                                                    {0.0F, 0.5F, -0.4F, -0.1F},
                                                    false},
                                           ClipCase{"BeyondTheFarPlane",
                                                    {-0.5F, -0.5F, 2.0F, 1.0F},
                                                    {0.5F, -0.5F, 2.0F, 1.0F},
                                                    {0.0F, 0.5F, 2.0F, 1.0F},
                                                    false},
                                           ClipCase{"CrossingTheNearPlane",
                                                    {-0.5F, -0.5F, 0.5F, 1.0F},
                                                    {0.5F, -0.5F, 0.5F, 1.0F},
                                                    {0.0F, 3.0F, -0.5F, 0.01F},
                                                    true},
                                           ClipCase{"FarOffTheScreenEdges",
                                                    {-40.0F, -40.0F, 0.5F, 1.0F},
                                                    {40.0F, -40.0F, 0.5F, 1.0F},
                                                    {0.0F, 40.0F, 0.5F, 1.0F},
                                                    true},
                                           ClipCase{"WhollyLeftOfTheGuardBand",
                                                    {-9.0F, 0.0F, 0.5F, 1.0F},
                                                    {-8.0F, 1.0F, 0.5F, 1.0F},
                                                    {-8.0F, -1.0F, 0.5F, 1.0F},
                                                    false}),
                         [](const auto& clip) { return clip.param.name; });

// The comparisons are exact, without a tolerance: corners that need no cut must come through with
// unchanged values, in the order given and starting at the first.
TEST(ClipSpacePolygon, KeepsAnInsideTriangleAsItIs) {
    const glm::vec4 a{-0.5F, -0.5F, 0.5F, 1.0F};
    const glm::vec4 b{0.5F, -0.5F, 0.5F, 1.0F};
    const glm::vec4 c{0.0F, 0.5F, 0.5F, 1.0F};
    ClipSpacePolygon polygon;
    polygon.ClipTriangle(a, b, c);
    ASSERT_EQ(polygon.Size(), 3U);
    EXPECT_EQ(polygon[0], a);
    EXPECT_EQ(polygon[1], b);
    EXPECT_EQ(polygon[2], c);
}

TEST(ClipSpacePolygon, CutsAtTheNearPlaneWhereTheEdgesCrossIt) {
    // One corner behind the camera: the two edges to it are cut where z reaches 0.
    ClipSpacePolygon polygon;
    // On both cut edges z runs from 1 to -1, so the crossing is at the midpoint: (0, 0, 0, 1.25)
    // and (0.5, 0, 0, 1.25). With the two corners that stay, that makes four vertices.
    polygon.ClipTriangle({0.0F, 0.0F, 1.0F, 2.0F}, {1.0F, 0.0F, 1.0F, 2.0F}, {0.0F, 0.0F, -1.0F, 0.5F});
    ASSERT_EQ(polygon.Size(), 4U);
    int onNearPlane = 0;
    for (std::size_t index = 0; index < polygon.Size(); ++index) {
        onNearPlane += std::abs(polygon[index].z) < 1e-6F ? 1 : 0;
    }
    EXPECT_EQ(onNearPlane, 2);
}

}  // namespace
}  // namespace gravetap::app
