// The look of the saves window: a title, one row per backup (its line and a restore button), the
// export and import buttons, a line for what happened and the close button, built hidden as a
// child of the windows' canvas, for the window manager to find.
#pragma once

#include "game/windows/SavesWindow.h"

namespace gravetap::engine {
class Scene;
class Transform;
}  // namespace gravetap::engine

namespace gravetap::windows {

class SavesView {
public:
    SavesView(engine::Scene& scene, engine::Transform& windowsParent);

    [[nodiscard]] SavesWindow& Window() const noexcept { return *_window; }

private:
    SavesWindow* _window = nullptr;
};

}  // namespace gravetap::windows
