// The game in a resizable portrait window: real time, the device's sound (or silence), mouse and
// touch, closing as the quit event and focus as the pause event.
#pragma once

namespace gravetap::app {

struct PlayOptions;

/// Runs until the window is closed (or for options.frames frames). Throws when the game or the
/// window cannot start.
void RunGameWindow(const PlayOptions& options);

}  // namespace gravetap::app
