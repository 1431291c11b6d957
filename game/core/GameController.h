// The scene object the engine drives: the start of each run (the first wave, the loading screen
// away) and the forwarding of every frame and physics step to what animates the game.
#pragma once

#include "engine/scene/Component.h"

namespace gravetap::engine {
struct GameTime;
}
namespace gravetap::ui {
class WindowsManager;
}
namespace gravetap::waves {
class ZombieManager;
}
namespace gravetap::zombies {
class ZombieCollection;
}

namespace gravetap::core {

class FPSShower;

class GameController final : public engine::Component {
public:
    /// Everything must outlive the controller; `time` is the loop's.
    GameController(const engine::GameTime& time, FPSShower& fps, ui::WindowsManager& windowsManager,
                   zombies::ZombieCollection& zombieCollection, waves::ZombieManager& zombieManager) noexcept;

    void Start() override;
    /// Once every start of the first frame has run, so all saves are loaded: the next wave, and the
    /// loading screen goes.
    void LateStart() override;
    /// Every spawned zombie walks.
    void FixedUpdate() override;
    /// The frame-rate label.
    void Update() override;

private:
    const engine::GameTime& _time;
    FPSShower& _fps;
    ui::WindowsManager& _windowsManager;
    zombies::ZombieCollection& _zombieCollection;
    waves::ZombieManager& _zombieManager;
};

}  // namespace gravetap::core
