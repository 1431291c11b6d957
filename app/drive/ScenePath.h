// Objects addressed by the names from a root down, joined with "/" ("LoadingCanvas/Panel/Title"):
// how automation names widgets and scene objects. Among siblings of one name the first counts.
#pragma once

#include <string>
#include <string_view>

namespace gravetap::engine {
class Scene;
class SceneObject;
}  // namespace gravetap::engine

namespace gravetap::app {

[[nodiscard]] std::string PathOf(const engine::SceneObject& object);
/// Null when some name on the way is not found or the path is empty.
[[nodiscard]] engine::SceneObject* FindByPath(const engine::Scene& scene, std::string_view path);

}  // namespace gravetap::app
