// The game in a resizable portrait window: the device's sound (or silence), mouse and touch,
// closing as the quit event and focus as the pause event. The desktop runs it in a blocking loop;
// a host with a frame callback of its own (the browser) runs one Step per callback.
#pragma once

#include <memory>

#include "app/session/GameSession.h"
#include "engine/random/Random.h"

union SDL_Event;
struct SDL_Renderer;
struct SDL_Window;

namespace gravetap::engine {
class IClock;
}

namespace gravetap::app {

class FontLibrary;
class GameRenderer;
class IAudio;
class LoadingSession;
class SdlEventForwarder;
struct PlayOptions;

class GameWindow {
public:
    /// A frame longer than this (a stall, a breakpoint) counts as this long.
    static constexpr double LongestFrameSeconds = 0.25;

    /// Opens the window and the sound, and shows the loading screen while the game is built. The
    /// clock is the game's wall clock and must outlive this. Throws when the window cannot open.
    GameWindow(const PlayOptions& options, const engine::IClock& clock);
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;
    ~GameWindow();

    /// Runs real-time frames until the window is closed, or for `frameLimit` frames when it is above 0.
    void Run(int frameLimit);
    /// Handles the events waiting, then runs and presents one frame of `seconds` (at most
    /// LongestFrameSeconds), unless the game has quit or is paused. Returns whether a frame ran.
    bool Step(double seconds);
    /// Handles the events waiting and draws the frame as it stands, running no time: for a game
    /// whose time someone else moves.
    void Redraw();

    /// Sets the window's size in screen points, as a player dragging its edge would.
    void Resize(int width, int height);

    [[nodiscard]] bool HasQuit() const noexcept;
    /// The loading screen runs on while the window is unfocused: the game is not there to pause.
    [[nodiscard]] bool IsPaused() const noexcept;
    void Quit();
    /// The game once it has taken over from the loading screen, else null.
    [[nodiscard]] GameSession* Session() noexcept { return _session.get(); }
    /// Lets go of the game and builds it again at once, with no loading screen: for a game whose
    /// time someone else moves. Throws what building it throws, leaving no game.
    GameSession& StartAgainAtOnce();

private:
    void RunFrame(double seconds);
    /// The loading screen, which builds the game behind it.
    void ShowLoading();
    void SwitchToGame();
    /// After a frame in which the game asked to start again: the old one quits (a replaced save
    /// goes in place) and goes, and a new one is built behind the loading screen, as at the start.
    void StartAgainBehindLoading();
    void ListenToGame();
    void HandleWaitingEvents();
    void Handle(const SDL_Event& event);
    void FollowWindowSize();
    void FollowKeyboardFocus();

    struct WindowDeleter {
        void operator()(SDL_Window* window) const noexcept;
    };
    struct RendererDeleter {
        void operator()(SDL_Renderer* renderer) const noexcept;
    };

    // Destroyed from the bottom up: a game still loading is waited for, the session quits (and
    // saves) first, text textures go before their renderer, the renderer before its window, and the
    // sound last.
    const engine::IClock& _clock;
    engine::Random _random;
    SessionOptions _sessionOptions;
    std::unique_ptr<IAudio> _audio;
    std::unique_ptr<SDL_Window, WindowDeleter> _window;
    std::unique_ptr<SDL_Renderer, RendererDeleter> _renderer;
    bool _hasVsync = false;
    std::unique_ptr<FontLibrary> _fonts;
    std::unique_ptr<GameRenderer> _gameRenderer;
    std::unique_ptr<GameSession> _session;
    std::unique_ptr<SdlEventForwarder> _events;
    std::unique_ptr<LoadingSession> _loading;
    bool _hasQuitWhileLoading = false;
};

/// Runs the window on the real clock until it is closed (or for options.frames frames). Throws when
/// the game or the window cannot start.
void RunGameWindow(const PlayOptions& options);

}  // namespace gravetap::app
