// The perspective camera: rays through screen pixels (y down), world points to screen points and
// back, points behind the camera, the matrices a renderer uses, and refused settings.
#include "engine/render/Camera.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec4.hpp>

#include "engine/scene/Scene.h"
#include "tests/support/LogCapture.h"

namespace gravetap::engine {
namespace {

constexpr float Tolerance = 1e-4F;

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance = Tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Rounding can push the dot product of two unit vectors just past 1, where acos gives NaN, hence
// the clamp.
float DegreesBetween(const glm::vec3& a, const glm::vec3& b) {
    return glm::degrees(std::acos(std::clamp(glm::dot(glm::normalize(a), glm::normalize(b)), -1.0F, 1.0F)));
}

struct Pose {
    const char* name;
    glm::vec3 position;
    glm::vec3 eulerAngles;
};

// A plain camera, a turned one and one like the phone game's, high behind the road looking down.
const std::vector<Pose> Poses{
    {"at the origin", {0.0F, 0.0F, 0.0F}, {0.0F, 0.0F, 0.0F}},
    {"turned", {3.0F, 1.0F, -2.0F}, {0.0F, 90.0F, 0.0F}},
    {"above the road", {0.0F, 12.0F, -8.0F}, {50.0F, 10.0F, 5.0F}},
};

// The tests build on the camera's defaults: a screen of 720 by 1280, a field of view of 60
// degrees, and clip planes at 0.3 and 1000.
class CameraTest : public testing::Test {
protected:
    Scene scene;
    SceneObject& object = scene.CreateObject("MainCamera");
    Camera& camera = object.AddComponent<Camera>();
    Transform& transform = object.GetTransform();

    void Place(const Pose& pose) {
        transform.SetPosition(pose.position);
        transform.SetEulerAngles(pose.eulerAngles);
    }
    // Read from the camera on each call, so it follows a change of screen size.
    [[nodiscard]] glm::vec2 Centre() const {
        return {static_cast<float>(camera.ScreenWidth()) / 2.0F, static_cast<float>(camera.ScreenHeight()) / 2.0F};
    }
};

TEST_F(CameraTest, TheRayThroughTheCentreOfTheScreenIsTheForwardAxis) {
    for (const Pose& pose : Poses) {
        SCOPED_TRACE(pose.name);
        Place(pose);
        const Ray ray = camera.ScreenPointToRay(Centre());
        ExpectNear(ray.direction, transform.Forward());
        // Rays start on the near plane, not at the camera's position.
        ExpectNear(ray.origin, transform.Position() + transform.Forward() * camera.NearClipPlane());
    }
}

TEST_F(CameraTest, RaysThroughTheEdgesOpenToTheFieldOfViewWithYDown) {
    Place(Poses[2]);
    camera.SetFieldOfView(40.0F);
    const float width = static_cast<float>(camera.ScreenWidth());
    const float height = static_cast<float>(camera.ScreenHeight());
    // The field of view is vertical. The tangent of its half is scaled by the aspect, not the
    // angle itself: tan 20 * 0.5625 is about 0.205, which gives about 11.57 degrees.
    const float halfHorizontal =
        glm::degrees(std::atan(std::tan(glm::radians(20.0F)) * camera.Aspect()));
    struct Edge {
        const char* name;
        glm::vec2 pixel;
        float degreesFromForward;
        float rightward;  // sign of the lean along the camera's right and up axes
        float upward;
    };
    const std::vector<Edge> edges{
        {"top", {width / 2.0F, 0.0F}, 20.0F, 0.0F, 1.0F},
        {"bottom", {width / 2.0F, height}, 20.0F, 0.0F, -1.0F},
        {"right", {width, height / 2.0F}, halfHorizontal, 1.0F, 0.0F},
        {"left", {0.0F, height / 2.0F}, halfHorizontal, -1.0F, 0.0F},
    };
    for (const Edge& edge : edges) {
        SCOPED_TRACE(edge.name);
        const Ray ray = camera.ScreenPointToRay(edge.pixel);
        EXPECT_NEAR(glm::length(ray.direction), 1.0F, Tolerance);
        EXPECT_NEAR(DegreesBetween(ray.direction, transform.Forward()), edge.degreesFromForward, 1e-2F);
        // With a sign of 1 or -1 this holds only if the ray leans that way. With 0 the left side
        // is zero, so the ray must not lean along this axis at all.
        EXPECT_NEAR(glm::dot(ray.direction, transform.Right()) * edge.rightward,
                    std::abs(glm::dot(ray.direction, transform.Right())), Tolerance);
        EXPECT_NEAR(glm::dot(ray.direction, transform.Up()) * edge.upward,
                    std::abs(glm::dot(ray.direction, transform.Up())), Tolerance);
    }
}

TEST_F(CameraTest, AWorldPointLandsOnTheScreenWhereItIsSeen) {
    // Without rotation the camera looks along +z, with +x on the right and +y up.
    ExpectNear(camera.WorldToScreenPoint({0.0F, 0.0F, 10.0F}), {360.0F, 640.0F, 10.0F});
    // Screen y counts downwards, so a point higher in the world has a smaller y. The third value
    // is the depth along the view in world units.
    const glm::vec3 upRight = camera.WorldToScreenPoint({1.0F, 1.0F, 10.0F});
    EXPECT_GT(upRight.x, 360.0F);
    EXPECT_LT(upRight.y, 640.0F);
    EXPECT_NEAR(upRight.z, 10.0F, Tolerance);

    // Twice the screen, twice the pixels; the depth does not change.
    camera.SetScreenSize(1440, 2560);
    // The pixel values run into the hundreds, where floats are coarser, so the tolerance is wider.
    ExpectNear(camera.WorldToScreenPoint({1.0F, 1.0F, 10.0F}), {upRight.x * 2.0F, upRight.y * 2.0F, 10.0F}, 1e-3F);
}

TEST_F(CameraTest, ProjectingAndUnprojectingAPointRoundTrips) {
    const std::vector<glm::vec3> points{
        {0.0F, 0.0F, 0.0F}, {2.5F, 0.0F, 6.0F}, {-4.0F, 1.5F, 20.0F}, {30.0F, -3.0F, 2.0F},  // the last off screen
    };
    for (const Pose& pose : Poses) {
        SCOPED_TRACE(pose.name);
        Place(pose);
        for (const glm::vec3& point : points) {
            const glm::vec3 screen = camera.WorldToScreenPoint(point);
            // A point in the camera's plane or behind it has no pixel to go back through. The
            // first point seen from the first pose lies in the camera itself and is skipped here.
            if (screen.z <= 0.0F) {
                continue;
            }
            ExpectNear(camera.ScreenToWorldPoint(screen), point, 1e-3F);
            // The ray through that pixel passes through the point.
            const Ray ray = camera.ScreenPointToRay({screen.x, screen.y});
            // The direction has unit length, so the dot product is the distance along the ray to
            // the spot nearest the point. That spot equals the point only if the ray passes
            // through it.
            const glm::vec3 toPoint = point - ray.origin;
            const glm::vec3 closest = ray.GetPoint(glm::dot(toPoint, ray.direction));
            ExpectNear(closest, point, 1e-3F);
        }
    }
}

TEST_F(CameraTest, APointBehindTheCameraHasANegativeDepth) {
    for (const Pose& pose : Poses) {
        SCOPED_TRACE(pose.name);
        Place(pose);
        // Five units behind and one to the right. Dividing by the negative depth flips the sign of
        // x, which is why the point turns up on the left half.
        const glm::vec3 behind = transform.Position() - transform.Forward() * 5.0F + transform.Right() * 1.0F;
        const glm::vec3 screen = camera.WorldToScreenPoint(behind);
        EXPECT_NEAR(screen.z, -5.0F, Tolerance);
        // Mirrored: a point to the right behind the camera projects to the left half.
        EXPECT_LT(screen.x, 360.0F);

        // One in the camera's own plane has no place on the screen, but no infinity either.
        const glm::vec3 beside = camera.WorldToScreenPoint(transform.Position() + transform.Right() * 2.0F);
        EXPECT_NEAR(beside.z, 0.0F, Tolerance);
        EXPECT_TRUE(std::isfinite(beside.x) && std::isfinite(beside.y));
        // A depth of about zero would make the division blow up. The result has to stay finite,
        // yet lie far enough out that nobody takes it for a place on the screen.
        EXPECT_GT(std::abs(beside.x), 1e4F);
    }
}

TEST_F(CameraTest, ViewProjectionPutsTheNearPlaneAtDepthZeroAndTheFarPlaneAtOne) {
    Place(Poses[2]);
    camera.SetNearClipPlane(0.5F);
    camera.SetFarClipPlane(200.0F);
    // Compared exactly, so the combined matrix must be this very product, with the view applied to
    // a point first.
    EXPECT_EQ(camera.ViewProjection(), camera.ProjectionMatrix() * camera.ViewMatrix());
    // Projects a point straight ahead at the given distance and does the division by w that a
    // graphics pipeline does after the vertex stage.
    const auto ndcDepth = [&](float distance) {
        const glm::vec4 clip =
            camera.ViewProjection() * glm::vec4(transform.Position() + transform.Forward() * distance, 1.0F);
        return clip.z / clip.w;
    };
    EXPECT_NEAR(ndcDepth(0.5F), 0.0F, Tolerance);
    EXPECT_NEAR(ndcDepth(200.0F), 1.0F, Tolerance);
    // Only the range is checked, because perspective depth is far from linear: 50 units out of 200
    // already give about 0.99.
    EXPECT_GT(ndcDepth(50.0F), 0.0F);
    EXPECT_LT(ndcDepth(50.0F), 1.0F);
}

TEST_F(CameraTest, TheObjectsScaleDoesNotBendTheView) {
    SceneObject& rig = scene.CreateObject("Rig");
    // Uneven on purpose. A view matrix that took the parent's scale along would see the point 4
    // units ahead at a depth of 4 / 2 = 2, and its rays would lose their unit length.
    rig.GetTransform().SetLocalScale({3.0F, 0.5F, 2.0F});
    transform.SetParent(&rig.GetTransform(), false);
    transform.SetLocalPosition({0.0F, 2.0F, 0.0F});
    const Ray ray = camera.ScreenPointToRay(Centre());
    EXPECT_NEAR(glm::length(ray.direction), 1.0F, Tolerance);
    ExpectNear(ray.origin, transform.Position() + transform.Forward() * camera.NearClipPlane());
    const glm::vec3 ahead = camera.WorldToScreenPoint(transform.Position() + transform.Forward() * 4.0F);
    EXPECT_NEAR(ahead.z, 4.0F, Tolerance);
}

TEST_F(CameraTest, TheAspectFollowsTheScreenSize) {
    EXPECT_FLOAT_EQ(camera.Aspect(), 720.0F / 1280.0F);
    camera.SetScreenSize(1280, 720);
    EXPECT_FLOAT_EQ(camera.Aspect(), 1280.0F / 720.0F);
    // A minimised window.
    camera.SetScreenSize(0, -4);
    // Each side is held to at least one pixel, so the aspect never divides by zero.
    EXPECT_EQ(camera.ScreenWidth(), 1);
    EXPECT_EQ(camera.ScreenHeight(), 1);
    EXPECT_FLOAT_EQ(camera.Aspect(), 1.0F);
}

class CameraRefusedSetting : public CameraTest {
protected:
    // The threadsafe style starts the test program afresh for the child process instead of only
    // forking, which matters once other threads may be running.
    void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

// Debug builds stop at the assertion; release builds log and keep the last good value.
TEST_F(CameraRefusedSetting, ASettingThatBreaksTheProjectionKeepsTheOldValue) {
    const tests::LogCapture log;
    // With assertions on, the statement runs in a child process that must die with this message.
    // With NDEBUG it runs right here, and the checks after the calls then show that the old values
    // were kept.
    EXPECT_DEBUG_DEATH(camera.SetFieldOfView(0.0F), "projection meaningless");
    EXPECT_DEBUG_DEATH(camera.SetFieldOfView(180.0F), "projection meaningless");
    // The near plane must lie above zero and below the far one. The last two calls try equality
    // from either side: near at 1000, then far at 0.3.
    EXPECT_DEBUG_DEATH(camera.SetNearClipPlane(0.0F), "projection meaningless");
    EXPECT_DEBUG_DEATH(camera.SetNearClipPlane(1000.0F), "projection meaningless");
    EXPECT_DEBUG_DEATH(camera.SetFarClipPlane(0.3F), "projection meaningless");
    EXPECT_FLOAT_EQ(camera.FieldOfView(), 60.0F);
    EXPECT_FLOAT_EQ(camera.NearClipPlane(), 0.3F);
    EXPECT_FLOAT_EQ(camera.FarClipPlane(), 1000.0F);
#ifdef NDEBUG
    // Checked in release builds only: in a debug build the refused call happens in the child, and
    // nothing it logs reaches this capture.
    EXPECT_THAT(log.Text(), testing::HasSubstr("MainCamera: camera field of view 0 refused"));
#endif
}

}  // namespace
}  // namespace gravetap::engine
