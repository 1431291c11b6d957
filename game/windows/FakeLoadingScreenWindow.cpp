// The loading screen's way out: the bar runs to full, then after a pause the panel fades.
#include "game/windows/FakeLoadingScreenWindow.h"

#include <cmath>
#include <string_view>

#include "engine/logging/Log.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace gravetap::windows {
namespace {

// Passes a finite duration of 0 or more through as it is: 0.3 stays 0.3, while -0.5, NaN and
// infinity each log an error naming the field and come back as 0.
float CheckedDuration(std::string_view field, float seconds) {
    // The finite test matters because positive infinity would pass the sign test.
    if (std::isfinite(seconds) && seconds >= 0.0F) {
        return seconds;
    }
    engine::Log::Error("FakeLoadingScreenWindow: {} is {} seconds; it counts as 0", field, seconds);
    return 0.0F;
}

}  // namespace

FakeLoadingScreenWindow::FakeLoadingScreenWindow(const ui::WindowParts& parts, engine::Image& progressFill,
                                                 const Durations& durations)
    : WindowBase(parts),
      _delay(CheckedDuration("_delay", durations.delay)),
      _fadeDuration(CheckedDuration("_fadeDuration", durations.fadeDuration)),
      _progressDuration(CheckedDuration("_progressDuration", durations.progressDuration)),
      _progressFill(progressFill) {}

// The insert times count from the start of the sequence, so the fade's must include the bar's run.
// With a delay of 0.1, a fade of 0.3 and a progress of 1.0, the bar fills from 0 to 1.0 s, the
// panel fades from 1.1 to 1.4 s, and then EndHide runs.
void FakeLoadingScreenWindow::PlayHideAnimation() {
    engine::Sequence& sequence = CreateLastSequence();
    sequence.Insert(0.0F, engine::Tween::Fill(_progressFill, 1.0F, _progressDuration))
        .Insert(_delay + _progressDuration, engine::Tween::Fade(PanelCanvasGroup(), 0.0F, _fadeDuration))
        .OnComplete([this] { EndHide(); })
        .Play();
}

}  // namespace gravetap::windows
