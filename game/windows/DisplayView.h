// The look of the display window: the preferences' panel of buttons, built hidden as a child of
// the windows' canvas, for the window manager to find.
#pragma once

#include "game/windows/DisplayWindow.h"

namespace gravetap::engine {
class Scene;
class Transform;
}  // namespace gravetap::engine

namespace gravetap::windows {

class DisplayView {
public:
    DisplayView(engine::Scene& scene, engine::Transform& windowsParent, const DisplayWindow::Services& services);

    [[nodiscard]] DisplayWindow& Window() const noexcept { return *_window; }

private:
    DisplayWindow* _window = nullptr;
};

}  // namespace gravetap::windows
