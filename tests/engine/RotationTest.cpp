// Euler angles: the z-x-y order, angles read back in [0, 360), round trips through gimbal lock, and
// what the game means by "tips it forward".
#include "engine/math/Rotation.h"

#include <gtest/gtest.h>

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

namespace gravetap::engine {
namespace {

constexpr float Tolerance = 1e-4F;

// Two quaternions are the same rotation when they agree up to sign.
::testing::AssertionResult SameRotation(const glm::quat& expected, const glm::quat& actual) {
    const float alignment = std::abs(glm::dot(expected, actual));
    if (alignment > 1.0F - Tolerance) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "rotations differ, |dot| = " << alignment;
}

void ExpectNear(const glm::vec3& expected, const glm::vec3& actual) {
    EXPECT_NEAR(expected.x, actual.x, Tolerance);
    EXPECT_NEAR(expected.y, actual.y, Tolerance);
    EXPECT_NEAR(expected.z, actual.z, Tolerance);
}

TEST(Rotation, AppliesRollThenPitchThenYaw) {
    // Roll 90 takes +x to +y, which yaw then leaves alone; the other order would end at -z.
    ExpectNear({0.0F, 1.0F, 0.0F}, EulerToQuaternion({0.0F, 90.0F, 90.0F}) * glm::vec3(1.0F, 0.0F, 0.0F));
    // Pitch 90 takes +z down to -y; a yaw applied afterwards cannot move it off the y axis.
    ExpectNear({0.0F, -1.0F, 0.0F}, EulerToQuaternion({90.0F, 40.0F, 0.0F}) * glm::vec3(0.0F, 0.0F, 1.0F));
    // Yaw 90 turns the forward axis to +x.
    ExpectNear({1.0F, 0.0F, 0.0F}, EulerToQuaternion({0.0F, 90.0F, 0.0F}) * glm::vec3(0.0F, 0.0F, 1.0F));
}

TEST(Rotation, ReadsAnglesBackInTheirCanonicalRange) {
    struct Case {
        glm::vec3 written;
        glm::vec3 read;
    };
    const Case cases[] = {
        {{10.0F, 20.0F, 30.0F}, {10.0F, 20.0F, 30.0F}},
        {{-10.0F, -20.0F, -30.0F}, {350.0F, 340.0F, 330.0F}},
        {{0.0F, 370.0F, 0.0F}, {0.0F, 10.0F, 0.0F}},
        {{0.0F, -90.0F, 0.0F}, {0.0F, 270.0F, 0.0F}},
        {{75.0F, 180.0F, 0.0F}, {75.0F, 180.0F, 0.0F}},
        {{0.0F, 0.0F, 0.0F}, {0.0F, 0.0F, 0.0F}},
        // Past straight down, the same rotation is written with the heading and roll turned round.
        {{100.0F, 0.0F, 0.0F}, {80.0F, 180.0F, 180.0F}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "written (" << c.written.x << ", " << c.written.y << ", " << c.written.z << ")");
        ExpectNear(c.read, QuaternionToEuler(EulerToQuaternion(c.written)));
    }
}

TEST(Rotation, RoundTripsEveryOrientationIncludingGimbalLock) {
    // Pitch ±90 included: yaw and roll then share an axis and only their combination comes back.
    for (float pitch = -90.0F; pitch <= 90.0F; pitch += 15.0F) {
        for (float yaw = 0.0F; yaw < 360.0F; yaw += 45.0F) {
            for (float roll = -180.0F; roll < 180.0F; roll += 60.0F) {
                const glm::quat rotation = EulerToQuaternion({pitch, yaw, roll});
                const glm::vec3 angles = QuaternionToEuler(rotation);
                SCOPED_TRACE(testing::Message() << "(" << pitch << ", " << yaw << ", " << roll << ")");
                for (int axis = 0; axis < 3; ++axis) {
                    EXPECT_GE(angles[axis], 0.0F);
                    EXPECT_LT(angles[axis], 360.0F);
                }
                EXPECT_TRUE(SameRotation(rotation, EulerToQuaternion(angles)));
            }
        }
    }
}

TEST(Rotation, PitchTipsABodyForwardAlongItsHeading) {
    const float tip = glm::radians(75.0F);
    for (const float yaw : {0.0F, 90.0F, 135.0F, 270.0F}) {
        SCOPED_TRACE(testing::Message() << "yaw " << yaw);
        const glm::vec3 heading = EulerToQuaternion({0.0F, yaw, 0.0F}) * glm::vec3(0.0F, 0.0F, 1.0F);
        // Upright first: the body stands on +y and looks along its heading, level with the ground.
        ExpectNear({0.0F, 1.0F, 0.0F}, EulerToQuaternion({0.0F, yaw, 0.0F}) * glm::vec3(0.0F, 1.0F, 0.0F));
        EXPECT_NEAR(0.0F, heading.y, Tolerance);

        const glm::quat tipped = EulerToQuaternion({75.0F, yaw, 0.0F});
        // Its head leans 75° towards where it was looking, and its face turns to the ground.
        ExpectNear(std::sin(tip) * heading + std::cos(tip) * glm::vec3(0.0F, 1.0F, 0.0F), tipped * glm::vec3(0.0F, 1.0F, 0.0F));
        ExpectNear(std::cos(tip) * heading - std::sin(tip) * glm::vec3(0.0F, 1.0F, 0.0F), tipped * glm::vec3(0.0F, 0.0F, 1.0F));
    }
}

}  // namespace
}  // namespace gravetap::engine
