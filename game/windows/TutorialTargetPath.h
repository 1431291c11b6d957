// Widgets addressed by their names from a root down ("CharacterBuyWindow/Panel/Buttons/Hand"), a "*"
// step standing for any child: how the tutorial's finger finds what it points at in other windows.
// Only what the player can touch counts, so a hidden widget or a control that is switched off is
// passed over, and the first match that is left wins. Allocates nothing.
#pragma once

#include <string_view>

namespace gravetap::engine {
class SceneObject;
class Transform;
}  // namespace gravetap::engine

namespace gravetap::windows::TutorialTargetPath {

/// Null when no match is shown and touchable, or the path is empty.
[[nodiscard]] engine::SceneObject* Find(const engine::Transform& root, std::string_view path);
/// Shown, and when it is a control, interactable.
[[nodiscard]] bool IsTouchable(const engine::SceneObject& object);

}  // namespace gravetap::windows::TutorialTargetPath
