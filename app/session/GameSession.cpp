// Start-up in the game's order: the battlefield is placed in the runtime's scene, as the game scene
// loads with its authored objects, then the services are composed and initialised; pause and quit
// reach both the scene and the save manager, as the engine's application events reach the game's
// objects and services.
#include "app/session/GameSession.h"

#include <algorithm>

#include "app/audio/ClipLibrary.h"
#include "app/audio/IAudio.h"
#include "app/map/BattlefieldBuilder.h"
#include "app/session/IFrameRenderer.h"
#include "engine/logging/Log.h"
#include "engine/render/Camera.h"
#include "game/save/SaveManager.h"
#include "game/shared/Helper.h"
#include "game/windows/CheatsSaveWipe.h"
#include "game/shared/Helper.h"

namespace gravetap::app {

GameSession::GameSession(const SessionOptions& options, const engine::IClock& clock, engine::IRandom& random,
                         IAudio& audio)
    : _clock(clock),
      _audio(audio),
      _storage(options.dataDir),
      _game({_storage, clock, random, options.configDir, options.animationDir, options.logToFile, &audio, options.urlOpener,
             "Desktop", options.operatingSystem, this, options.skipTutorial}),
      _map(BattlefieldMap::FromFile(options.mapFile)) {
    // Every clip is synthesized before the sound configuration, which names them, is read.
    ClipLibrary::Load(options.soundsDir).SynthesizeInto(audio);
    root::GameRuntime& runtime = _game.Runtime();
    _battlefield = BattlefieldBuilder(runtime.GetScene(), runtime.Meshes(), runtime.Physics()).Build(_map);
    _game.InstallBindings(world::SceneReferences{.ground = _battlefield.ground,
                                                .mapData = _battlefield.mapData,
                                                .cameras = {_battlefield.camera},
                                                .barricades = _battlefield.barricades,
                                                .defenders = _battlefield.defenders,
                                                .tankist = _battlefield.tankist,
                                                .tank = _battlefield.tank});
    _game.Initialize();
    Resize(options.screenWidth, options.screenHeight);
}

GameSession::~GameSession() {
    Quit();
}

void GameSession::RunFrame(double seconds) {
    _game.Runtime().RunFrame(seconds);
}

void GameSession::Resize(int width, int height) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    if (width == _screenWidth && height == _screenHeight) {
        return;
    }
    _screenWidth = width;
    _screenHeight = height;
    Canvases().SetScreenSize({static_cast<float>(width), static_cast<float>(height)});
    _battlefield.camera->SetScreenSize(width, height);
    _isTallScreen = shared::Helper::CalculateFactor(static_cast<float>(width) / static_cast<float>(height));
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
    _game.Runtime().Loop().Pause(paused);
    if (_savesWiped) {
        KeepSavesWiped();
    } else {
        _game.GetSaveManager().OnApplicationPause(paused);
    }
}

// One session runs one scene: instead of loading the game again in place, the session stops writing,
// so the wiped saves stay wiped and the next start is a fresh game.
void GameSession::ReloadScene(std::string_view sceneName) {
    _savesWiped = true;
    _game.GetSaveManager().OnDisable();
    engine::Log::Warn("Saves wiped: nothing is saved any more; start the game again for the scene {}", sceneName);
}

// Scene objects write their own bits on a pause or a quit (the exit time); those go too.
void GameSession::KeepSavesWiped() const {
    (void)windows::CheatsSaveWipe::DeleteSaves(shared::Helper::SavesDirectoryPath(_storage));
}

void GameSession::Quit() {
    if (_hasQuit) {
        return;
    }
    _hasQuit = true;
    _game.Runtime().Loop().Quit();
    if (_savesWiped) {
        KeepSavesWiped();
    } else {
        _game.GetSaveManager().OnApplicationQuit();
    }
}

void GameSession::Draw(IFrameRenderer& renderer) const {
    renderer.SetVisuals(_game.GetSpriteConfig(), _game.GetFontsConfig());
    renderer.Draw(_battlefield.camera, _map.look, Runtime().Meshes(), Canvases(), &Runtime().Particles());
}

}  // namespace gravetap::app
