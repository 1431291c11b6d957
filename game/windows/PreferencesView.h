// The look of the preferences and language windows: a panel of buttons over a dark blocker, built
// hidden as children of the windows' canvas, for the window manager to find.
#pragma once

#include "game/windows/LanguageWindow.h"
#include "game/windows/PreferencesWindow.h"

namespace gravetap::engine {
class Scene;
class Transform;
}  // namespace gravetap::engine

namespace gravetap::windows {

class PreferencesView {
public:
    /// One flag per language of `localisation`'s folder, in its order.
    PreferencesView(engine::Scene& scene, engine::Transform& windowsParent,
                    const PreferencesWindow::Services& preferences, const engine::Localisation& localisation,
                    const LanguageWindow::Services& language);

    [[nodiscard]] PreferencesWindow& Preferences() const noexcept { return *_preferences; }
    [[nodiscard]] LanguageWindow& Language() const noexcept { return *_language; }

private:
    PreferencesWindow* _preferences = nullptr;
    LanguageWindow* _language = nullptr;
};

}  // namespace gravetap::windows
