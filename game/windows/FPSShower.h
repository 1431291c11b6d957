// The frame-rate label: the average frames per second over each half second, coloured so that a
// struggling device shows at a glance (red below 10, yellow below 30).
#pragma once

#include <string>

#include "engine/ui/TextLabel.h"

namespace gravetap::windows {

class FPSShower {
public:
    /// `interval`: seconds over which each shown average is taken.
    explicit FPSShower(engine::TextLabel& fpsText, float interval = 0.5F) noexcept
        : _fpsText(fpsText), updateInterval(interval) {}

    /// At the first start step.
    void Start() noexcept { timeleft = updateInterval; }
    /// Every frame, from the game controller, with the frame's length and the time scale.
    void OnUpdate(float frameSeconds, float timeScale);

private:
    engine::TextLabel& _fpsText;
    std::string _text;  // reused, so the label's update allocates nothing once it has grown
    float updateInterval;
    float accum = 0.0F;
    int frames = 0;
    float timeleft = 0.0F;
};

}  // namespace gravetap::windows
