// The look of the game's loading screen: a title and a progress bar on a dark panel over a blocker
// that keeps touches from the game, built as a window for the window manager to find.
#pragma once

#include "game/core/FakeLoadingScreenWindow.h"

namespace gravetap::engine {
class Image;
class Scene;
class Transform;
}  // namespace gravetap::engine

namespace gravetap::core {

class FakeLoadingScreenView {
public:
    /// The bar starts empty and runs to full over a second once the game hides the screen; a short
    /// pause, then the panel fades.
    static constexpr FakeLoadingScreenWindow::Durations AuthoredDurations{
        .delay = 0.1F, .fadeDuration = 0.3F, .progressDuration = 1.0F};

    /// Builds the window's widgets as the last child of `windowsParent`, on screen, the bar empty.
    /// The scene owns them.
    FakeLoadingScreenView(engine::Scene& scene, engine::Transform& windowsParent);

    [[nodiscard]] FakeLoadingScreenWindow& Window() const noexcept { return *_window; }
    /// Until the hide has ended and the window object is switched off.
    [[nodiscard]] bool IsShowing() const noexcept;
    [[nodiscard]] const engine::Image& ProgressBar() const noexcept { return *_bar; }
    [[nodiscard]] const engine::Image& ProgressFill() const noexcept { return *_fill; }

private:
    FakeLoadingScreenWindow* _window = nullptr;
    engine::Image* _bar = nullptr;
    engine::Image* _fill = nullptr;
};

}  // namespace gravetap::core
