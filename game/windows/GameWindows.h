// The player's windows over the battlefield: the units, hire and weapon windows, the Hand's weapon
// window, the shop, the arsenal, the tank boost's window, the night's windows and the return
// summary. Built hidden under the windows' canvas before the window manager wakes; the game's
// services are handed over once they stand.
#pragma once

#include <optional>

#include "game/windows/WindowServices.h"

namespace gravetap::engine {
class Localisation;
class Scene;
class Scheduler;
class Transform;
class TweenEngine;
}  // namespace gravetap::engine
namespace gravetap::waves {
class INightEndWindowOpener;
}

namespace gravetap::windows {

class AwayWindow;
class ChangeHandWindow;
class NightEndWindow;
class NightSplash;
class NightStartWindow;
class ChangeWeaponWindow;
class CharacterBuyWindow;
class CharacterInfoWindow;
class PuzzleWindow;
class TankWindow;
class UpgradesWindow;

class GameWindows {
public:
    GameWindows(engine::Scene& scene, engine::Transform& windowsParent, engine::TweenEngine& tweens,
                engine::Scheduler& scheduler, const engine::Localisation& localisation,
                shared::Signals& signals);

    void Inject(const WindowServices& services);

    /// What the waves open when the night's last zombie has died.
    [[nodiscard]] waves::INightEndWindowOpener& NightEndOpener() noexcept;

private:
    std::optional<WindowServices> _services;
    CharacterBuyWindow& _characterBuyWindow;
    CharacterInfoWindow& _characterInfoWindow;
    ChangeWeaponWindow& _changeWeaponWindow;
    UpgradesWindow& _upgradesWindow;
    PuzzleWindow& _puzzleWindow;
    ChangeHandWindow& _changeHandWindow;
    TankWindow& _tankWindow;
    NightStartWindow& _nightStartWindow;
    NightEndWindow& _nightEndWindow;
    NightSplash& _nightSplash;
    AwayWindow& _awayWindow;
};

}  // namespace gravetap::windows
