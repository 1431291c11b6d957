// Small, in the right-hand column over the side buttons, clear of the fighters' lines and the road;
// the cheats button is the developer's, as in every build here.
#include "game/windows/PreferencesCorner.h"

#include "engine/ui/TextLabel.h"
#include "game/ui/WindowsManager.h"
#include "game/windows/CheatsWindow.h"
#include "game/windows/PreferencesWidgets.h"
#include "game/windows/PreferencesWindow.h"

namespace gravetap::windows {

namespace {

constexpr glm::vec2 ButtonSize{150.0F, 130.0F};
constexpr glm::vec4 ButtonColour{0.20F, 0.26F, 0.40F, 0.9F};

engine::Button& AddCornerButton(engine::Scene& scene, const char* name, engine::Transform& canvas, float y,
                                const char* symbol) {
    const PreferencesWidgets::LabelledButton button =
        PreferencesWidgets::AddButton(scene, name, canvas, {0.92F, y}, ButtonSize, ButtonColour);
    button.label.SetText(symbol);
    return button.button;
}

}  // namespace

PreferencesCorner::PreferencesCorner(engine::Scene& scene, engine::Transform& canvas, ui::WindowsManager& windows)
    : _windows(windows),
      _preferences(AddCornerButton(scene, "PreferencesButton", canvas, 0.55F, "=")
                       .Clicked()
                       .Connect<&PreferencesCorner::OnPreferencesClick>(*this)),
      _cheats(AddCornerButton(scene, "CheatsButton", canvas, 0.46F, "*")
                  .Clicked()
                  .Connect<&PreferencesCorner::OnCheatsClick>(*this)) {}

void PreferencesCorner::OnPreferencesClick(engine::Button& /*button*/) { _windows.ShowWindow<PreferencesWindow>(); }

void PreferencesCorner::OnCheatsClick(engine::Button& /*button*/) { _windows.ShowWindow<CheatsWindow>(); }

}  // namespace gravetap::windows
