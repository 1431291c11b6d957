// The small scene the game starts in: the loading screen on its own canvas, loop, scheduler and
// tweens, while the game session ("Main") is built behind it: on a worker thread, or a step a frame
// where there are no threads. Once the loading
// screen lets it, the game is handed over and the loading scene's work is done.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "app/map/BattlefieldMap.h"
#include "engine/loop/GameLoop.h"
#include "engine/render/MeshRegistry.h"
#include "engine/scene/BackgroundSceneLoader.h"
#include "engine/scene/Scene.h"
#include "engine/threading/WorkMode.h"
#include "engine/threading/WorkSteps.h"
#include "engine/scheduling/Scheduler.h"
#include "engine/tween/TweenEngine.h"
#include "engine/ui/CanvasStack.h"
#include "game/windows/ISceneLoader.h"

namespace gravetap::engine {
class Image;
}

namespace gravetap::app {

class GameSession;
class IFrameRenderer;

class LoadingSession final : private windows::ISceneLoader {
public:
    /// The steps that build the game, the last handing it to `built` (GameSession::BuildSteps). They
    /// run on the worker thread where there is one: they must touch nothing the main thread uses meanwhile.
    using GameBuilder = std::function<engine::WorkSteps(std::unique_ptr<GameSession>& built)>;

    /// Each of the bar's two runs, seconds.
    static constexpr float ProgressDuration = 0.5F;

    /// The loading screen at once; its first frame starts building the game.
    LoadingSession(int screenWidth, int screenHeight, GameBuilder buildGame,
                   engine::WorkMode mode = engine::PlatformWorkMode());
    LoadingSession(const LoadingSession&) = delete;
    LoadingSession& operator=(const LoadingSession&) = delete;
    /// Waits for a game still being built, then lets it go.
    ~LoadingSession() override;

    /// One frame, then what the worker handed over (or the next build step). Rethrows what building
    /// the game threw.
    void RunFrame(double seconds);
    /// Blocks until the game has been built (when it is being built), then as RunFrame's end. For
    /// runs whose frames must not depend on the machine's speed.
    void WaitForLoad();
    /// Built and let in by the loading screen: TakeGame hands it over.
    [[nodiscard]] bool IsGameReady() const noexcept;
    /// The game once it is ready, its loading bar where this one stands, else null; only the first
    /// call gets it.
    [[nodiscard]] std::unique_ptr<GameSession> TakeGame();

    /// The real screen in pixels; sides below 1 count as 1.
    void Resize(int width, int height);
    void Draw(IFrameRenderer& renderer) const;

    [[nodiscard]] int ScreenWidth() const noexcept { return _screenWidth; }
    [[nodiscard]] int ScreenHeight() const noexcept { return _screenHeight; }
    [[nodiscard]] const engine::Image& ProgressFill() const noexcept { return *_progressFill; }
    [[nodiscard]] const engine::CanvasStack& Canvases() const noexcept { return _canvases; }
    [[nodiscard]] const engine::GameTime& Time() const noexcept { return _loop.Time(); }

private:
    /// Knows one scene, the game; any other name fails the load.
    engine::SceneLoadOperation& LoadSceneAsync(std::string_view sceneName) override;

    GameBuilder _buildGame;
    /// Written by the build's last step, read once the loader has handed the finished load over.
    std::unique_ptr<GameSession> _game;
    engine::BackgroundSceneLoader _loader;

    engine::CanvasStack _canvases;
    engine::MeshRegistry _meshes;  // none: the renderer draws only the interface here
    SceneLook _look;
    engine::TweenEngine _tweens{16};
    std::unique_ptr<engine::Scene> _scene = std::make_unique<engine::Scene>();
    engine::GameLoop _loop{*_scene};
    engine::Scheduler _scheduler{_loop.Time()};
    engine::Image* _progressFill = nullptr;
    int _screenWidth = 0;
    int _screenHeight = 0;
};

}  // namespace gravetap::app
