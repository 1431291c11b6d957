// Start-up in the game's order: compose and initialise the services, then the scene (battlefield,
// loading screen); pause and quit reach both the scene and the save manager, as the engine's
// application events reach the game's objects and services.
#include "app/session/GameSession.h"

#include <algorithm>

#include "app/map/BattlefieldBuilder.h"
#include "app/render/GameRenderer.h"
#include "engine/logging/Log.h"
#include "engine/physics/PlaneCollider.h"
#include "engine/render/Camera.h"
#include "game/core/Helper.h"

namespace gravetap::app {

GameSession::GameSession(const SessionOptions& options, const engine::IClock& clock, engine::IRandom& random,
                         IAudio& audio)
    : _clock(clock),
      _audio(audio),
      _storage(options.dataDir),
      _game({_storage, clock, random, options.configDir, options.logToFile}),
      _map(BattlefieldMap::FromFile(options.mapFile)) {
    _game.InstallBindings();
    _game.Initialize();

    _pointerToUi = _input.PointerEvents().Connect<&engine::UiEventSystem::HandlePointerEvent>(_uiEvents);
    _loop.AddFixedStepSystem(_physics);
    _loop.AddFrameSystem(_scheduler);
    _loop.AddFrameSystem(_tweens);

    _battlefield = BattlefieldBuilder(_scene, _meshes).Build(_map);
    // One plane for the whole ground: walkers never step from one ground collider onto another.
    _battlefield.ground->AddComponent<engine::PlaneCollider>(_physics);
    _loading = std::make_unique<LoadingScreen>(_scene, _canvases, _tweens);
    Resize(options.screenWidth, options.screenHeight);
}

GameSession::~GameSession() {
    Quit();
}

void GameSession::RunFrame(double seconds) {
    _input.BeginFrame();
    _loop.RunFrame(seconds);
    _input.EndFrame();
}

void GameSession::Resize(int width, int height) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    if (width == _screenWidth && height == _screenHeight) {
        return;
    }
    _screenWidth = width;
    _screenHeight = height;
    _canvases.SetScreenSize({static_cast<float>(width), static_cast<float>(height)});
    _battlefield.camera->SetScreenSize(width, height);
    _isTallScreen = core::Helper::CalculateFactor(static_cast<float>(width) / static_cast<float>(height));
    if (_battlefield.SelectSpawnLayout(_isTallScreen) == nullptr) {
        engine::Log::Error("GameSession: no spawn layout for the {} screen {}x{}",
                           _isTallScreen ? "tall" : "wide", width, height);
    }
}

void GameSession::Pause(bool paused) {
    if (paused == _isPaused || _hasQuit) {
        return;
    }
    _isPaused = paused;
    _loop.Pause(paused);
    _game.GetSaveManager().OnApplicationPause(paused);
}

void GameSession::Quit() {
    if (_hasQuit) {
        return;
    }
    _hasQuit = true;
    _loop.Quit();
    _game.GetSaveManager().OnApplicationQuit();
}

void GameSession::Draw(GameRenderer& renderer) const {
    renderer.Draw(_battlefield.camera, _map.look, _meshes, _canvases);
}

}  // namespace gravetap::app
