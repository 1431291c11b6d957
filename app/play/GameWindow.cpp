// The loading scene runs first while the game is built behind it, then the game takes over the
// window. While the window is unfocused the game is paused and no frames run; the clock restarts on
// focus so the pause does not arrive as one long frame.
#include "app/play/GameWindow.h"

#include <SDL.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>

#include "app/audio/IAudio.h"
#include "app/mixer/AudioOutput.h"
#include "app/play/PlayCommand.h"
#include "app/play/SdlEventForwarder.h"
#include "app/play/SdlClipboard.h"
#include "app/play/SdlUrlOpener.h"
#include "app/render/FontLibrary.h"
#include "app/render/GameRenderer.h"
#include "app/render/SdlLibraries.h"
#include "app/session/GameSession.h"
#include "app/session/LoadingSession.h"
#include "engine/logging/Log.h"
#include "engine/time/RealClock.h"

namespace gravetap::app {

namespace {

// Drives one window through two phases: while _session is null the loading screen runs, draws and
// is resized, and afterwards the game is, with _events forwarding input to it. Run repeats Step,
// which handles the waiting events, lets RunFrame advance and draw the current phase, and presents
// the result. HasQuit, IsPaused, Quit and FollowWindowSize test _session to choose whom they
// address. Each change of phase therefore ends with FollowWindowSize, so that the newcomer learns
// the real output size.
constexpr double TargetFrameSeconds = 1.0 / 60.0;
/// How long an unfocused window sleeps between looks at its events.
constexpr int PausedWaitMilliseconds = 100;

bool IsSizeChange(const SDL_Event& event) noexcept {
    return event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED;
}

void WaitForNextFrame(Uint64 frameStart) {
    const double spent = static_cast<double>(SDL_GetPerformanceCounter() - frameStart) /
                         static_cast<double>(SDL_GetPerformanceFrequency());
    if (spent < TargetFrameSeconds) {
        // With 10 ms spent, 6.67 ms remain and the cast cuts them to 6: the fraction is dropped
        // rather than slept.
        SDL_Delay(static_cast<Uint32>((TargetFrameSeconds - spent) * 1000.0));
    }
}

}  // namespace

void GameWindow::WindowDeleter::operator()(SDL_Window* window) const noexcept {
    SDL_DestroyWindow(window);
}

void GameWindow::RendererDeleter::operator()(SDL_Renderer* renderer) const noexcept {
    SDL_DestroyRenderer(renderer);
}

GameWindow::GameWindow(const PlayOptions& options, const engine::IClock& clock)
    : _clock(clock), _sessionOptions(options.session), _audio(OpenAudioOutput()) {
    // Must come before FollowWindowSize at the end of the constructor, which resizes _loading
    // while there is no session. The build callback uses _audio, already opened in the initialiser
    // list.
    ShowLoading();
    _window.reset(SDL_CreateWindow("Gravetap", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   options.session.screenWidth, options.session.screenHeight,
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (_window == nullptr) {
        throw std::runtime_error(std::string("cannot open the window: ") + SDL_GetError());
    }
    _renderer.reset(
        SDL_CreateRenderer(_window.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
    if (_renderer == nullptr) {
        engine::Log::Warn("Window: no accelerated renderer ({}), drawing in software", SDL_GetError());
        _renderer.reset(SDL_CreateRenderer(_window.get(), -1, SDL_RENDERER_SOFTWARE));
    }
    if (_renderer == nullptr) {
        throw std::runtime_error(std::string("cannot draw in the window: ") + SDL_GetError());
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(_renderer.get(), &info);
    // Asks what the renderer really has, not what was requested. Without vsync, Run paces the
    // frames itself; `info` starts zeroed, so a failed query counts as no vsync.
    _hasVsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    engine::Log::Info("Window: {} renderer, sound through {}", info.name, _audio->BackendName());

    _fonts = std::make_unique<FontLibrary>(options.fontsDir);
    _gameRenderer = std::make_unique<GameRenderer>(_renderer.get(), *_fonts);
    FollowWindowSize();
}

// Defined here because the header only forward-declares several of the types its unique_ptr
// members must delete.
GameWindow::~GameWindow() = default;

void GameWindow::Run(int frameLimit) {
    Uint64 frameStart = SDL_GetPerformanceCounter();
    int frames = 0;
    while (!HasQuit()) {
        if (IsPaused()) {
            SDL_Event event;
            // Returns as soon as an event arrives, so regaining focus need not wait out the 100
            // ms. One event is handled per pass, with HasQuit and IsPaused tested again after it.
            if (SDL_WaitEventTimeout(&event, PausedWaitMilliseconds) != 0) {
                Handle(event);
            }
            frameStart = SDL_GetPerformanceCounter();
            continue;
        }
        const Uint64 now = SDL_GetPerformanceCounter();
        const double frameSeconds =
            static_cast<double>(now - frameStart) / static_cast<double>(SDL_GetPerformanceFrequency());
        frameStart = now;
        // An event has just quit or paused the game; such a pass neither waits nor counts towards
        // frameLimit.
        if (!Step(frameSeconds)) {
            continue;
        }
        if (!_hasVsync) {
            WaitForNextFrame(now);
        }
        // Frames of the loading screen count too.
        if (frameLimit > 0 && ++frames >= frameLimit) {
            Quit();
        }
    }
}

bool GameWindow::Step(double seconds) {
    HandleWaitingEvents();
    // Tested after the events, since one of them may have closed or paused the game.
    if (HasQuit() || IsPaused()) {
        return false;
    }
    // A stall of 3 s advances the game by 0.25 s; the rest is dropped, not caught up later.
    RunFrame(std::min(seconds, LongestFrameSeconds));
    SDL_RenderPresent(_renderer.get());
    return true;
}

void GameWindow::Redraw() {
    HandleWaitingEvents();
    // Neither exists after StartAgainAtOnce has failed.
    if (_session == nullptr && _loading == nullptr) {
        return;
    }
    if (_session != nullptr) {
        _session->Draw(*_gameRenderer);
    } else {
        _loading->Draw(*_gameRenderer);
    }
    SDL_RenderPresent(_renderer.get());
}

void GameWindow::HandleWaitingEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        Handle(event);
    }
}

// ---- the loading scene until the game has taken over ------------------------------------------
void GameWindow::RunFrame(double seconds) {
    if (_session == nullptr) {
        _loading->RunFrame(seconds);
        _loading->Draw(*_gameRenderer);
        // Comes after the drawing because SwitchToGame destroys the loading screen. This frame
        // still shows it, and the game runs its first frame in the next Step.
        if (_loading->IsGameReady()) {
            SwitchToGame();
        }
        return;
    }
    _session->RunFrame(seconds);
    // A game that has quit is not restarted, even if it asked for both in the same frame.
    if (_session->IsRestartRequested() && !_session->HasQuit()) {
        StartAgainBehindLoading();
        // Step presents after this returns, and the old game is gone, so the new loading screen
        // has to supply the picture.
        _loading->Draw(*_gameRenderer);
        return;
    }
    FollowKeyboardFocus();
    _session->Draw(*_gameRenderer);
}

void GameWindow::ShowLoading() {
    // The callback reaches the options, clock, random source and sound through `this`, so those
    // members must outlive _loading; a GameWindow can be neither copied nor moved, which keeps the
    // pointer valid.
    _loading = std::make_unique<LoadingSession>(_sessionOptions.screenWidth, _sessionOptions.screenHeight,
                                                [this](std::unique_ptr<GameSession>& built) {
                                                    return GameSession::BuildSteps(_sessionOptions, _clock, _random,
                                                                                   *_audio, built);
                                                });
}

void GameWindow::SwitchToGame() {
    // _session has to be filled before ListenToGame, which builds the forwarder on it.
    _session = _loading->TakeGame();
    _loading.reset();
    ListenToGame();
    engine::Log::Info("Window: the game has taken over from the loading screen");
}

void GameWindow::ListenToGame() {
    _events = std::make_unique<SdlEventForwarder>(*_session);
    FollowWindowSize();
}

void GameWindow::StartAgainBehindLoading() {
    // The forwarder holds the old game; a field's text input ends with it.
    _events.reset();
    // With _session null, FollowWindowSize below addresses the new loading screen.
    _session.reset();
    SDL_StopTextInput();
    ShowLoading();
    FollowWindowSize();
    engine::Log::Info("Window: the game starts again behind the loading screen");
}

GameSession& GameWindow::StartAgainAtOnce() {
    _events.reset();
    _loading.reset();
    try {
        // ListenToGame dereferences _session, so it must hold the new game by the time this call
        // returns.
        GameSession& session = GameSession::StartAgain(_session, _sessionOptions, _clock, _random, *_audio);
        ListenToGame();
        return session;
    } catch (...) {
        // No game and no loading screen: the window has nothing left to run.
        _hasQuitWhileLoading = true;
        throw;
    }
}

void GameWindow::Resize(int width, int height) {
    // Only the window is changed here; the game hears of it through the size event that SDL sends,
    // which Handle answers.
    SDL_SetWindowSize(_window.get(), std::max(width, 1), std::max(height, 1));
}

bool GameWindow::HasQuit() const noexcept {
    return _session != nullptr ? _session->HasQuit() : _hasQuitWhileLoading;
}

bool GameWindow::IsPaused() const noexcept {
    return _session != nullptr && _session->IsPaused();
}

void GameWindow::Quit() {
    if (_session != nullptr) {
        _session->Quit();
    } else {
        _hasQuitWhileLoading = true;
    }
}

void GameWindow::Handle(const SDL_Event& event) {
    if (_events != nullptr) {
        // Once a game runs, quit and close events are left to the forwarder; only a size change it
        // did not take is handled here.
        if (!_events->Forward(event) && IsSizeChange(event)) {
            FollowWindowSize();
        }
        return;
    }
    // No game exists to receive the quit, so the window keeps the flag itself.
    if (event.type == SDL_QUIT ||
        (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE)) {
        _hasQuitWhileLoading = true;
    } else if (IsSizeChange(event)) {
        FollowWindowSize();
    }
}

void GameWindow::FollowWindowSize() {
    int pixelWidth = 1;
    int pixelHeight = 1;
    int windowWidth = 1;
    int windowHeight = 1;
    SDL_GetRendererOutputSize(_renderer.get(), &pixelWidth, &pixelHeight);
    SDL_GetWindowSize(_window.get(), &windowWidth, &windowHeight);
    if (_session == nullptr) {
        _loading->Resize(pixelWidth, pixelHeight);
        return;
    }
    _session->Resize(pixelWidth, pixelHeight);
    _events->SetOutputSize(pixelWidth, pixelHeight);
    // Output is measured in pixels, the window in screen points: a window 400 points wide with 800
    // pixels of output gives a scale of 2. The max keeps a zero size from dividing.
    _events->SetPixelScale(static_cast<float>(pixelWidth) / static_cast<float>(std::max(windowWidth, 1)),
                           static_cast<float>(pixelHeight) / static_cast<float>(std::max(windowHeight, 1)));
}

/// Text input is on exactly while a field has the keyboard focus (phones show their keyboard then).
void GameWindow::FollowKeyboardFocus() {
    const bool wantsText = _session->UiEvents().FocusedHandler() != nullptr;
    // Compared with SDL's own state, so calls are made only on a change, and the stop in
    // StartAgainBehindLoading needs no bookkeeping.
    if (wantsText != (SDL_IsTextInputActive() == SDL_TRUE)) {
        wantsText ? SDL_StartTextInput() : SDL_StopTextInput();
    }
}

void RunGameWindow(const PlayOptions& options) {
    // Declared first so that it outlives the window. Audio is not requested here: the sound output
    // starts it separately and can fall back to silence.
    const SdlLibraries sdl(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    SdlUrlOpener urlOpener;
    SdlClipboard clipboard;
    // A copy, because the pointers set below refer to locals of this call. The window is declared
    // after them and so is destroyed before them.
    PlayOptions windowed = options;
    windowed.session.urlOpener = &urlOpener;
    windowed.session.clipboard = &clipboard;
    windowed.session.operatingSystem = SDL_GetPlatform();
    const engine::RealClock clock;
    GameWindow window(windowed, clock);
    window.Run(options.frames);
}

}  // namespace gravetap::app
