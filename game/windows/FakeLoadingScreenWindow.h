// The game scene's copy of the loading screen: on screen from the first frame, hidden once the game
// has started by completing its progress bar and fading out.
#pragma once

#include "game/ui/WindowBase.h"

namespace gravetap::engine {
class Image;
}

namespace gravetap::windows {

class FakeLoadingScreenWindow final : public ui::WindowBase {
public:
    /// Authored durations, seconds.
    struct Durations {
        /// Between the bar filling up and the fade starting.
        float delay = 0.0F;
        float fadeDuration = 0.0F;
        /// The bar's run from where it stands to full.
        float progressDuration = 0.0F;
    };

    /// A negative or non-finite duration is reported and counts as 0.
    FakeLoadingScreenWindow(const ui::WindowParts& parts, engine::Image& progressFill,
                            const Durations& durations);

protected:
    /// Nothing: the screen stays as authored, visible, until it is hidden.
    void Reset() override {}
    void PlayHideAnimation() override;

private:
    float _delay;
    float _fadeDuration;
    float _progressDuration;
    engine::Image& _progressFill;
};

}  // namespace gravetap::windows
