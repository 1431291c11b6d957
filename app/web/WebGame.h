// The game in a browser page: the page's frame callback runs it, and the page's automation
// function drives it with the lines `gravetap drive` reads. Played, it runs on the real wall clock;
// from the first driven line on, time moves only when a command advances it, as in `gravetap drive`,
// and the page only redraws.
#pragma once

#include <memory>
#include <sstream>
#include <string>
#include <string_view>

#include "app/play/GameWindow.h"
#include "app/play/PlayCommand.h"
#include "app/play/SdlClipboard.h"
#include "app/play/SdlUrlOpener.h"
#include "app/render/SdlLibraries.h"
#include "engine/time/ManualClock.h"

namespace gravetap::app {

class DriveSession;
class IScreenshotWriter;

class WebGame {
public:
    /// A page may end without a word (a closed tab, a phone reclaiming memory): while played, the
    /// game saves this often, as it does on a pause, so at most this much play is lost.
    static constexpr double AutosaveSeconds = 5.0;

    /// Opens the page's canvas as the window; the game loads over the next frames.
    explicit WebGame(const PlayOptions& options);
    WebGame(const WebGame&) = delete;
    WebGame& operator=(const WebGame&) = delete;
    ~WebGame();

    /// The browser's frame callback, `seconds` after the last one.
    void Frame(double seconds);
    /// One command line to its one-line JSON reply (no line break). Refused while the game loads.
    [[nodiscard]] const std::string& Drive(std::string_view line);
    /// The canvas's new size on the page, in CSS pixels.
    void Resize(int width, int height) { _window.Resize(width, height); }
    /// The page went out of sight (or is going away): the game's pause event, which saves; and its
    /// end when it is seen again. A driven game pauses only when told to.
    void SetHidden(bool hidden);
    [[nodiscard]] bool HasQuit() const noexcept { return _window.HasQuit(); }
    /// The game has taken over from the loading screen.
    [[nodiscard]] bool HasGame() noexcept { return _window.Session() != nullptr; }
    [[nodiscard]] bool IsDriven() const noexcept { return _drive != nullptr; }

private:
    SdlLibraries _sdl;
    SdlUrlOpener _urlOpener;
    SdlClipboard _clipboard;
    /// The game's wall clock: the real one while played, the simulated one once driven.
    engine::ManualClock _clock;
    PlayOptions _options;
    GameWindow _window;
    double _sinceAutosave = 0.0;
    std::unique_ptr<IScreenshotWriter> _screenshots;
    std::unique_ptr<DriveSession> _drive;
    std::ostringstream _replyStream;
    std::string _reply;
};

}  // namespace gravetap::app
