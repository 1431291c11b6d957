// The screen the game opens on: a title and a progress bar on a dark panel, over everything. The bar
// fills over about a second, then the panel fades out and the battlefield shows.
#pragma once

#include "engine/tween/SequenceHandle.h"

namespace gravetap::engine {
class CanvasGroup;
class CanvasStack;
class Image;
class Scene;
class SceneObject;
class TweenEngine;
}  // namespace gravetap::engine

namespace gravetap::app {

class LoadingScreen {
public:
    static constexpr float FillSeconds = 1.0F;
    static constexpr float FadeSeconds = 0.3F;
    /// Above every other canvas.
    static constexpr int SortingOrder = 1000;

    /// Builds the widgets (on screen, the bar empty) and starts the bar. The tween engine must
    /// outlive this; the scene owns the widgets.
    LoadingScreen(engine::Scene& scene, engine::CanvasStack& canvases, engine::TweenEngine& tweens);
    LoadingScreen(const LoadingScreen&) = delete;
    LoadingScreen& operator=(const LoadingScreen&) = delete;
    ~LoadingScreen();

    /// Until the fade has ended and the canvas is switched off.
    [[nodiscard]] bool IsShowing() const noexcept;
    [[nodiscard]] const engine::Image& ProgressFill() const noexcept { return *_fill; }
    [[nodiscard]] const engine::Image& ProgressBar() const noexcept { return *_bar; }

private:
    engine::SceneObject* _canvasObject = nullptr;
    engine::CanvasGroup* _panelGroup = nullptr;
    engine::Image* _bar = nullptr;
    engine::Image* _fill = nullptr;
    engine::SequenceHandle _sequence;
};

}  // namespace gravetap::app
