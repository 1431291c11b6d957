// Commands and their replies. A command's fields are checked before anything happens, so a refused
// command leaves the game exactly as it was.
#include "app/drive/DriveSession.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <cmath>
#include <exception>
#include <istream>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/drive/AdReport.h"
#include "app/drive/BoostOrders.h"
#include "app/drive/BoostReport.h"
#include "app/drive/ClipboardOrders.h"
#include "app/drive/CollectionOrders.h"
#include "app/drive/CommandError.h"
#include "app/drive/CommandFields.h"
#include "app/drive/DisplayOrders.h"
#include "app/drive/IScreenshotWriter.h"
#include "app/drive/KeyboardOrders.h"
#include "app/drive/NightOrders.h"
#include "app/drive/RosterOrders.h"
#include "app/drive/ScenePath.h"
#include "app/drive/ShopOrders.h"
#include "app/drive/SoundOrders.h"
#include "app/drive/SocialOrders.h"
#include "app/drive/StateReport.h"
#include "app/session/GameSession.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/ManualClock.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/UiTree.h"
#include "game/combat/CharacterCollection.h"
#include "game/combat/HandController.h"
#include "game/root/GameInstaller.h"
#include "game/ui/WindowsManager.h"

namespace gravetap::app {

namespace {

// Replies keep their keys in the order written, "ok" first, so people can read them too.
using json = nlohmann::ordered_json;

/// The finger automation taps with; the mouse stays free for "pointer".
constexpr engine::PointerId TapFinger = 0;

json PathOrNull(const engine::SceneObject* object) {
    return object != nullptr ? json(PathOf(*object)) : json(nullptr);
}

json Error(std::string_view message) {
    return json{{"ok", false}, {"error", message}};
}

/// A pointer may leave the screen, but not so far that the float it becomes stops being finite.
float PointerCoordinate(const json& command, const char* key) {
    constexpr double Farthest = 1e6;
    const double value = NumberField(command, key);
    if (std::abs(value) > Farthest) {
        throw CommandError(fmt::format("\"{}\" must be a number from -{} to {}", key, Farthest, Farthest));
    }
    return static_cast<float>(value);
}

/// The line as JSON. A number too big for a double (1e400) is refused naming its field, which the
/// parser's own message does not; the keys read so far tell which field it was.
json ParseCommand(std::string_view line) {
    // One entry for each object open at this point, holding the key read last in it, so joined
    // with dots they name the number being read. For {"a":{"b":1e400}} the entries are "a" and
    // "b", and the message names "a.b".
    std::vector<std::string> keys;
    const json::parser_callback_t trackKeys = [&keys](int, json::parse_event_t event, json& parsed) {
        if (event == json::parse_event_t::object_start) {
            keys.emplace_back();
        } else if (event == json::parse_event_t::key) {
            keys.back() = parsed.get<std::string>();
        } else if (event == json::parse_event_t::object_end) {
            keys.pop_back();
        }
        return true;
    };
    try {
        return json::parse(line, trackKeys);
    } catch (const json::out_of_range&) {
        throw CommandError(
            fmt::format("\"{}\" is out of range: numbers must be finite", fmt::join(keys, ".")));
    }
}

}  // namespace

DriveSession::DriveSession(GameSession& session, engine::ManualClock& clock, IScreenshotWriter& screenshots,
                           engine::IClipboard* clipboard, Restarter restart)
    : _restart(std::move(restart)), _wallClock(clock), _clock(clock), _screenshots(screenshots), _clipboard(clipboard) {
    Attach(session);
}

// Used for the first game and for one built again. The pointer counts as up because this session
// has not pressed it in this game yet; a "down" kept from the old game would make Pointer swallow
// the next press.
void DriveSession::Attach(GameSession& session) {
    _session = &session;
    _adOutcome.emplace(session.Game().GetSignals());
    _counters.emplace(session.Game().GetSignals());
    _isPointerDown = false;
}

bool DriveSession::HasQuit() const noexcept {
    // The null check comes first: _session is null after a failed restart, and that has to end Run
    // just as a quit does.
    return _session == nullptr || _session->HasQuit();
}

void DriveSession::Run(std::istream& in, std::ostream& out) {
    std::string line;
    // HasQuit is asked before reading, so after "quit" no further line is waited for; a driver
    // that keeps the pipe open would otherwise hold the process.
    while (!HasQuit() && std::getline(in, line)) {
        if (line.find_first_not_of(" \t\r") == std::string::npos) {
            continue;  // blank lines are not commands
        }
        Answer(line, out);
        // A driver may wait for the reply before it sends its next line, so a reply left in the
        // buffer would stall both sides.
        out.flush();
    }
    // Null when a restart failed, with no game left to quit. After a "quit" command this is a
    // second Quit on the same game, so Quit has to bear being called twice.
    if (_session != nullptr) {
        _session->Quit();
    }
}

void DriveSession::Answer(std::string_view line, std::ostream& out) {
    // Into the same text every time: a full state is a few hundred kilobytes, which a new string
    // would allocate and grow again. Text that is not UTF-8 (a name in a line) is replaced, not refused.
    _replyText.clear();
    // The serializer sits in the library's detail namespace, not its public interface, so a
    // library upgrade may need changes here; dump() on the value itself would return a new string
    // each time.
    nlohmann::detail::serializer<json> writer(nlohmann::detail::output_adapter<char, std::string>(_replyText),
                                              ' ', json::error_handler_t::replace);
    json reply = Handle(line);
    writer.dump(reply, false, false, 0);
    // Has to follow the dump, which needs the reply whole; nothing reads it past this point, so
    // Recycle is free to take it apart.
    _objects.Recycle(reply);
    _replyText += '\n';
    out.write(_replyText.data(), static_cast<std::streamsize>(_replyText.size()));
}

// The checks go from the line to the game: JSON, object, "cmd", then whether a game is left to act
// on. Each failed check returns an error reply instead of throwing.
json DriveSession::Handle(std::string_view line) {
    json command;
    try {
        command = ParseCommand(line);
    } catch (const json::parse_error& error) {
        return Error(fmt::format("malformed JSON: {}", error.what()));
    } catch (const CommandError& error) {
        return Error(error.what());
    }
    if (!command.is_object()) {
        return Error("a command is a JSON object with a \"cmd\"");
    }
    const auto name = command.find("cmd");
    if (name == command.end() || !name->is_string()) {
        return Error("missing \"cmd\"");
    }
    const std::string& cmd = name->get_ref<const std::string&>();
    // Comes before HasQuit, which would otherwise be called through the null pointer a failed
    // restart leaves.
    if (_session == nullptr) {
        return Error(fmt::format("the game could not start again: {}", _restartFailure));
    }
    if (_session->HasQuit()) {
        return Error("the game has quit");
    }
    json reply = HandleCommand(cmd, command);
    RestartIfRequested(reply);
    return reply;
}

// After the whole command, so that its reply still reads the game it acted on.
void DriveSession::RestartIfRequested(json& reply) {
    // A game that has quit is not brought back, even if the same command asked for a restart. With
    // no restarter given, the old game stays attached.
    if (!_session->IsRestartRequested() || _session->HasQuit() || !_restart) {
        return;
    }
    // The listeners go before the game whose signals they hear.
    _adOutcome.reset();
    _counters.reset();
    // Cleared before the old game is let go, so no dangling pointer remains if _restart throws:
    // HasQuit turns true, Run ends, and RunDrive reports the failure with exit code 1.
    _session = nullptr;
    try {
        Attach(_restart());
        reply["restarted"] = true;
    } catch (const std::exception& error) {
        _restartFailure = error.what();
        reply["restarted"] = false;
        reply["restartError"] = _restartFailure;
    }
}

// Each branch fills reply with its own fields, and the end of the try puts "ok" and "cmd" in
// front. A new command's reply must be a JSON object, since the loop there takes it as one. Orders
// on the game's services call RequireStarted before they read any field.
json DriveSession::HandleCommand(const std::string& cmd, const json& command) {
    try {
        json reply;
        if (cmd == "advance") {
            reply = Advance(command);
        } else if (cmd == "pointer") {
            reply = Pointer(command);
        } else if (cmd == "click") {
            reply = Click(command);
        } else if (cmd == "type") {
            reply = TypeText(_session->UiEvents(), command);
        } else if (cmd == "state") {
            reply = State(command);
        } else if (cmd == "screenshot") {
            reply = Screenshot(command);
        } else if (cmd == "pause") {
            reply = Pause(command);
        } else if (cmd == "resize") {
            reply = Resize(command);
        } else if (cmd == "hire") {
            reply = Roster().Hire(command);
        } else if (cmd == "upgrade") {
            reply = Roster().Upgrade(command);
        } else if (cmd == "buy") {
            RequireStarted();
            reply = ShopOrders(_session->Game()).Buy(command);
        } else if (cmd == "night") {
            RequireStarted();
            reply = NightOrders(_session->Game()).Night(command);
        } else if (cmd == "box") {
            RequireStarted();
            reply = CollectionOrders(_session->Game().GetPuzzleManager()).Open(command);
        } else if (cmd == "boost") {
            RequireStarted();
            reply = BoostOrders(*_session).Boost(command);
        } else if (cmd == "social") {
            RequireStarted();
            reply = SocialOrders(_session->Game()).Social(command);
        } else if (cmd == "open") {
            RequireStarted();
            const std::string window = StringField(command, "window");
            ui::WindowsManager& windowsManager = _session->Game().GetWindowsManager();
            if (!windowsManager.IsWindowRegistered(window)) {
                throw CommandError(fmt::format("there is no window \"{}\"", window));
            }
            windowsManager.ShowWindowNamed(window);
            reply = json{{"window", window}};
        } else if (cmd == "ad") {
            reply = Ad(command);
        } else if (cmd == "sound") {
            RequireStarted();
            reply = SoundOrders(*_session).Switch(command);
        } else if (cmd == "clipboard") {
            if (_clipboard == nullptr) {
                throw CommandError("this run has no clipboard");
            }
            reply = ClipboardOrders(*_clipboard).Use(command);
        } else if (cmd == "display") {
            RequireStarted();
            reply = DisplayOrders(_session->Game().GetDisplaySettings()).Set(command);
        } else if (cmd == "quit") {
            _session->Quit();
            reply = json{{"quit", true}};
        } else {
            return Error(fmt::format("unknown command \"{}\"", cmd));
        }
        json answer{{"ok", true}, {"cmd", cmd}};
        // Moved, not copied: a full state is thousands of values.
        for (auto& [key, value] : reply.get_ref<json::object_t&>()) {
            answer[key] = std::move(value);
        }
        return answer;
    } catch (const CommandError& error) {
        return json{{"ok", false}, {"cmd", cmd}, {"error", error.what()}};
    } catch (const std::exception& error) {
        // CommandError texts go out as they are; other exceptions, from the game or the JSON
        // library, get "failed:" in front so that a driver can tell a refusal from a breakdown.
        return json{{"ok", false}, {"cmd", cmd}, {"error", fmt::format("failed: {}", error.what())}};
    }
}

// Advance and Ad both move time through here, so the counters see each frame. The session runs the
// frame with the clock still at the frame's start, and only then does the clock move on by the
// same seconds.
void DriveSession::RunFrame(double seconds) {
    const combat::HandController& hand = _session->Game().GetCharacterCollection().Hand();
    _counters->BeforeFrame(hand, _wallClock.UtcNow());
    _session->RunFrame(seconds);
    _clock.Advance(seconds);
    _counters->AfterFrame(_session->Game().GetBarricades(), hand);
}

void DriveSession::RequireStarted() const {
    // The saves load in the first frame, which would undo an earlier order but not its price.
    if (_session->Time().frameCount == 0) {
        throw CommandError("the game has not started yet; advance first");
    }
}

RosterOrders DriveSession::Roster() {
    RequireStarted();
    root::GameInstaller& game = _session->Game();
    return RosterOrders(game.GetProfileManager(), game.GetCharacterCollection(), game.GetTimersManager());
}

json DriveSession::Advance(const json& command) {
    const bool hasSeconds = command.contains("seconds");
    const bool hasSteps = command.contains("steps");
    if (hasSeconds == hasSteps) {
        throw CommandError("give either \"seconds\" or \"steps\"");
    }
    if (_session->IsPaused()) {
        throw CommandError("the game is paused; send {\"cmd\":\"pause\",\"paused\":false} first");
    }
    if (hasSeconds) {
        const double seconds = NumberField(command, "seconds");
        if (seconds < 0.0 || seconds > MaxAdvanceSeconds) {
            throw CommandError(fmt::format("\"seconds\" must be between 0 and {}", MaxAdvanceSeconds));
        }
        // Whole frames, then one short frame for what is left, so any length is reached exactly.
        const auto wholeFrames = static_cast<long long>(std::floor(seconds / FrameSeconds + 1e-9));
        // The 1e-9 added before floor absorbs rounding in the division, which could otherwise turn
        // an exact 3 into 2.999... and lose a frame. For 1.01 seconds the quotient is about 60.6,
        // so 60 frames run here and one of about 0.01 seconds follows.
        for (long long frame = 0; frame < wholeFrames; ++frame) {
            RunFrame(FrameSeconds);
        }
        const double rest = seconds - static_cast<double>(wholeFrames) * FrameSeconds;
        // Rounding may leave a rest a hair above or below zero, and neither is worth a frame.
        // "seconds": 0 runs no frame and just reports the clock.
        if (rest > 1e-9) {
            RunFrame(rest);
        }
    } else {
        const long long steps = WholeField(command, "steps", 1, MaxAdvanceSteps);
        // One frame per physics step: whatever the loop has put by, a step's length adds exactly one.
        for (long long step = 0; step < steps; ++step) {
            RunFrame(engine::GameTime::FixedDeltaTime);
        }
    }
    return json{{"clock", DescribeClock(*_session)}};
}

json DriveSession::State(const json& command) {
    std::vector<std::string> parts;
    // A null list asks for everything, as no list does.
    if (const auto asked = command.find("parts"); asked != command.end() && !asked->is_null()) {
        // An empty list would leave parts empty, which is how the whole state is asked for, so it
        // is refused rather than answered with everything.
        if (!asked->is_array() || asked->empty()) {
            throw CommandError("\"parts\" must be a non-empty list of part names");
        }
        for (const json& part : *asked) {
            if (!part.is_string()) {
                throw CommandError("\"parts\" must be a non-empty list of part names");
            }
            parts.push_back(part.get<std::string>());
        }
    }
    return DescribeState(*_session, parts, StateSources{&*_counters, &_objects});
}

json DriveSession::Pointer(const json& command) {
    const glm::vec2 position{PointerCoordinate(command, "x"), PointerCoordinate(command, "y")};
    const std::optional<bool> down = OptionalBoolField(command, "down");
    engine::Input& input = _session->GetInput();
    input.MouseMoved(position);
    // Only a change is passed on: sending "down":true twice is one press followed by a move.
    // Without "down" the button stays as it was and the command only moves the pointer.
    if (down && *down != _isPointerDown) {
        _isPointerDown = *down;
        input.MouseButtonChanged(engine::MouseButton::Primary, *down, position);
    }
    return json{
        {"down", _isPointerDown},
        {"overUi", _session->UiEvents().IsPointerOverUiElement(engine::MousePointerId)},
        {"hit", PathOrNull(_session->UiEvents().Raycast(position))},
    };
}

json DriveSession::Click(const json& command) {
    return Tap(StringField(command, "path"));
}

// Shared by Click and Ad. The checks go from existence to canvas, visibility and reach, each with
// its own message, and they all pass before a touch is sent.
json DriveSession::Tap(const std::string& path) {
    engine::SceneObject* target = FindByPath(_session->GetScene(), path);
    if (target == nullptr) {
        throw CommandError(fmt::format("no object at \"{}\"", path));
    }
    if (engine::CanvasOf(*target) == nullptr) {
        throw CommandError(fmt::format("\"{}\" is not on a canvas", path));
    }
    if (!engine::IsVisibleInUi(*target)) {
        throw CommandError(fmt::format("\"{}\" is not visible", path));
    }
    const glm::vec2 centre = engine::LayoutOf(*target).ScreenBounds().Center();
    engine::SceneObject* hit = _session->UiEvents().Raycast(centre);
    if (hit == nullptr) {
        throw CommandError(fmt::format("nothing at \"{}\" takes touches", path));
    }
    // The widget itself, a part of it, or the control it is part of (a label on a button).
    const bool reachesTarget = hit == target || hit->GetTransform().IsChildOf(target->GetTransform()) ||
                               target->GetTransform().IsChildOf(hit->GetTransform());
    // A tap on a button's label may hit the button, the label's parent, and still counts. A hit on
    // something outside that line of descent, such as a panel lying on top, does not.
    if (!reachesTarget) {
        throw CommandError(fmt::format("\"{}\" is covered by \"{}\"", path, PathOf(*hit)));
    }
    engine::Input& input = _session->GetInput();
    // Down and up come at the same point with no frame between, so the tap takes no simulated
    // time.
    input.TouchDown(TapFinger, centre);
    input.TouchUp(TapFinger, centre);
    return json{{"path", path}, {"at", {centre.x, centre.y}}, {"hit", PathOf(*hit)}};
}

json DriveSession::Ad(const json& command) {
    const std::string answer = StringField(command, "answer");
    if (answer != "watch" && answer != "close") {
        throw CommandError(fmt::format("unknown \"answer\" \"{}\": give \"watch\" or \"close\"", answer));
    }
    if (ShowingAdPanel(*_session) == nullptr) {
        throw CommandError("no video is on screen; {\"cmd\":\"boost\",\"boost\":\"Tank\"} asks for one");
    }
    if (_session->IsPaused()) {
        throw CommandError("the game is paused; send {\"cmd\":\"pause\",\"paused\":false} first");
    }
    // An outcome left from an earlier video would make the closing loop below stop at once.
    _adOutcome->Clear();
    if (answer == "watch") {
        // The countdown reads 0 once the video has ended; the panel then waits for its close button.
        for (int frame = 0; AdCountdownText(*_session) != "0"; ++frame) {
            // The countdown is read before each frame, so a video already at 0 costs none.
            // MaxVideoFrames is 120 * 60 = 7200 frames of 1/60 second, which makes 120 simulated
            // seconds.
            if (frame == MaxVideoFrames) {
                throw CommandError("the video did not end within two minutes");
            }
            RunFrame(FrameSeconds);
        }
    }
    Tap(AdCloseButtonPath());
    // The outcome may settle only in a later frame, so up to 60 frames, one simulated second, are
    // run for it. If it is still open then, the reply goes out with what Earned() says at that
    // point.
    for (int frame = 0; !_adOutcome->IsSettled() && frame < MaxAdCloseFrames; ++frame) {
        RunFrame(FrameSeconds);
    }
    return json{{"earned", _adOutcome->Earned()},
                {"timers", DescribeTimers(_session->Game().GetTimersManager())},
                {"clock", DescribeClock(*_session)}};
}

json DriveSession::Screenshot(const json& command) {
    const std::string path = StringField(command, "path");
    std::string error;
    if (!_screenshots.SaveScreenshot(*_session, path, error)) {
        throw CommandError(fmt::format("cannot write \"{}\": {}", path, error));
    }
    return json{{"path", path}, {"width", _session->ScreenWidth()}, {"height", _session->ScreenHeight()}};
}

json DriveSession::Pause(const json& command) {
    // Left out, "paused" means true: a bare pause command pauses, and "paused":false resumes.
    const bool paused = OptionalBoolField(command, "paused").value_or(true);
    _session->Pause(paused);
    return json{{"paused", _session->IsPaused()}};
}

json DriveSession::Resize(const json& command) {
    const double width = NumberField(command, "width");
    const double height = NumberField(command, "height");
    // Checked as doubles before the casts to int below, which would silently cut 1080.5 to 1080
    // and are undefined for values beyond int's range. 1080.0 passes because floor leaves it
    // unchanged.
    const auto isSide = [](double side) {
        return side >= 16.0 && side <= 8192.0 && std::floor(side) == side;
    };
    if (!isSide(width) || !isSide(height)) {
        throw CommandError("\"width\" and \"height\" must be whole numbers from 16 to 8192");
    }
    _session->Resize(static_cast<int>(width), static_cast<int>(height));
    return json{{"width", _session->ScreenWidth()},
                {"height", _session->ScreenHeight()},
                {"tallScreen", _session->IsTallScreen()}};
}

}  // namespace gravetap::app
