// `gravetap play`: the game in a resizable portrait window, or, with --screenshot, the same frames
// drawn offscreen with the software renderer and the last one written as PNG.
#pragma once

#include <filesystem>
#include <iosfwd>

#include "app/session/GameSession.h"

namespace gravetap::app {

struct PlayOptions {
    SessionOptions session;
    std::filesystem::path fontsDir;
    /// Frames to run, the loading screen's first, each 1/60 s long when offscreen; 0 runs until the
    /// window is closed.
    int frames = 0;
    /// Where the offscreen run writes its last frame; empty for a window.
    std::filesystem::path screenshot;
};

/// Returns the process exit code: 0, or 1 when the game cannot start or the picture not be written.
int RunPlay(const PlayOptions& options, std::ostream& out, std::ostream& err);

}  // namespace gravetap::app
