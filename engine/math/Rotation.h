// Euler angles in degrees, the game's way of writing rotations: pitch about x, yaw about y, roll
// about z, applied z first, then x, then y.
#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace gravetap::engine {

/// The rotation of Euler angles (degrees).
[[nodiscard]] glm::quat EulerToQuaternion(const glm::vec3& degrees) noexcept;
/// Euler angles (degrees, each in [0, 360)) of a rotation, the inverse of EulerToQuaternion.
[[nodiscard]] glm::vec3 QuaternionToEuler(const glm::quat& rotation) noexcept;

}  // namespace gravetap::engine
