// The widgets of a window that covers the field with a message: a full-screen backdrop that keeps
// touches from the field, the copy of the HUD's currency row, and a panel with the message label.
#pragma once

#include <glm/vec4.hpp>

#include "game/ui/MessageWindowTexts.h"
#include "game/ui/WindowBase.h"

namespace gravetap::engine {
class Scene;
class SceneObject;
class Transform;
}  // namespace gravetap::engine

namespace gravetap::ui {

/// Owned by the scene; `parts` and `texts` are ready for the window's constructor.
struct MessageWindowWidgets {
    /// What the windows differ in; the names are the automation's paths.
    struct Look {
        /// The window's object, a child of the windows' canvas.
        const char* name;
        /// The message label's object, under "Panel".
        const char* messageName;
        glm::vec4 backdropColour;
        glm::vec4 panelColour;
        /// The currency row on a layer of its own ("FakeHud") above the backdrop, with its own
        /// opacity, instead of on the backdrop ("Blocker"), fading with it.
        bool isFakeHudLayered = false;
    };

    /// Builds the widgets as the last child of `windowsParent`, active, for the window component
    /// to go on `root`.
    [[nodiscard]] static MessageWindowWidgets Build(engine::Scene& scene, engine::Transform& windowsParent,
                                                    const Look& look);

    engine::SceneObject& root;
    WindowParts parts;
    MessageWindowTexts texts;
};

}  // namespace gravetap::ui
