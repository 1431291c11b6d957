// The running game, the same for the window and the headless runner: the game's composition (which
// owns the engine runtime: scene, loop, physics, tweens, input) with the battlefield placed in its
// scene. Whoever runs it feeds pointer events, calls RunFrame with each frame's length and draws it;
// the clock it is given is the game's wall clock.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "app/map/Battlefield.h"
#include "app/map/BattlefieldMap.h"
#include "engine/files/PersistentStorage.h"
#include "engine/platform/IClipboard.h"
#include "engine/random/IRandom.h"
#include "engine/threading/WorkSteps.h"
#include "engine/time/IClock.h"
#include "game/root/GameInstaller.h"
#include "game/root/GameRuntime.h"
#include "game/windows/FakeLoadingScreenView.h"
#include "game/windows/ISceneReloader.h"
#include "game/windows/IUrlOpener.h"


namespace gravetap::app {

class IAudio;
class IFrameRenderer;

struct SessionOptions {
    std::filesystem::path dataDir;
    std::filesystem::path configDir;
    /// The baked animation clips.
    std::filesystem::path animationDir;
    /// The sound clips' descriptions.
    std::filesystem::path soundsDir;
    std::filesystem::path mapFile;
    bool logToFile = false;
    /// A new profile starts past the tutorial, as with the tutorial switched off.
    bool skipTutorial = false;
    /// The game's default portrait screen, 9:16.
    int screenWidth = 540;
    int screenHeight = 960;
    /// Opens the problem report's link; none (headless): it is only logged.
    windows::IUrlOpener* urlOpener = nullptr;
    /// The system as the problem report names it.
    std::string operatingSystem = "unknown";
    /// The saves window's exports and imports; none: exports go to a file only.
    engine::IClipboard* clipboard = nullptr;
};

class GameSession final : private windows::ISceneReloader {
public:
    /// Builds the battlefield in the game's scene, then composes and initialises the game (saves
    /// load here), which shows the loading screen. Throws engine::ConfigError for a broken
    /// configuration, sound or map file. The clock, the randomness and the audio must outlive the session.
    GameSession(const SessionOptions& options, const engine::IClock& clock, engine::IRandom& random,
                IAudio& audio);
    /// The same build as steps to run in order, each a short piece (the composition's runtime, the
    /// map file, the sound folder, one clip, the battlefield, the services, their start), for a
    /// loader that runs one a frame; the last hands the game to `built`. The steps throw what the
    /// constructor would; a build that stops half way writes no save. The clock, the randomness, the
    /// audio and `built` must outlive the steps.
    [[nodiscard]] static engine::WorkSteps BuildSteps(const SessionOptions& options, const engine::IClock& clock,
                                                      engine::IRandom& random, IAudio& audio,
                                                      std::unique_ptr<GameSession>& built);
    /// Lets go of `session` (which quits, putting a replaced save in place), then builds it again at
    /// once with the same arguments. Throws what the constructor throws, leaving `session` empty.
    static GameSession& StartAgain(std::unique_ptr<GameSession>& session, const SessionOptions& options,
                                   const engine::IClock& clock, engine::IRandom& random, IAudio& audio);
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
    void Draw(IFrameRenderer& renderer) const;

    [[nodiscard]] bool IsPaused() const noexcept { return _isPaused; }
    [[nodiscard]] bool HasQuit() const noexcept { return _hasQuit; }
    /// The cheats wiped the saves or the saves window replaced them: this session writes nothing
    /// more, and whoever runs it lets it go (its quit puts a replaced save in place) and builds the
    /// game again. A new session never starts with the request.
    [[nodiscard]] bool IsRestartRequested() const noexcept { return _isRestartRequested; }
    [[nodiscard]] int ScreenWidth() const noexcept { return _screenWidth; }
    [[nodiscard]] int ScreenHeight() const noexcept { return _screenHeight; }
    /// The screen-shape class: true for 9:16 screens and taller ones.
    [[nodiscard]] bool IsTallScreen() const noexcept { return _isTallScreen; }

    [[nodiscard]] root::GameRuntime& Runtime() noexcept { return _game.Runtime(); }
    [[nodiscard]] const root::GameRuntime& Runtime() const noexcept { return _game.Runtime(); }
    [[nodiscard]] engine::Input& GetInput() noexcept { return Runtime().GetInput(); }
    [[nodiscard]] engine::UiEventSystem& UiEvents() noexcept { return Runtime().UiEvents(); }
    [[nodiscard]] const engine::UiEventSystem& UiEvents() const noexcept { return Runtime().UiEvents(); }
    [[nodiscard]] engine::Scene& GetScene() noexcept { return Runtime().GetScene(); }
    [[nodiscard]] const engine::Scene& GetScene() const noexcept { return Runtime().GetScene(); }
    [[nodiscard]] const engine::GameTime& Time() const noexcept { return Runtime().Time(); }
    [[nodiscard]] const engine::IClock& Clock() const noexcept { return _clock; }
    [[nodiscard]] engine::CanvasStack& Canvases() noexcept { return Runtime().Canvases(); }
    [[nodiscard]] const engine::CanvasStack& Canvases() const noexcept { return Runtime().Canvases(); }
    [[nodiscard]] engine::TweenEngine& Tweens() noexcept { return Runtime().Tweens(); }
    [[nodiscard]] engine::Scheduler& GetScheduler() noexcept { return Runtime().GetScheduler(); }
    [[nodiscard]] engine::PhysicsWorld& Physics() noexcept { return Runtime().Physics(); }
    [[nodiscard]] const Battlefield& GetBattlefield() const noexcept { return _battlefield; }
    [[nodiscard]] const SceneLook& Look() const noexcept { return _map.look; }
    [[nodiscard]] const windows::FakeLoadingScreenView& Loading() const noexcept {
        return _game.LoadingScreen();
    }
    [[nodiscard]] root::GameInstaller& Game() noexcept { return _game; }
    [[nodiscard]] const root::GameInstaller& Game() const noexcept { return _game; }
    [[nodiscard]] IAudio& Audio() noexcept { return _audio; }

private:
    struct Unbuilt {};

    /// The members only: the game's runtime, no map, no clips, nothing composed.
    GameSession(Unbuilt, const SessionOptions& options, const engine::IClock& clock, engine::IRandom& random,
                IAudio& audio);
    /// The build past the members, in order; `session` is the one being built when they run.
    static void AddBuildSteps(engine::WorkSteps& steps, const SessionOptions& options,
                              const std::function<GameSession&()>& session);

    void ReloadScene(std::string_view sceneName) override;
    void KeepSavesWiped() const;

    const engine::IClock& _clock;
    IAudio& _audio;
    engine::PersistentStorage _storage;
    root::GameInstaller _game;
    BattlefieldMap _map;
    Battlefield _battlefield;

    int _screenWidth = 0;
    int _screenHeight = 0;
    bool _isTallScreen = true;
    /// Until the services have started there is no game to pause or save.
    bool _isBuilt = false;
    bool _isPaused = false;
    bool _hasQuit = false;
    bool _isRestartRequested = false;
};

}  // namespace gravetap::app
