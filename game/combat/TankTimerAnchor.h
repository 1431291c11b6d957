// Keeps the tank's countdown label over the tank on screen: after every frame the point above the
// tank goes through the camera to the label's canvas, so the label follows any screen shape.
#pragma once

#include <glm/vec3.hpp>

#include "engine/scene/Component.h"

namespace gravetap::engine {
class Camera;
class Canvas;
class RectTransform;
class Transform;
}  // namespace gravetap::engine

namespace gravetap::combat {

class TankTimerAnchor final : public engine::Component {
public:
    /// The label must be a child of `canvas` anchored at its bottom left corner; `offset` is
    /// metres from the tank's origin in world space. Everything must outlive the anchor.
    TankTimerAnchor(const engine::Camera& camera, const engine::Canvas& canvas, engine::RectTransform& label,
                    const engine::Transform& tank, const glm::vec3& offset) noexcept;

    void Awake() override;
    void LateUpdate() override;

private:
    const engine::Camera& _camera;
    const engine::Canvas& _canvas;
    engine::RectTransform& _label;
    const engine::Transform& _tank;
    glm::vec3 _offset;
};

}  // namespace gravetap::combat
