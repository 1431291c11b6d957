/*
 * Builds the game's windows under one parent and keeps references to them, then hands them the
 * game's services in a second step. Construction needs just the scene, tweens, scheduler, texts
 * and signals, so the windows can stand before the services exist. Inject stores one copy of the
 * services here and passes that same copy on, so this object must outlive the windows' use of it.
 */
#include "game/windows/GameWindows.h"

#include "game/windows/AwayWindow.h"
#include "game/windows/ChangeHandWindow.h"
#include "game/windows/ChangeWeaponWindow.h"
#include "game/windows/CharacterBuyWindow.h"
#include "game/windows/CharacterInfoWindow.h"
#include "game/windows/NightEndWindow.h"
#include "game/windows/NightSplash.h"
#include "game/windows/NightStartWindow.h"
#include "game/windows/PuzzleWindow.h"
#include "game/windows/TankWindow.h"
#include "game/windows/UpgradesWindow.h"

namespace gravetap::windows {

// Members are initialised in the order of their declaration in the class, not of this list. The
// two agree, and should be kept so, since that order is also the order in which the windows are
// built.
GameWindows::GameWindows(engine::Scene& scene, engine::Transform& windowsParent, engine::TweenEngine& tweens,
                         engine::Scheduler& scheduler, const engine::Localisation& localisation,
                         shared::Signals& signals)
    : _characterBuyWindow(CharacterBuyWindow::Build(scene, windowsParent, tweens, scheduler, localisation)),
      _characterInfoWindow(CharacterInfoWindow::Build(scene, windowsParent, localisation)),
      _changeWeaponWindow(ChangeWeaponWindow::Build(scene, windowsParent, localisation)),
      _upgradesWindow(UpgradesWindow::Build(scene, windowsParent, localisation, signals)),
      _puzzleWindow(PuzzleWindow::Build(scene, windowsParent, tweens, localisation, signals)),
      _changeHandWindow(ChangeHandWindow::Build(scene, windowsParent, scheduler, localisation)),
      _tankWindow(TankWindow::Build(scene, windowsParent, localisation)),
      _nightStartWindow(NightStartWindow::Build(scene, windowsParent, scheduler, localisation)),
      _nightEndWindow(NightEndWindow::Build(scene, windowsParent, localisation)),
      _nightSplash(NightSplash::Build(scene, windowsParent, tweens, localisation)),
      _awayWindow(AwayWindow::Build(scene, windowsParent, localisation)) {}

// May be handed out before Inject: until the services arrive, the window's OpenNightEndWindow
// returns without doing anything.
waves::INightEndWindowOpener& GameWindows::NightEndOpener() noexcept {
    return _nightEndWindow;
}

void GameWindows::Inject(const WindowServices& services) {
    // The copy comes first because the windows are given this member, not the caller's argument.
    // NightEndWindow, for one, keeps the address it receives, which a temporary argument would
    // leave dangling.
    _services.emplace(services);
    _characterBuyWindow.Inject(*_services);
    _characterInfoWindow.Inject(*_services);
    _changeWeaponWindow.Inject(*_services);
    _upgradesWindow.Inject(*_services);
    _puzzleWindow.Inject(*_services);
    _changeHandWindow.Inject(*_services);
    _tankWindow.Inject(*_services);
    _nightStartWindow.Inject(*_services);
    _nightEndWindow.Inject(*_services);
    _nightSplash.Inject(*_services);
}

}  // namespace gravetap::windows
