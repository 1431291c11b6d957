// Start-up in the game's order: the battlefield is placed in the runtime's scene, as the game scene
// loads with its authored objects, then the services are composed and initialised; pause and quit
// reach both the scene and the save manager, as the engine's application events reach the game's
// objects and services.
#include "app/session/GameSession.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "app/audio/ClipLibrary.h"
#include "app/audio/ClipSynthesizer.h"
#include "app/audio/IAudio.h"
#include "app/map/BattlefieldBuilder.h"
#include "app/session/IFrameRenderer.h"
#include "engine/logging/Log.h"
#include "engine/render/Camera.h"
#include "game/save/DisplaySettings.h"
#include "game/ui/KindColours.h"
#include "game/save/SaveFileSet.h"
#include "game/save/SaveManager.h"
#include "game/shared/Helper.h"
#include "game/windows/CheatsSaveWipe.h"

namespace gravetap::app {

namespace {

/// The clips in the making: the folder read at the first call, then one clip a call.
struct ClipsInProgress {
    std::optional<ClipLibrary> library;
    std::size_t next = 0;
    ClipSynthesizer synthesizer;
    std::vector<std::int16_t> samples;
};

}  // namespace

GameSession::GameSession(Unbuilt /*unbuilt*/, const SessionOptions& options, const engine::IClock& clock,
                         engine::IRandom& random, IAudio& audio)
    : _clock(clock),
      _audio(audio),
      _storage(options.dataDir),
      _game({_storage, clock, random, options.configDir, options.animationDir, options.logToFile, &audio, options.urlOpener,
             "Desktop", options.operatingSystem, this, options.skipTutorial, options.clipboard}) {}

GameSession::GameSession(const SessionOptions& options, const engine::IClock& clock, engine::IRandom& random,
                         IAudio& audio)
    : GameSession(Unbuilt{}, options, clock, random, audio) {
    engine::WorkSteps steps;
    AddBuildSteps(steps, options, [this]() -> GameSession& { return *this; });
    while (steps.RunNext()) {
    }
}

engine::WorkSteps GameSession::BuildSteps(const SessionOptions& options, const engine::IClock& clock,
                                          engine::IRandom& random, IAudio& audio,
                                          std::unique_ptr<GameSession>& built) {
    auto building = std::make_shared<std::unique_ptr<GameSession>>();
    engine::WorkSteps steps;
    steps.Then([building, options, &clock, &random, &audio] {
        building->reset(new GameSession(Unbuilt{}, options, clock, random, audio));
    });
    AddBuildSteps(steps, options, [building]() -> GameSession& { return **building; });
    steps.Then([building, &built] { built = std::move(*building); });
    return steps;
}

GameSession& GameSession::StartAgain(std::unique_ptr<GameSession>& session, const SessionOptions& options,
                                     const engine::IClock& clock, engine::IRandom& random, IAudio& audio) {
    // The old game goes first: it shares the saves folder and the sound device with the new one.
    session.reset();
    session = std::make_unique<GameSession>(options, clock, random, audio);
    return *session;
}

void GameSession::AddBuildSteps(engine::WorkSteps& steps, const SessionOptions& options,
                                const std::function<GameSession&()>& session) {
    steps.Then([session, mapFile = options.mapFile] { session()._map = BattlefieldMap::FromFile(mapFile); });
    // Every clip is synthesized before the sound configuration, which names them, is read.
    steps.ThenUntilDone([session, soundsDir = options.soundsDir, clips = std::make_shared<ClipsInProgress>()] {
        if (!clips->library) {
            clips->library = ClipLibrary::Load(soundsDir);
            return false;
        }
        (void)clips->library->SynthesizeClipInto(clips->next, clips->synthesizer, clips->samples, session()._audio);
        return ++clips->next == clips->library->Entries().size();
    });
    steps.Then([session] {
        GameSession& game = session();
        root::GameRuntime& runtime = game._game.Runtime();
        game._battlefield = BattlefieldBuilder(runtime.GetScene(), runtime.Meshes(), runtime.Physics()).Build(game._map);
    });
    steps.Then([session] {
        GameSession& game = session();
        game._game.InstallBindings(world::SceneReferences{.ground = game._battlefield.ground,
                                                          .mapData = game._battlefield.mapData,
                                                          .cameras = {game._battlefield.camera},
                                                          .barricades = game._battlefield.barricades,
                                                          .defenders = game._battlefield.defenders,
                                                          .tankist = game._battlefield.tankist,
                                                          .tank = game._battlefield.tank});
    });
    steps.Then([session, width = options.screenWidth, height = options.screenHeight] {
        GameSession& game = session();
        game._game.Initialize();
        game.Resize(width, height);
        game._isBuilt = true;
    });
}

GameSession::~GameSession() {
    // Runs while the game still exists, since members are destroyed only after this body; the loop
    // and the save manager can still be told.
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
    if (paused == _isPaused || _hasQuit || !_isBuilt) {
        return;
    }
    _isPaused = paused;
    _game.Runtime().Loop().Pause(paused);
    if (_isRestartRequested) {
        KeepSavesWiped();
    } else {
        _game.GetSaveManager().OnApplicationPause(paused);
    }
}

// One session runs one scene: the session stops writing, so the wiped saves stay wiped, and asks
// whoever runs it to build the game again from the saves as they are now.
void GameSession::ReloadScene(std::string_view sceneName) {
    _isRestartRequested = true;
    _game.GetSaveManager().OnDisable();
    engine::Log::Warn("Saves wiped or replaced: nothing is saved any more; the game starts again from the scene {}",
                      sceneName);
}

// Scene objects write their own bits on a pause or a quit (the exit time); those go too, or a save
// put in place by the saves window is put back over them.
void GameSession::KeepSavesWiped() const {
    if (!_game.GetSaveFileSet().FinishStaged(false)) {
        (void)windows::CheatsSaveWipe::DeleteSaves(shared::Helper::SavesDirectoryPath(_storage));
    }
}

void GameSession::Quit() {
    if (_hasQuit || !_isBuilt) {
        return;
    }
    _hasQuit = true;
    _game.Runtime().Loop().Quit();
    if (_isRestartRequested) {
        KeepSavesWiped();
    } else {
        _game.GetSaveManager().OnApplicationQuit();
    }
}

void GameSession::Draw(IFrameRenderer& renderer) const {
    renderer.SetVisuals(_game.GetSpriteConfig(), _game.GetFontsConfig());
    renderer.SetTextScale(_game.GetDisplaySettings().TextScale());
    renderer.SetPalette(_game.GetKindColours().Current());
    renderer.Draw(_battlefield.camera, _map.look, Runtime().Meshes(), Canvases(), &Runtime().Particles());
}

}  // namespace gravetap::app
