// `gravetap drive`: the game headless, driven by JSON lines on stdin, replies on stdout, logs on
// stderr. No window, no sound, a simulated clock; a software canvas only when a screenshot is asked.
#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <optional>

#include "app/session/GameSession.h"

namespace gravetap::app {

struct DriveOptions {
    SessionOptions session;
    std::filesystem::path fontsDir;
    /// Where the simulated clock starts, milliseconds since 1970; now when not given.
    std::optional<std::int64_t> startUnixMilliseconds;
    /// Seeds the game's randomness, for runs that must repeat exactly.
    std::optional<std::uint64_t> seed;
};

/// Returns the process exit code: 0 after "quit" or the end of the input, 1 when the game cannot start.
int RunDrive(const DriveOptions& options, std::istream& in, std::ostream& out, std::ostream& err);

}  // namespace gravetap::app
