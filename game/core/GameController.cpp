// With no tutorial yet every run counts as a resumed one whose state needs no repair: the next wave
// starts and there is no first-start window.
#include "game/core/GameController.h"

#include <exception>

#include "engine/logging/Log.h"
#include "engine/loop/GameTime.h"
#include "game/core/FPSShower.h"
#include "game/core/FakeLoadingScreenWindow.h"
#include "game/ui/WindowsManager.h"
#include "game/waves/ZombieManager.h"
#include "game/zombies/ZombieCollection.h"

namespace gravetap::core {

GameController::GameController(const engine::GameTime& time, FPSShower& fps,
                               ui::WindowsManager& windowsManager,
                               zombies::ZombieCollection& zombieCollection,
                               waves::ZombieManager& zombieManager) noexcept
    : _time(time),
      _fps(fps),
      _windowsManager(windowsManager),
      _zombieCollection(zombieCollection),
      _zombieManager(zombieManager) {
    ReceiveFixedUpdate(true);
    ReceiveUpdate(true);
}

void GameController::Start() {
    engine::Log::Info("GameController OnStart");
}

void GameController::LateStart() {
    engine::Log::Info("GameController OnLateStart");
    try {
        _zombieManager.Start();
    } catch (const std::exception& error) {
        // A wave that cannot start must not leave the player behind the loading screen for good.
        engine::Log::Exception("GameController OnLateStart", error);
    }
    _windowsManager.HideWindow<FakeLoadingScreenWindow>();
}

void GameController::FixedUpdate() {
    _zombieCollection.OnFixedUpdate();
}

void GameController::Update() {
    _fps.OnUpdate(_time.deltaTime, _time.timeScale);
}

}  // namespace gravetap::core
