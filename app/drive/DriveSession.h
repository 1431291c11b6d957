// The automation protocol over a running headless game: one JSON command per line in, exactly one
// JSON reply per line out ({"ok":true,...} or {"ok":false,"error":"..."}). Time only moves when a
// command advances it, by whole simulated frames, so the same commands give the same replies.
// Bad commands get an error reply and change nothing; the run goes on. Replies keep their keys in
// the order they are written, "ok" first.
#pragma once

#include <functional>
#include <iosfwd>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "app/drive/RewardedAdOutcome.h"
#include "app/drive/RunCounters.h"
#include "app/drive/SceneObjectsReport.h"
#include "app/session/FrameClock.h"
#include "engine/time/ManualClock.h"

namespace gravetap::engine {
class IClipboard;
}  // namespace gravetap::engine

namespace gravetap::app {

class GameSession;
class IScreenshotWriter;
class RosterOrders;

class DriveSession {
public:
    /// A frame of an advance by seconds; the last frame takes what is left over.
    static constexpr double FrameSeconds = 1.0 / 60.0;
    /// The most one command may advance, so that a typo cannot hang the run.
    static constexpr double MaxAdvanceSeconds = 3600.0;
    static constexpr long long MaxAdvanceSteps = 180000;
    /// The longest a watched video may run before the drive gives up on it.
    static constexpr int MaxVideoFrames = 120 * 60;
    /// Frames the game may take to hear that an answered video has closed.
    static constexpr int MaxAdCloseFrames = 60;

    /// Lets go of the running game and builds it again with the same options and clock, returning
    /// the new one (GameSession::StartAgain); what it throws ends the run.
    using Restarter = std::function<GameSession&()>;

    /// The clock is the one the session reads, advanced with every frame; the writer takes the
    /// screenshots; the clipboard is the game's (none: "clipboard" is refused). All must outlive
    /// this. A game that asks to start again is built again by `restart` after the reply to the
    /// command that asked; without one it stays as it is, writing nothing more.
    DriveSession(GameSession& session, engine::ManualClock& clock, IScreenshotWriter& screenshots,
                 engine::IClipboard* clipboard = nullptr, Restarter restart = {});
    DriveSession(const DriveSession&) = delete;
    DriveSession& operator=(const DriveSession&) = delete;

    /// Reads commands until "quit" or the end of the input, then quits the game.
    void Run(std::istream& in, std::ostream& out);
    /// One command line to its reply, written as one line of JSON.
    void Answer(std::string_view line, std::ostream& out);
    /// One command line to its reply.
    [[nodiscard]] nlohmann::ordered_json Handle(std::string_view line);
    /// The game has quit, or could not be built again.
    [[nodiscard]] bool HasQuit() const noexcept;
    /// Why the game could not be built again; empty while it runs.
    [[nodiscard]] const std::string& RestartFailure() const noexcept { return _restartFailure; }

private:
    nlohmann::ordered_json HandleCommand(const std::string& cmd, const nlohmann::ordered_json& command);
    /// Builds the game again when it asked for that during the command; says so in its reply.
    void RestartIfRequested(nlohmann::ordered_json& reply);
    /// Starts listening to the game's signals.
    void Attach(GameSession& session);
    nlohmann::ordered_json Advance(const nlohmann::ordered_json& command);
    /// The whole state, or the parts "parts" names.
    nlohmann::ordered_json State(const nlohmann::ordered_json& command);
    nlohmann::ordered_json Pointer(const nlohmann::ordered_json& command);
    nlohmann::ordered_json Click(const nlohmann::ordered_json& command);
    /// Taps the middle of the widget at `path` as a finger would; refused when it cannot be touched.
    nlohmann::ordered_json Tap(const std::string& path);
    /// Watches the video on screen to its end or closes it now, then waits for the game to hear it.
    nlohmann::ordered_json Ad(const nlohmann::ordered_json& command);
    nlohmann::ordered_json Screenshot(const nlohmann::ordered_json& command);
    nlohmann::ordered_json Pause(const nlohmann::ordered_json& command);
    nlohmann::ordered_json Resize(const nlohmann::ordered_json& command);
    /// Hires and level-ups, once the game has started.
    RosterOrders Roster();
    /// Orders on the game's services wait for the first frame, which loads the saves they change.
    void RequireStarted() const;
    void RunFrame(double seconds);

    /// Never null while the run goes on; re-pointed when the game is built again.
    GameSession* _session = nullptr;
    Restarter _restart;
    std::string _restartFailure;
    /// The clock the game reads, which `_clock` moves on.
    const engine::ManualClock& _wallClock;
    FrameClock _clock;
    IScreenshotWriter& _screenshots;
    engine::IClipboard* _clipboard = nullptr;
    bool _isPointerDown = false;
    /// They listen to the running game's signals, so they go before it and come again with the next.
    std::optional<RewardedAdOutcome> _adOutcome;
    std::optional<RunCounters> _counters;
    SceneObjectsReport _objects;
    /// The last reply's text, kept for its room.
    std::string _replyText;
};

}  // namespace gravetap::app
