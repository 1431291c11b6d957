// Conversions between the game's Euler angles and quaternions. The rotation matrix of (x, y, z) is
// Ry * Rx * Rz, so its angles are read back from the entries that isolate each factor.
#include "engine/math/Rotation.h"

#include <cmath>

#include <glm/gtc/constants.hpp>
#include <glm/mat3x3.hpp>

namespace gravetap::engine {

namespace {

constexpr glm::vec3 AxisX{1.0F, 0.0F, 0.0F};
constexpr glm::vec3 AxisY{0.0F, 1.0F, 0.0F};
constexpr glm::vec3 AxisZ{0.0F, 0.0F, 1.0F};

float WrapDegrees(double degrees) noexcept {
    double wrapped = std::fmod(degrees, 360.0);
    if (wrapped < 0.0) {
        wrapped += 360.0;
    }
    const auto result = static_cast<float>(wrapped);
    // A tiny negative angle wraps to a value that rounds to 360 in single precision.
    return result >= 360.0F ? 0.0F : result;
}

}  // namespace

glm::quat EulerToQuaternion(const glm::vec3& degrees) noexcept {
    const glm::vec3 radians = glm::radians(degrees);
    return glm::angleAxis(radians.y, AxisY) * glm::angleAxis(radians.x, AxisX) * glm::angleAxis(radians.z, AxisZ);
}

glm::vec3 QuaternionToEuler(const glm::quat& rotation) noexcept {
    const glm::mat3 matrix = glm::mat3_cast(glm::normalize(rotation));
    // glm is column-major: element (row r, column c) is matrix[c][r].
    const auto at = [&matrix](int row, int column) {
        return static_cast<double>(matrix[column][row]);
    };
    const double sinPitch = -at(1, 2);
    const double cosPitch = std::hypot(at(1, 0), at(1, 1));
    const double pitch = std::atan2(sinPitch, cosPitch);
    double yaw = 0.0;
    double roll = 0.0;
    constexpr double GimbalLimit = 1e-6;
    if (cosPitch > GimbalLimit) {
        yaw = std::atan2(at(0, 2), at(2, 2));
        roll = std::atan2(at(1, 0), at(1, 1));
    } else {
        // Pitch at ±90°: yaw and roll turn about the same axis, so all of it is given to yaw.
        yaw = std::atan2(-at(2, 0), at(0, 0));
    }
    const double toDegrees = 180.0 / glm::pi<double>();
    return {WrapDegrees(pitch * toDegrees), WrapDegrees(yaw * toDegrees), WrapDegrees(roll * toDegrees)};
}

}  // namespace gravetap::engine
