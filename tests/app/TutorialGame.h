// A new player's headless game with the tutorial on, driven through the drive commands, that can be
// stopped and started again on its saves: quit (everything is written) or killed (the saves stay as
// they are on disk at that moment, which is what a killed process leaves, as every write is atomic).
#pragma once

#include <filesystem>
#include <list>
#include <optional>

#include "app/audio/SilentAudio.h"
#include "app/drive/DriveSession.h"
#include "app/session/GameSession.h"
#include "engine/random/Random.h"
#include "engine/time/ManualClock.h"
#include "engine/time/TimeSpan.h"
#include "tests/app/FakeScreenshotWriter.h"
#include "tests/app/HeadlessGame.h"
#include "tests/app/TutorialPlayer.h"
#include "tests/support/TempFolder.h"

namespace gravetap::tests {

class TutorialGame {
public:
    TutorialGame() { Open(saves.Path()); }

    app::DriveSession& Drive() { return *_drive; }
    TutorialPlayer& Player() { return *_player; }
    app::GameSession& Session() { return *_session; }

    /// Quits and starts again on the same saves `away` later.
    void QuitAndRestart(engine::TimeSpan away = engine::TimeSpan::FromMinutes(1)) {
        static_cast<void>(_drive->Handle(R"({"cmd":"quit"})"));
        Close();
        clock.Set(clock.UtcNow() + away);
        Open(_folder);
    }

    /// Stops without a quit and starts again a minute later on a copy of the saves as they are now;
    /// the stopped game's later writes go to files nobody plays on any more.
    void KillAndRestart() {
        const std::filesystem::path& copy = _copies.emplace_back().Path();
        std::filesystem::copy(
            _folder, copy,
            std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
        Close();
        clock.Set(clock.UtcNow() + engine::TimeSpan::FromMinutes(1));
        Open(copy);
    }

    TempFolder saves;
    engine::ManualClock clock{engine::DateTime::FromCalendar(2024, 5, 1, 12)};
    app::SilentAudio audio{clock};
    FakeScreenshotWriter screenshots;

private:
    void Open(const std::filesystem::path& folder) {
        _folder = folder;
        app::SessionOptions options = DefaultSessionOptions(folder);
        options.skipTutorial = false;
        _random.emplace(7);
        _session.emplace(options, clock, *_random, audio);
        _drive.emplace(*_session, clock, screenshots);
        _player.emplace(*_drive);
    }

    void Close() {
        _player.reset();
        _drive.reset();
        _session.reset();
    }

    std::filesystem::path _folder;
    std::list<TempFolder> _copies;
    std::optional<engine::Random> _random;
    std::optional<app::GameSession> _session;
    std::optional<app::DriveSession> _drive;
    std::optional<TutorialPlayer> _player;
};

}  // namespace gravetap::tests
