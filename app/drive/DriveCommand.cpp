// Start-up failures go to stderr with exit code 1 before any reply is written, so a driver can tell
// "the game did not start" from "a command failed".
#include "app/drive/DriveCommand.h"

#include <exception>
#include <memory>
#include <ostream>

#include "app/audio/SilentAudio.h"
#include "app/drive/DriveSession.h"
#include "app/session/StartErrors.h"
#include "engine/platform/MemoryClipboard.h"
#include "engine/random/Random.h"
#include "engine/time/ManualClock.h"
#include "engine/time/RealClock.h"

namespace gravetap::app {

int RunDrive(const DriveOptions& options, const ScreenshotWriterMaker& makeScreenshots, std::istream& in,
             std::ostream& out, std::ostream& err) {
    return ReportingStartErrors(err, [&] {
        const std::unique_ptr<IScreenshotWriter> screenshots = makeScreenshots();
        engine::ManualClock clock(options.startUnixMilliseconds
                                      ? engine::DateTime::FromUnixMilliseconds(*options.startUnixMilliseconds)
                                      : engine::RealClock().UtcNow());
        engine::Random random = options.seed ? engine::Random(*options.seed) : engine::Random();
        // Voices last their clips' length on the simulated clock, so the state shows what plays.
        SilentAudio audio(clock);
        engine::MemoryClipboard clipboard;
        SessionOptions sessionOptions = options.session;
        sessionOptions.clipboard = &clipboard;
        auto session = std::make_unique<GameSession>(sessionOptions, clock, random, audio);
        // The same clock goes on: the game built again sees the time it was away.
        DriveSession drive(*session, clock, *screenshots, &clipboard, [&]() -> GameSession& {
            return GameSession::StartAgain(session, sessionOptions, clock, random, audio);
        });
        drive.Run(in, out);
        if (!drive.RestartFailure().empty()) {
            err << "cannot start again: " << drive.RestartFailure() << "\n";
            return 1;
        }
        return 0;
    });
}

}  // namespace gravetap::app
