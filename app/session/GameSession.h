// The running game, the same for the window and the headless runner: the game's composition, the
// scene with the battlefield and the loading screen, the loop with its schedulers and tweens, the
// pointer input and the interface's event routing. Whoever runs it feeds pointer events, calls
// RunFrame with each frame's length and draws it; the clock it is given is the game's wall clock.
#pragma once

#include <filesystem>
#include <memory>

#include "app/map/Battlefield.h"
#include "app/map/BattlefieldMap.h"
#include "app/session/LoadingScreen.h"
#include "engine/files/PersistentStorage.h"
#include "engine/input/Input.h"
#include "engine/loop/GameLoop.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/random/IRandom.h"
#include "engine/render/MeshRegistry.h"
#include "engine/scene/Scene.h"
#include "engine/scheduling/Scheduler.h"
#include "engine/signals/Connection.h"
#include "engine/time/IClock.h"
#include "engine/tween/TweenEngine.h"
#include "engine/ui/CanvasStack.h"
#include "engine/ui/UiEventSystem.h"
#include "game/core/GameInstaller.h"

namespace gravetap::app {

class GameRenderer;
class IAudio;

struct SessionOptions {
    std::filesystem::path dataDir;
    std::filesystem::path configDir;
    std::filesystem::path mapFile;
    bool logToFile = false;
    /// The game's default portrait screen, 9:16.
    int screenWidth = 540;
    int screenHeight = 960;
};

class GameSession {
public:
    /// Composes and initialises the game (saves load here), builds the battlefield and shows the
    /// loading screen. Throws engine::ConfigError for a broken configuration or map file. The clock,
    /// the randomness and the audio must outlive the session.
    GameSession(const SessionOptions& options, const engine::IClock& clock, engine::IRandom& random,
                IAudio& audio);
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;
    /// Quits first when that has not happened yet.
    ~GameSession();

    /// One frame of `seconds`: the input's frame, starts, physics steps, frame systems, updates.
    void RunFrame(double seconds);
    /// The real screen in pixels; canvases, camera and the spawn layout follow it. Sides below 1 count as 1.
    void Resize(int width, int height);
    /// The application's pause event (the window lost or regained focus); repeats are ignored.
    void Pause(bool paused);
    /// The application's quit event; only the first call acts.
    void Quit();
    /// Draws the current frame with the renderer, whose output must be ScreenWidth × ScreenHeight.
    void Draw(GameRenderer& renderer) const;

    [[nodiscard]] bool IsPaused() const noexcept { return _isPaused; }
    [[nodiscard]] bool HasQuit() const noexcept { return _hasQuit; }
    [[nodiscard]] int ScreenWidth() const noexcept { return _screenWidth; }
    [[nodiscard]] int ScreenHeight() const noexcept { return _screenHeight; }
    /// The screen-shape class: true for 9:16 screens and taller ones.
    [[nodiscard]] bool IsTallScreen() const noexcept { return _isTallScreen; }

    [[nodiscard]] engine::Input& GetInput() noexcept { return _input; }
    [[nodiscard]] engine::UiEventSystem& UiEvents() noexcept { return _uiEvents; }
    [[nodiscard]] const engine::UiEventSystem& UiEvents() const noexcept { return _uiEvents; }
    [[nodiscard]] engine::Scene& GetScene() noexcept { return _scene; }
    [[nodiscard]] const engine::Scene& GetScene() const noexcept { return _scene; }
    [[nodiscard]] const engine::GameTime& Time() const noexcept { return _loop.Time(); }
    [[nodiscard]] const engine::IClock& Clock() const noexcept { return _clock; }
    [[nodiscard]] engine::CanvasStack& Canvases() noexcept { return _canvases; }
    [[nodiscard]] const engine::CanvasStack& Canvases() const noexcept { return _canvases; }
    [[nodiscard]] engine::TweenEngine& Tweens() noexcept { return _tweens; }
    [[nodiscard]] engine::Scheduler& GetScheduler() noexcept { return _scheduler; }
    [[nodiscard]] engine::PhysicsWorld& Physics() noexcept { return _physics; }
    [[nodiscard]] const Battlefield& GetBattlefield() const noexcept { return _battlefield; }
    [[nodiscard]] const SceneLook& Look() const noexcept { return _map.look; }
    [[nodiscard]] const LoadingScreen& Loading() const noexcept { return *_loading; }
    [[nodiscard]] core::GameInstaller& Game() noexcept { return _game; }
    [[nodiscard]] IAudio& Audio() noexcept { return _audio; }

private:
    const engine::IClock& _clock;
    IAudio& _audio;
    engine::PersistentStorage _storage;
    core::GameInstaller _game;
    BattlefieldMap _map;

    // What the scene's objects use is declared before the scene, so it outlives them.
    engine::MeshRegistry _meshes;
    engine::CanvasStack _canvases;
    engine::UiEventSystem _uiEvents{_canvases};
    engine::Input _input;
    engine::Connection _pointerToUi;
    engine::TweenEngine _tweens;
    engine::PhysicsWorld _physics;
    engine::Scene _scene;
    engine::GameLoop _loop{_scene};
    engine::Scheduler _scheduler{_loop.Time()};
    Battlefield _battlefield;
    std::unique_ptr<LoadingScreen> _loading;

    int _screenWidth = 0;
    int _screenHeight = 0;
    bool _isTallScreen = true;
    bool _isPaused = false;
    bool _hasQuit = false;
};

}  // namespace gravetap::app
