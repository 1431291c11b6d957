// The label's anchors are the canvas's bottom left corner, so its anchored position is the canvas
// point itself.
#include "game/combat/TankTimerAnchor.h"

#include <glm/vec2.hpp>

#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace gravetap::combat {

TankTimerAnchor::TankTimerAnchor(const engine::Camera& camera, const engine::Canvas& canvas,
                                 engine::RectTransform& label, const engine::Transform& tank,
                                 const glm::vec3& offset) noexcept
    : _camera(camera), _canvas(canvas), _label(label), _tank(tank), _offset(offset) {}

void TankTimerAnchor::Awake() {
    ReceiveLateUpdate(true);
}

void TankTimerAnchor::LateUpdate() {
    const glm::vec3 screen = _camera.WorldToScreenPoint(_tank.Position() + _offset);
    if (screen.z <= 0.0F) {
        return;  // behind the camera: its mirrored point would be wrong
    }
    _label.SetAnchoredPosition(_canvas.ScreenToCanvas(glm::vec2{screen.x, screen.y}));
}

}  // namespace gravetap::combat
