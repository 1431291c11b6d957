/*
 * Runs the game inside a browser page in one of two modes, told apart by whether _drive is set.
 * Until it is, Frame copies the real time into _clock, steps the window and saves at intervals.
 * The first Drive call that finds a session creates the DriveSession, and nothing here clears it,
 * so later frames only redraw and SetHidden has no effect.
 */
#include "app/web/WebGame.h"

#include <SDL.h>

#include <nlohmann/json.hpp>

#include "app/drive/DriveSession.h"
#include "app/render/SdlScreenshotWriter.h"
#include "app/session/GameSession.h"
#include "engine/time/RealClock.h"

namespace gravetap::app {

namespace {

PlayOptions InBrowser(PlayOptions options, SdlUrlOpener& urlOpener, SdlClipboard& clipboard) {
    options.session.urlOpener = &urlOpener;
    options.session.clipboard = &clipboard;
    options.session.operatingSystem = SDL_GetPlatform();
    return options;
}

}  // namespace

// Members are built in the order the header declares them: SDL before the window, and the URL
// opener and clipboard before _options, which keeps pointers to them.
WebGame::WebGame(const PlayOptions& options)
    : _sdl(SDL_INIT_VIDEO | SDL_INIT_EVENTS),
      _clock(engine::RealClock().UtcNow()),
      _options(InBrowser(options, _urlOpener, _clipboard)),
      _window(_options, _clock) {}

// Defined here because the header only forward-declares the types its unique_ptr members delete.
WebGame::~WebGame() = default;

void WebGame::Frame(double seconds) {
    if (_drive != nullptr) {
        _window.Redraw();
        return;
    }
    _clock.Set(engine::RealClock().UtcNow());
    if (!_window.Step(seconds)) {
        return;
    }
    GameSession* session = _window.Session();
    _sinceAutosave += seconds;
    if (session != nullptr && _sinceAutosave >= AutosaveSeconds) {
        // The pause event saves; its end at once goes on playing.
        _sinceAutosave = 0.0;
        session->Pause(true);
        session->Pause(false);
    }
}

const std::string& WebGame::Drive(std::string_view line) {
    GameSession* session = _window.Session();
    if (session == nullptr) {
        _reply = nlohmann::ordered_json{{"ok", false}, {"error", "the game is still loading"}}.dump();
        return _reply;
    }
    if (_drive == nullptr) {
        _screenshots = std::make_unique<SdlScreenshotWriter>(_options.fontsDir);
        // Driven, the game is built again at once: time moves only with the commands, so no frame
        // runs a loading screen.
        _drive = std::make_unique<DriveSession>(*session, _clock, *_screenshots, &_clipboard,
                                                [this]() -> GameSession& { return _window.StartAgainAtOnce(); });
    }
    // Empties the reused stream; otherwise the reply would follow the previous one.
    _replyStream.str({});
    _drive->Answer(line, _replyStream);
    _reply = _replyStream.str();
    if (!_reply.empty() && _reply.back() == '\n') {
        _reply.pop_back();
    }
    return _reply;
}

void WebGame::SetHidden(bool hidden) {
    GameSession* session = _window.Session();
    if (session != nullptr && _drive == nullptr) {
        session->Pause(hidden);
    }
}

}  // namespace gravetap::app
