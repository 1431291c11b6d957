// The look of the game's loading screen: a title and a progress bar on a dark panel over a blocker
// that keeps touches from the game, built as a window for the window manager to find.
#pragma once

#include "game/windows/FakeLoadingScreenWindow.h"

namespace gravetap::engine {
class CanvasGroup;
class Image;
class Scene;
class SceneObject;
class Transform;
}  // namespace gravetap::engine

namespace gravetap::windows {

class FakeLoadingScreenView {
public:
    /// The bar starts empty and runs to full over a second once the game hides the screen; a short
    /// pause, then the panel fades.
    static constexpr FakeLoadingScreenWindow::Durations AuthoredDurations{
        .delay = 0.1F, .fadeDuration = 0.3F, .progressDuration = 1.0F};

    /// The look's widgets, owned by their scene.
    struct Widgets {
        engine::SceneObject& root;
        engine::Transform& panel;
        engine::CanvasGroup& panelGroup;
        engine::CanvasGroup& blockGroup;
        engine::Image& bar;
        engine::Image& fill;
    };

    /// The look alone, for the loading scene, which shows the same screen before the game exists:
    /// an object named `rootName` as the last child of `parent`, on screen, the bar empty.
    static Widgets BuildWidgets(engine::Scene& scene, engine::Transform& parent, const char* rootName);

    /// Builds the window's widgets as the last child of `windowsParent`, on screen, the bar empty.
    /// The scene owns them.
    FakeLoadingScreenView(engine::Scene& scene, engine::Transform& windowsParent);

    [[nodiscard]] FakeLoadingScreenWindow& Window() const noexcept { return *_window; }
    /// Until the hide has ended and the window object is switched off.
    [[nodiscard]] bool IsShowing() const noexcept;
    [[nodiscard]] const engine::Image& ProgressBar() const noexcept { return *_bar; }
    [[nodiscard]] const engine::Image& ProgressFill() const noexcept { return *_fill; }
    /// The bar carries on from where the loading scene's copy of it stood. The widgets belong to the
    /// scene, so whoever shows the view may set them.
    void ContinueProgressFrom(float fillAmount) const;

private:
    FakeLoadingScreenWindow* _window = nullptr;
    engine::Image* _bar = nullptr;
    engine::Image* _fill = nullptr;
};

}  // namespace gravetap::windows
