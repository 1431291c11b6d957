// Projection with the forward axis as +z (a left-handed view space, as the scene's look-at turns
// +z to a target), so that a camera without rotation sees +x on the right and +y up.
#include "engine/render/Camera.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec4.hpp>

#include "engine/logging/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace gravetap::engine {

namespace {

/// The smallest |w| a projected point divides by: a point in the camera's plane is sent far away
/// rather than to infinity.
constexpr float MinimumProjectedDepth = 1e-6F;

}  // namespace

// Called by the setters before they assign anything, so the logged planes and angle are the ones
// still in force. With asserts compiled out it returns, and the setter must then return too.
void Camera::RefuseSetting(std::string_view setting, float value) const {
    Log::Error("{}: camera {} {} refused (field of view {}, near {}, far {})", Owner().Name(), setting, value,
               _fieldOfView, _nearClipPlane, _farClipPlane);
    assert(false && "a camera setting that would make the projection meaningless");
}

void Camera::SetFieldOfView(float degrees) {
    // Written as a negated range so that NaN, which fails every comparison, is refused as well.
    if (!(degrees > 0.0F && degrees < 180.0F)) {
        RefuseSetting("field of view", degrees);
        return;
    }
    _fieldOfView = degrees;
}

void Camera::SetNearClipPlane(float distance) {
    // Checked against the current far plane, so order matters when both planes move: going from
    // 0.3 and 1000 to 2000 and 5000 needs the far plane set first.
    if (!(distance > 0.0F && distance < _farClipPlane)) {
        RefuseSetting("near plane", distance);
        return;
    }
    _nearClipPlane = distance;
}

void Camera::SetFarClipPlane(float distance) {
    if (!(distance > _nearClipPlane)) {
        RefuseSetting("far plane", distance);
        return;
    }
    _farClipPlane = distance;
}

void Camera::SetScreenSize(int width, int height) noexcept {
    // At least 1 on each side keeps Aspect and the pixel conversions from dividing by zero.
    _screenWidth = std::max(width, 1);
    _screenHeight = std::max(height, 1);
}

float Camera::Aspect() const noexcept {
    return static_cast<float>(_screenWidth) / static_cast<float>(_screenHeight);
}

glm::mat4 Camera::ViewMatrix() const {
    const Transform& transform = GetTransform();
    const glm::mat4 rotation = glm::mat4_cast(glm::inverse(transform.Rotation()));
    // glm::translate multiplies on the right, so a point first has the camera position subtracted
    // and is then turned by the inverse rotation.
    return glm::translate(rotation, -transform.Position());
}

glm::mat4 Camera::ProjectionMatrix() const {
    return glm::perspectiveLH_ZO(glm::radians(_fieldOfView), Aspect(), _nearClipPlane, _farClipPlane);
}

glm::mat4 Camera::ViewProjection() const {
    return ProjectionMatrix() * ViewMatrix();
}

Ray Camera::ScreenPointToRay(const glm::vec2& pixel) const {
    const Transform& transform = GetTransform();
    const glm::vec3 nearPoint = NearPlanePoint(pixel);
    const glm::quat rotation = transform.Rotation();
    // The camera sits at the origin of its own space, so the near-plane point is also the
    // direction of sight; normalising comes after it has served as the offset of the ray's start.
    return Ray{transform.Position() + rotation * nearPoint, glm::normalize(rotation * nearPoint)};
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& worldPoint) const {
    const glm::vec4 clip = ViewProjection() * glm::vec4(worldPoint, 1.0F);
    // The perspective keeps the distance along the forward axis in w.
    const float depth = clip.w;
    // Only the divisor is replaced; the returned z stays the true depth, even when it is 0 or
    // slightly negative.
    const float divisor = std::abs(depth) < MinimumProjectedDepth ? MinimumProjectedDepth : depth;
    const float ndcX = clip.x / divisor;
    const float ndcY = clip.y / divisor;
    // Maps -1..1 to pixels with y flipped: on a 720 by 1280 screen, (0, 0) gives (360, 640) and
    // (-1, 1) gives the top-left corner (0, 0).
    return {(ndcX + 1.0F) * 0.5F * static_cast<float>(_screenWidth),
            (1.0F - ndcY) * 0.5F * static_cast<float>(_screenHeight), depth};
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screenPoint) const {
    const Transform& transform = GetTransform();
    // The near-plane point has z equal to the near distance, so scaling it moves it along the line
    // of sight to the wanted depth: near 0.3 and z 3 give a factor of 10.
    const glm::vec3 cameraPoint = NearPlanePoint({screenPoint.x, screenPoint.y}) * (screenPoint.z / _nearClipPlane);
    return transform.Position() + transform.Rotation() * cameraPoint;
}

glm::vec3 Camera::NearPlanePoint(const glm::vec2& pixel) const {
    const float ndcX = pixel.x / static_cast<float>(_screenWidth) * 2.0F - 1.0F;
    const float ndcY = 1.0F - pixel.y / static_cast<float>(_screenHeight) * 2.0F;
    // Depth 0 is the near plane in this projection. The unprojected point is homogeneous and must
    // be divided by w to become a position.
    const glm::vec4 onNearPlane = glm::inverse(ProjectionMatrix()) * glm::vec4(ndcX, ndcY, 0.0F, 1.0F);
    return glm::vec3(onNearPlane) / onNearPlane.w;
}

}  // namespace gravetap::engine
