/*
 * Sums a rate for each frame until the interval runs out, then shows the mean and starts over;
 * Start fills the first countdown.
 */
#include "game/windows/FPSShower.h"

#include <fmt/format.h>

#include <iterator>

namespace gravetap::windows {

void FPSShower::OnUpdate(float frameSeconds, float timeScale) {
    if (!(frameSeconds > 0.0F)) {
        return;  // a zero-length frame would add infinity to the average
    }
    timeleft -= frameSeconds;
    // At scale 1 a frame of 0.02 s adds 50, so the result is a mean of rates, not frames divided
    // by time.
    accum += timeScale / frameSeconds;
    ++frames;
    if (timeleft > 0.0F) {
        return;
    }
    const float average = accum / static_cast<float>(frames);
    _text.clear();
    fmt::format_to(std::back_inserter(_text), "{:.2f} FPS", average);
    _fpsText.SetText(_text);
    const glm::vec4 red{1.0F, 0.0F, 0.0F, 1.0F};
    const glm::vec4 yellow{1.0F, 0.92F, 0.016F, 1.0F};
    const glm::vec4 green{0.0F, 1.0F, 0.0F, 1.0F};
    _fpsText.SetColour(average < 10.0F ? red : average < 30.0F ? yellow : green);
    accum = 0.0F;
    frames = 0;
    timeleft = updateInterval;
}

}  // namespace gravetap::windows
