// `gravetap drive`: the game headless, driven by JSON lines on stdin, replies on stdout, logs on
// stderr. No window, no sound, a simulated clock; pictures come from the writer the program gives.
#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>

#include "app/drive/IScreenshotWriter.h"
#include "app/session/GameSession.h"

namespace gravetap::app {

struct DriveOptions {
    SessionOptions session;
    /// Where the simulated clock starts, milliseconds since 1970; now when not given.
    std::optional<std::int64_t> startUnixMilliseconds;
    /// Seeds the game's randomness, for runs that must repeat exactly.
    std::optional<std::uint64_t> seed;
};

/// Makes the screenshot writer at the start; what it throws is a start-up failure.
using ScreenshotWriterMaker = std::function<std::unique_ptr<IScreenshotWriter>()>;

/// Returns the process exit code: 0 after "quit" or the end of the input, 1 when the game cannot start
/// (or cannot start again after its saves were replaced).
int RunDrive(const DriveOptions& options, const ScreenshotWriterMaker& makeScreenshots, std::istream& in,
             std::ostream& out, std::ostream& err);

}  // namespace gravetap::app
