// Conversions between the game's GLM vectors and rotations and Bullet's own types, used only at the
// boundary inside the physics folder.
#pragma once

#include <btBulletDynamicsCommon.h>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace gravetap::engine {

[[nodiscard]] inline btVector3 ToBullet(const glm::vec3& vector) noexcept { return {vector.x, vector.y, vector.z}; }

[[nodiscard]] inline btQuaternion ToBullet(const glm::quat& rotation) noexcept {
    return {rotation.x, rotation.y, rotation.z, rotation.w};
}

[[nodiscard]] inline btTransform ToBullet(const glm::vec3& position, const glm::quat& rotation) noexcept {
    return btTransform(ToBullet(rotation), ToBullet(position));
}

[[nodiscard]] inline glm::vec3 ToGlm(const btVector3& vector) noexcept { return {vector.x(), vector.y(), vector.z()}; }

[[nodiscard]] inline glm::quat ToGlm(const btQuaternion& rotation) noexcept {
    return {rotation.w(), rotation.x(), rotation.y(), rotation.z()};
}

}  // namespace gravetap::engine
