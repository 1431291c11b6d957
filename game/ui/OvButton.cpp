// Pops and squeezes share one running animation, so a press during a pop first completes the pop:
// a button is never left half-shown.
#include "game/ui/OvButton.h"

#include <glm/vec3.hpp>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenEngine.h"
#include "game/config/FXSettings.h"
#include "game/ui/IButtonSound.h"

namespace gravetap::ui {

using engine::Tween;

// Runs a button's visibility and press feedback through a single tween sequence, whose handle is
// the state that showing, hiding and pressing share. SetVisible picks one of three paths:
// interactivity only, an animated pop, or an immediate switch. Pointer events squeeze the click
// transform and release it again. Each new animation goes through CreateSequence, which drops the
// previous one, so callers that need the earlier end state complete it first with
// KillSequence(true).
OvButton::OvButton(const Services& services, const OvButtonSettings& settings)
    : _settings(settings), _tweens(services.tweens), _soundController(services.sound),
      _gameConfig(services.fxSettings) {}

OvButton::~OvButton() = default;

void OvButton::SetParts(engine::Transform* showHideTransform, engine::Transform* clickTransform,
                        Notify* notify) noexcept {
    _showHideTransform = showHideTransform;
    _clickTransform = clickTransform;
    _notify = notify;
}

engine::Transform& OvButton::ShowHideTransform() const {
    return _showHideTransform != nullptr ? *_showHideTransform : Owner().GetTransform();
}

engine::Transform& OvButton::ClickTransform() const {
    return _clickTransform != nullptr ? *_clickTransform : Owner().GetTransform();
}

// SetVisible calls the base setter directly where the change must get past this guard.
void OvButton::SetInteractable(bool interactable) noexcept {
    if (!_settings.fixedInteractable) {
        engine::Button::SetInteractable(interactable);
    }
}

void OvButton::KillSequence(bool complete) {
    _sequence.Kill(complete);
    _sequence = {};
}

// Drops a running sequence where it stands, without completing it. The caller has to call Play on
// the sequence it gets back.
engine::Sequence& OvButton::CreateSequence() {
    KillSequence(false);
    engine::Sequence& sequence = _tweens.CreateSequence();
    _sequence = sequence.Handle();
    return sequence;
}

void OvButton::NotifyCheck() {
    if (_settings.notifyEnabled) {
        OnNotifyCheck();
    }
}

// ---- showing and hiding -------------------------------------------------------------------------

void OvButton::SetVisible(bool visible) {
    engine::SceneObject& object = Owner();
    // The object stays active here, so neither the show and hide hooks nor the badge check run.
    if (_settings.fixedVisible) {
        engine::Button::SetInteractable(visible);
        return;
    }
    if (_settings.showHideAnimated) {
        // A hide deactivates the object only in its completion callback. Showing again halfway
        // through a hide must finish that hide first; otherwise ActiveSelf would still be true
        // below and the pop would be skipped.
        KillSequence(true);
        if (visible) {
            NotifyCheck();
            // A button already shown does not pop again, but its badge has been brought up to
            // date.
            if (!object.ActiveSelf()) {
                OnShowAnimation();
            }
        } else if (object.ActiveSelf()) {
            OnHideAnimation();
        }
        return;
    }
    if (visible) {
        OnShowStart();
        // The badge is settled before the object becomes active, so it does not appear in a stale
        // state.
        NotifyCheck();
        object.SetActive(true);
        OnShowEnd();
    } else {
        engine::Button::SetInteractable(false);
        OnHideStart();
        object.SetActive(false);
        OnHideEnd();
    }
}

// Scales from the current size to 1.1 in 0.2 s, then to 1.0 in 0.05 s, 0.25 s in all. The start is
// 0 after an animated hide or Reset(false).
void OvButton::OnShowAnimation() {
    Owner().SetActive(true);
    engine::Transform& part = ShowHideTransform();
    CreateSequence()
        .OnStart([this] { OnShowStart(); })
        .Append(Tween::Scale(part, PopScale, PopInSeconds))
        .Append(Tween::Scale(part, 1.0F, SettleSeconds))
        .OnComplete([this] { OnShowEnd(); })
        .Play();
}

// Mirrors the show: 1.1 in 0.05 s, then 0 in 0.2 s. The object stays active until the end so the
// shrinking can be seen, while touches are refused from the start unless interactivity is fixed.
void OvButton::OnHideAnimation() {
    SetInteractable(false);
    engine::Transform& part = ShowHideTransform();
    CreateSequence()
        .OnStart([this] { OnHideStart(); })
        .Append(Tween::Scale(part, PopScale, SettleSeconds))
        .Append(Tween::Scale(part, 0.0F, PopInSeconds))
        .OnComplete([this] {
            Owner().SetActive(false);
            OnHideEnd();
        })
        .Play();
}

// Runs none of the show and hide hooks and leaves the badge unchecked. The scale is set only for
// animated buttons, to the value their pop would have ended on.
void OvButton::Reset(bool toShow) {
    KillSequence(false);
    Owner().SetActive(toShow);
    if (_settings.showHideAnimated) {
        ShowHideTransform().SetLocalScale(glm::vec3(toShow ? 1.0F : 0.0F));
    }
}

// ---- press feedback -----------------------------------------------------------------------------

void OvButton::OnPointerDown(const engine::PointerEventData& event) {
    engine::Button::OnPointerDown(event);
    if (!_settings.clickAnimationEnabled || !IsInteractable()) {
        return;
    }
    if (_settings.soundEnabled) {
        PlayClickSound();
    }
    // Completing a running pop lets the squeeze start from a finished scale.
    KillSequence(true);
    OnOnPointerDown();
}

void OvButton::OnPointerUp(const engine::PointerEventData& event) {
    engine::Button::OnPointerUp(event);
    if (!_settings.clickAnimationEnabled || !IsInteractable()) {
        return;
    }
    KillSequence(true);
    OnOnPointerUp();
}

void OvButton::OnOnPointerDown() {
    engine::Transform& part = ClickTransform();
    // Only x is compared, as the squeeze is uniform; a button already at the pressed scale starts
    // no new sequence.
    if (part.LocalScale().x != _gameConfig.buttonClickScale) {
        CreateSequence().Append(Tween::Scale(part, _gameConfig.buttonClickScale, SqueezeSeconds)).Play();
    }
}

void OvButton::OnOnPointerUp() {
    engine::Transform& part = ClickTransform();
    if (part.LocalScale() != glm::vec3(1.0F)) {
        CreateSequence().Append(Tween::Scale(part, 1.0F, SqueezeSeconds)).Play();
    }
}

void OvButton::PlayClickSound() {
    if (_soundController != nullptr) {
        _soundController->PlayButtonClickSound();
    }
}

// ---- engine hooks -------------------------------------------------------------------------------

void OvButton::OnEnable() {
    OnGOEnable();
}

void OvButton::OnDisable() {
    engine::Button::OnDisable();
    OnGODisable();
}

// The tweens point at the button's own transforms, which go with it.
void OvButton::OnDestroy() {
    // Not completed, because the completion callback of a hide would deactivate the owner during
    // its destruction.
    KillSequence(false);
}

}  // namespace gravetap::ui
