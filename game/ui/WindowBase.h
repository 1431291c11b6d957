// Base of every window: one pre-built object per window class, hidden until shown. It gives all of
// them the same pop-in and pop-out, the show sound and the hooks a window fills in.
//
// A window is shown while its object is active. A hide keeps the object active until its animation
// ends; while it runs, a second Hide does nothing and a Show first ends that hide (object disabled,
// OnHideEnd), then shows afresh, so every show and hide runs its hooks as one whole cycle.
#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/SequenceHandle.h"
#include "game/ui/WindowRole.h"

namespace gravetap::engine {
class CanvasGroup;
class Sequence;
class Transform;
class TweenEngine;
}  // namespace gravetap::engine

namespace gravetap::ui {

class IWindowSound;
class WindowsManager;

/// The authored pieces of a window that the animations drive.
struct WindowParts {
    /// The panel, scaled by the animations.
    engine::Transform& panelTransform;
    /// Opacity of the panel.
    engine::CanvasGroup& panelCanvasGroup;
    /// Opacity of the full-screen blocker behind the panel, which also keeps touches from the game.
    engine::CanvasGroup& blockCanvasGroup;
    /// A copy of the HUD's currency row above the blocker that fades with the window; may be absent.
    engine::CanvasGroup* fakeHudCanvasGroup = nullptr;
    /// Shown and hidden at once, without animation.
    bool animationDisabled = false;
};

class WindowBase : public engine::Component {
public:
    /// Pop-in: blocker, panel and fake HUD fade in while the panel grows past its size, then settles.
    static constexpr float PopSeconds = 0.2F;
    static constexpr float SettleSeconds = 0.05F;
    static constexpr float OvershootScale = 1.1F;

    /// Enables the window and runs its show; nothing when it is shown already.
    void Show();
    /// Starts the window's hide and tells the manager; nothing when it is hidden or already hiding.
    void Hide();
    [[nodiscard]] bool IsAnimationEnabled() const noexcept { return !_animationDisabled; }
    /// Stops the running animation, if any, where it is (no completion) and forgets it.
    void KillLastSequence();

    [[nodiscard]] virtual WindowRole Role() const noexcept { return WindowRole::Ordinary; }
    /// The display settings changed while the window is open: a window that shows big numbers
    /// writes them again in the new notation.
    virtual void OnDisplayChanged() {}

    // Windows subscribe and unsubscribe in OnGOEnable and OnGODisable instead.
    void OnEnable() final;
    void OnDisable() final;
    void OnDestroy() final;

protected:
    explicit WindowBase(const WindowParts& parts) noexcept;

    // ---- hooks, all empty here but the two animations -----------------------------------------
    /// Whenever the window object becomes enabled.
    virtual void OnGOEnable() {}
    /// Whenever the window object becomes disabled.
    virtual void OnGODisable() {}
    /// Once, when the window manager registers the window.
    virtual void Init() {}
    /// Once after Init for animated windows: puts the window at once into its hidden look.
    virtual void Reset();
    /// The window has just been enabled and is about to appear: fill its content here.
    virtual void OnShowStart() {}
    /// The show animation has finished (at once without animation).
    virtual void OnShowEnd() {}
    /// The window starts to hide.
    virtual void OnHideStart() {}
    /// The window has been disabled.
    virtual void OnHideEnd() {}
    virtual void PlayShowAnimation();
    /// An override must end with EndHide, normally as its sequence's completion.
    virtual void PlayHideAnimation();

    // ---- for the animations of subclasses ------------------------------------------------------
    /// A new sequence that becomes the window's running animation; build it and play it.
    [[nodiscard]] engine::Sequence& CreateLastSequence();
    /// Disables the window object and runs OnHideEnd: the end of every hide.
    void EndHide();

    [[nodiscard]] engine::Transform& PanelTransform() const noexcept { return _panelTransform; }
    [[nodiscard]] engine::CanvasGroup& PanelCanvasGroup() const noexcept { return _panelCanvasGroup; }
    [[nodiscard]] engine::CanvasGroup& BlockCanvasGroup() const noexcept { return _blockCanvasGroup; }
    [[nodiscard]] engine::CanvasGroup* FakeHudCanvasGroup() const noexcept { return _fakeHudCanvasGroup; }
    [[nodiscard]] WindowsManager& Windows() const noexcept;

private:
    friend class WindowsManager;

    /// Field injection by the manager when it registers the window.
    void Bind(WindowsManager& windowsManager, engine::TweenEngine& tweenEngine,
              IWindowSound* soundController) noexcept;
    /// Ends a running hide at once, its animation completed.
    void SkipHideAnimation();

    engine::Transform& _panelTransform;
    engine::CanvasGroup& _panelCanvasGroup;
    engine::CanvasGroup& _blockCanvasGroup;
    engine::CanvasGroup* _fakeHudCanvasGroup;
    bool _animationDisabled;
    WindowsManager* _windowsManager = nullptr;
    engine::TweenEngine* _tweenEngine = nullptr;
    IWindowSound* _soundController = nullptr;
    engine::SequenceHandle _lastSequence;
    bool _isHiding = false;
};

}  // namespace gravetap::ui
