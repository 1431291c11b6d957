// The few calls that every window's view makes to build its widget tree in code: a widget with its
// rectangle, a point-anchored placement, a styled text label.
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/ui/RectTransform.h"

namespace gravetap::engine {
class Scene;
class SceneObject;
class TextLabel;
class Transform;
}  // namespace gravetap::engine

namespace gravetap::ui::WidgetFactory {

/// A point anchor at a fraction of the parent, with a size in canvas units.
[[nodiscard]] engine::RectPlacement At(glm::vec2 anchor, glm::vec2 size) noexcept;
engine::SceneObject& AddWidget(engine::Scene& scene, const char* name, engine::Transform& parent,
                               const engine::RectPlacement& placement);
engine::TextLabel& AddLabel(engine::SceneObject& widget, const char* font, float size,
                            const glm::vec4& colour);

}  // namespace gravetap::ui::WidgetFactory
