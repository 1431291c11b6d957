// The look of the cheats window: four pages of fields, buttons and switches on one panel, built
// hidden as a child of the windows' canvas, for the window manager to find.
#pragma once

#include <string>
#include <vector>

#include "game/windows/CheatsWindow.h"

namespace gravetap::engine {
class Scene;
class Transform;
}  // namespace gravetap::engine

namespace gravetap::windows {

class CheatsView {
public:
    /// One language button for each of `languages`.
    CheatsView(engine::Scene& scene, engine::Transform& windowsParent, const std::vector<std::string>& languages);

    [[nodiscard]] CheatsWindow& Window() const noexcept { return *_window; }

private:
    CheatsWindow* _window = nullptr;
};

}  // namespace gravetap::windows
