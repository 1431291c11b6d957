// The two buttons at the screen's top left that open the preferences and the cheats windows.
#pragma once

#include "engine/signals/Connection.h"

namespace gravetap::engine {
class Button;
class Scene;
class Transform;
}  // namespace gravetap::engine

namespace gravetap::ui {
class WindowsManager;
}

namespace gravetap::windows {

class PreferencesCorner {
public:
    /// Builds "PreferencesButton" and "CheatsButton" under `canvas`.
    PreferencesCorner(engine::Scene& scene, engine::Transform& canvas, ui::WindowsManager& windows);
    PreferencesCorner(const PreferencesCorner&) = delete;
    PreferencesCorner& operator=(const PreferencesCorner&) = delete;

private:
    void OnPreferencesClick(engine::Button& button);
    void OnCheatsClick(engine::Button& button);

    ui::WindowsManager& _windows;
    engine::Connection _preferences;
    engine::Connection _cheats;
};

}  // namespace gravetap::windows
