// Picks the sound output for a run with a window: the device SDL would choose, else SDL's dummy
// driver, else silence, so that a machine without a sound card still plays the game.
#pragma once

#include <memory>

#include "app/audio/IAudio.h"

namespace gravetap::app {

[[nodiscard]] std::unique_ptr<IAudio> OpenAudioOutput();

}  // namespace gravetap::app
