// What draws on a canvas (an image or a text label): a colour and whether it catches touches.
#pragma once

#include <glm/vec4.hpp>

#include "engine/scene/Component.h"

namespace gravetap::engine {

class UiGraphic : public Component {
public:
    /// Red, green, blue, alpha in [0, 1]; the alpha is multiplied by the groups above when drawn.
    [[nodiscard]] const glm::vec4& Colour() const noexcept { return _colour; }
    void SetColour(const glm::vec4& colour) noexcept { _colour = colour; }

    /// Only raycast targets are hit; the rest are drawn and let touches through.
    [[nodiscard]] bool RaycastTarget() const noexcept { return _raycastTarget; }
    void SetRaycastTarget(bool target) noexcept { _raycastTarget = target; }

protected:
    explicit UiGraphic(bool raycastTarget) noexcept : _raycastTarget(raycastTarget) {}

private:
    glm::vec4 _colour{1.0F};
    bool _raycastTarget;
};

}  // namespace gravetap::engine
