// Questions about a widget's place in its interface tree that walk up to its canvas: the groups
// above it (opacity, interactivity), whether it clips its children, which canvas it is under.
#pragma once

namespace gravetap::engine {

class Canvas;
class CanvasGroup;
class SceneObject;

/// The object's enabled canvas group, or null.
[[nodiscard]] const CanvasGroup* EnabledGroupOf(const SceneObject& object) noexcept;
/// The nearest canvas at or above the object (a canvas object is the root of its own tree).
[[nodiscard]] const Canvas* CanvasOf(const SceneObject& object) noexcept;
/// The product of the alphas of the groups from the object up to its canvas.
[[nodiscard]] float EffectiveAlpha(const SceneObject& object) noexcept;
/// False when a group from the object up to its canvas is not interactable.
[[nodiscard]] bool GroupsAllowInteraction(const SceneObject& object) noexcept;
/// Active, under a canvas, and not faded out by its groups.
[[nodiscard]] bool IsVisibleInUi(const SceneObject& object) noexcept;
/// Children outside the object's rectangle are neither drawn nor hit (masks and scroll lists).
[[nodiscard]] bool ClipsChildren(const SceneObject& object) noexcept;

}  // namespace gravetap::engine
