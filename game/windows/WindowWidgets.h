// The widgets the game's windows are made of, built in code: labels, buttons with a caption,
// plain images. Each is a scene object with a RectTransform, named for the automation's paths.
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/ui/RectLayout.h"

namespace gravetap::engine {
class Button;
class Image;
class Scene;
class SceneObject;
class TextLabel;
class Transform;
}  // namespace gravetap::engine

namespace gravetap::windows::WindowWidgets {

inline constexpr glm::vec4 TextColour{0.98F, 0.95F, 0.88F, 1.0F};
inline constexpr glm::vec4 ButtonColour{0.22F, 0.55F, 0.28F, 1.0F};
inline constexpr glm::vec4 DisabledColour{0.38F, 0.38F, 0.40F, 1.0F};

struct ButtonWidget {
    engine::SceneObject& object;
    engine::Button& button;
    engine::Image& back;
    /// "Label" under the button.
    engine::TextLabel& label;
};

/// A rectangle placed between two fractions of the parent, (0, 0) its bottom left.
[[nodiscard]] engine::RectPlacement Span(glm::vec2 from, glm::vec2 to) noexcept;
/// Row `index` of `count` rows stacked from the top of the span between heights `bottom` and `top`
/// of the parent, across its whole width; a row leaves a small gap below it.
[[nodiscard]] engine::RectPlacement Row(int index, int count, float bottom = 0.0F, float top = 1.0F) noexcept;
engine::TextLabel& AddText(engine::Scene& scene, const char* name, engine::Transform& parent,
                           const engine::RectPlacement& placement, float size);
engine::Image& AddImage(engine::Scene& scene, const char* name, engine::Transform& parent,
                        const engine::RectPlacement& placement, const glm::vec4& colour);
ButtonWidget AddButton(engine::Scene& scene, const char* name, engine::Transform& parent,
                       const engine::RectPlacement& placement, const char* caption, float textSize = 40.0F);

}  // namespace gravetap::windows::WindowWidgets
