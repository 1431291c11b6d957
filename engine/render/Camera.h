// A perspective camera looking along its object's +z with +y up: touches to rays, world points to
// screen pixels (from the top-left corner, y down) and back, and the renderer's view-projection.
#pragma once

#include <string_view>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/render/Ray.h"
#include "engine/scene/Component.h"

namespace gravetap::engine {

class Camera : public Component {
public:
    // A setting that would break the projection is a programming error: logged, asserted in debug
    // builds, otherwise refused, keeping the last good value.

    /// Vertical, in degrees, between 0 and 180.
    [[nodiscard]] float FieldOfView() const noexcept { return _fieldOfView; }
    void SetFieldOfView(float degrees);
    /// Distances along the forward axis, 0 < near < far.
    [[nodiscard]] float NearClipPlane() const noexcept { return _nearClipPlane; }
    void SetNearClipPlane(float distance);
    [[nodiscard]] float FarClipPlane() const noexcept { return _farClipPlane; }
    void SetFarClipPlane(float distance);

    /// The size of the screen it draws on, in pixels; a side below 1 (a minimised window) counts as 1.
    void SetScreenSize(int width, int height) noexcept;
    [[nodiscard]] int ScreenWidth() const noexcept { return _screenWidth; }
    [[nodiscard]] int ScreenHeight() const noexcept { return _screenHeight; }
    /// Width over height.
    [[nodiscard]] float Aspect() const noexcept;

    /// World to camera space: x right, y up, z forward; the object's scale plays no part.
    [[nodiscard]] glm::mat4 ViewMatrix() const;
    /// Camera space to clip space; depth runs from 0 at the near plane to 1 at the far plane.
    [[nodiscard]] glm::mat4 ProjectionMatrix() const;
    [[nodiscard]] glm::mat4 ViewProjection() const;

    /// The ray from the near plane through a screen pixel, away from the camera.
    [[nodiscard]] Ray ScreenPointToRay(const glm::vec2& pixel) const;
    /// (x, y) in pixels and z the distance in front of the camera along its forward axis. A point
    /// behind the camera has a negative z (its x and y are mirrored); one in the camera's own
    /// plane lands far off the screen.
    [[nodiscard]] glm::vec3 WorldToScreenPoint(const glm::vec3& worldPoint) const;
    /// The inverse: the world point at pixel (x, y), z in front of the camera.
    [[nodiscard]] glm::vec3 ScreenToWorldPoint(const glm::vec3& screenPoint) const;

private:
    void RefuseSetting(std::string_view setting, float value) const;
    /// Where the line of sight through the pixel meets the near plane, in camera space.
    [[nodiscard]] glm::vec3 NearPlanePoint(const glm::vec2& pixel) const;

    float _fieldOfView = 60.0F;
    float _nearClipPlane = 0.3F;
    float _farClipPlane = 1000.0F;
    // The game's default portrait window.
    int _screenWidth = 720;
    int _screenHeight = 1280;
};

}  // namespace gravetap::engine
