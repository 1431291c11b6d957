// The common look of the game's panels: a dark blocker over the whole screen that keeps touches from
// the field, a centred panel with a title and a close button. The windows add their content to the
// panel and put their component on the root.
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/scene/SceneObject.h"
#include "game/ui/WindowBase.h"

namespace gravetap::engine {
class Button;
class Scene;
class SceneObject;
class TextLabel;
class Transform;
}  // namespace gravetap::engine

namespace gravetap::windows {

/// Owned by the scene; built active, as the last child of the windows' canvas.
struct WindowFrame {
    struct Look {
        /// The window's object: the automation's path starts here.
        const char* name;
        glm::vec2 panelSize{960.0F, 1400.0F};
        glm::vec4 panelColour{0.13F, 0.15F, 0.22F, 1.0F};
    };

    [[nodiscard]] static WindowFrame Build(engine::Scene& scene, engine::Transform& windowsParent,
                                           const Look& look);

    /// The frame with the window on it, hidden: TWindow is made from the frame, the scene and `args`.
    template <typename TWindow, typename... TArgs>
    static TWindow& BuildWindow(engine::Scene& scene, engine::Transform& windowsParent, const Look& look,
                                TArgs&... args) {
        const WindowFrame frame = Build(scene, windowsParent, look);
        auto& window = frame.root.template AddComponent<TWindow>(frame, scene, args...);
        frame.root.SetActive(false);
        return window;
    }

    engine::SceneObject& root;
    engine::Transform& panel;
    ui::WindowParts parts;
    engine::TextLabel& title;
    /// "Panel/CloseButton".
    engine::Button& closeButton;
};

}  // namespace gravetap::windows
