#include "game/windows/GameWindows.h"

#include "game/ui/WindowsManager.h"
#include "game/windows/ChangeWeaponWindow.h"
#include "game/windows/CharacterBuyWindow.h"
#include "game/windows/CharacterInfoWindow.h"

namespace gravetap::windows {

GameWindows::GameWindows(engine::Scene& scene, engine::Transform& windowsParent, engine::TweenEngine& tweens,
                         engine::Scheduler& scheduler, const engine::Localisation& localisation)
    : _characterBuyWindow(CharacterBuyWindow::Build(scene, windowsParent, tweens, scheduler, localisation)),
      _characterInfoWindow(CharacterInfoWindow::Build(scene, windowsParent, localisation)),
      _changeWeaponWindow(ChangeWeaponWindow::Build(scene, windowsParent)) {}

void GameWindows::Inject(const WindowServices& services) {
    _services.emplace(services);
    _characterBuyWindow.Inject(*_services);
    _characterInfoWindow.Inject(*_services);
    _changeWeaponWindow.Inject(*_services);
}

bool GameWindows::Open(ui::WindowsManager& windowsManager, std::string_view windowName) {
    if (windowName == "CharacterBuyWindow") {
        windowsManager.ShowWindow<CharacterBuyWindow>();
        return true;
    }
    return false;
}

}  // namespace gravetap::windows
