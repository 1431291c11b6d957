// The show and hide of every window: hooks in their order, the pop animations, and the bookkeeping
// that keeps a hide from being reported twice or left half done.
#include "game/ui/WindowBase.h"

#include <cassert>
#include <glm/vec3.hpp>

#include "engine/scene/SceneObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenEngine.h"
#include "engine/ui/CanvasGroup.h"
#include "game/ui/IWindowSound.h"
#include "game/ui/WindowsManager.h"

namespace gravetap::ui {

using engine::Tween;

// Runs a window through enable, pop-in, pop-out and disable, calling the subclass hooks between
// the steps. Show and Hide share two pieces of state: whether the owner object is active, and
// _isHiding, which is set from Hide until EndHide. With animation, OnShowEnd and EndHide are
// reached from a sequence's completion; without it they are called directly. Bind must come before
// the window is shown or hidden.
WindowBase::WindowBase(const WindowParts& parts) noexcept
    : _panelTransform(parts.panelTransform),
      _panelCanvasGroup(parts.panelCanvasGroup),
      _blockCanvasGroup(parts.blockCanvasGroup),
      _fakeHudCanvasGroup(parts.fakeHudCanvasGroup),
      _animationDisabled(parts.animationDisabled) {}

void WindowBase::Bind(WindowsManager& windowsManager, engine::TweenEngine& tweenEngine,
                      IWindowSound* soundController) noexcept {
    _windowsManager = &windowsManager;
    _tweenEngine = &tweenEngine;
    // May be null; Show then opens the window silently.
    _soundController = soundController;
}

WindowsManager& WindowBase::Windows() const noexcept {
    assert(_windowsManager != nullptr && "a window used before the window manager registered it");
    return *_windowsManager;
}

// ---- show and hide ------------------------------------------------------------------------------

void WindowBase::Show() {
    // A hiding window is still active, so without ending the hide first the check below would
    // return and the window would vanish when its animation finished.
    SkipHideAnimation();
    if (Owner().ActiveSelf()) {
        return;
    }
    KillLastSequence();
    if (_soundController != nullptr) {
        _soundController->PlayWindowShowSound();
    }
    Owner().SetActive(true);
    OnShowStart();
    if (IsAnimationEnabled()) {
        PlayShowAnimation();
    } else {
        OnShowEnd();
    }
}

void WindowBase::Hide() {
    if (!Owner().ActiveSelf() || _isHiding) {
        return;
    }
    // Cuts a pop-in that is still running, so OnShowEnd does not follow for that show.
    KillLastSequence();
    // Set before the hooks run, so that a close button pressed again from them is ignored too.
    _isHiding = true;
    OnHideStart();
    // The manager hears of the hide while the object is still active; with the pop-out below,
    // EndHide disables it 0.25 seconds later.
    Windows().OnHideWindow(*this);
    if (IsAnimationEnabled()) {
        PlayHideAnimation();
    } else {
        EndHide();
    }
}

void WindowBase::EndHide() {
    // SkipHideAnimation calls this even when Kill(true) has already run it through the completion;
    // the check keeps OnHideEnd to once per hide.
    if (!_isHiding) {
        return;
    }
    // Cleared first, so a Show called from OnHideEnd finds no hide in progress and starts afresh.
    _isHiding = false;
    Owner().SetActive(false);
    OnHideEnd();
}

void WindowBase::SkipHideAnimation() {
    if (!_isHiding) {
        return;
    }
    // An animation built on the last sequence ends the hide from its completion; any other is cut.
    _lastSequence.Kill(true);
    EndHide();
}

void WindowBase::KillLastSequence() {
    _lastSequence.Kill(false);
    _lastSequence = {};
}

// ---- engine hooks -------------------------------------------------------------------------------

void WindowBase::OnEnable() {
    OnGOEnable();
}

void WindowBase::OnDisable() {
    OnGODisable();
}

// The tweens point at the window's own widgets, which go with it.
void WindowBase::OnDestroy() {
    // Stops without completion, since the completion lambdas capture this and must not run on a
    // destroyed window.
    KillLastSequence();
}

// ---- animations ---------------------------------------------------------------------------------

engine::Sequence& WindowBase::CreateLastSequence() {
    assert(_tweenEngine != nullptr && "a window animated before the window manager registered it");
    KillLastSequence();
    engine::Sequence& sequence = _tweenEngine->CreateSequence();
    _lastSequence = sequence.Handle();
    return sequence;
}

void WindowBase::Reset() {
    // The tweens are given only end values, so the first pop-in grows from these zeros; a
    // completed pop-out leaves the same ones for the next show.
    _blockCanvasGroup.SetAlpha(0.0F);
    _panelCanvasGroup.SetAlpha(0.0F);
    _panelTransform.SetLocalScale(glm::vec3(0.0F));
    if (_fakeHudCanvasGroup != nullptr) {
        _fakeHudCanvasGroup->SetAlpha(0.0F);
    }
}

void WindowBase::PlayShowAnimation() {
    engine::Sequence& sequence = CreateLastSequence();
    sequence.Insert(0.0F, Tween::Fade(_blockCanvasGroup, 1.0F, PopSeconds))
        .Join(Tween::Fade(_panelCanvasGroup, 1.0F, PopSeconds))
        .Join(Tween::Scale(_panelTransform, OvershootScale, PopSeconds));
    if (_fakeHudCanvasGroup != nullptr) {
        sequence.Join(Tween::Fade(*_fakeHudCanvasGroup, 1.0F, PopSeconds));
    }
    // Follows the 0.2-second growth to 1.1, so OnShowEnd comes 0.25 seconds after the start.
    sequence.Append(Tween::Scale(_panelTransform, 1.0F, SettleSeconds))
        .OnComplete([this] { OnShowEnd(); })
        .Play();
}

void WindowBase::PlayHideAnimation() {
    engine::Sequence& sequence = CreateLastSequence();
    // The pop-in reversed: the panel swells to 1.1 over 0.05 seconds, then shrinks to 0 from 0.05
    // to 0.25 while everything fades.
    sequence.Append(Tween::Scale(_panelTransform, OvershootScale, SettleSeconds))
        .Insert(SettleSeconds, Tween::Scale(_panelTransform, 0.0F, PopSeconds))
        .Join(Tween::Fade(_panelCanvasGroup, 0.0F, PopSeconds))
        .Join(Tween::Fade(_blockCanvasGroup, 0.0F, PopSeconds));
    if (_fakeHudCanvasGroup != nullptr) {
        sequence.Join(Tween::Fade(*_fakeHudCanvasGroup, 0.0F, PopSeconds));
    }
    sequence.OnComplete([this] { EndHide(); }).Play();
}

}  // namespace gravetap::ui
