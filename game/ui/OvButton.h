// The game's button: it pops in and out with an animation, squeezes while pressed, clicks, can keep
// a fixed visibility or interactivity, and may carry a notification badge whose condition a
// subclass defines. The button's object is what shows and hides.
#pragma once

#include "engine/tween/SequenceHandle.h"
#include "engine/ui/Button.h"

namespace gravetap::engine {
class Sequence;
class Transform;
class TweenEngine;
}  // namespace gravetap::engine

namespace gravetap::config {
struct FXSettings;
}

namespace gravetap::ui {

class IButtonSound;
class Notify;

/// How a button behaves; authored per button.
struct OvButtonSettings {
    bool fixedVisible = false;       ///< never hides: a hide only makes it not interactable
    bool fixedInteractable = false;  ///< code never changes its interactivity
    bool showHideAnimated = true;    ///< pops in and out rather than appearing at once
    bool clickAnimationEnabled = true;  ///< squeezes while pressed, and clicks when sound is on
    bool notifyEnabled = false;      ///< has a badge
    bool soundEnabled = true;
};

class OvButton : public engine::Button {
public:
    static constexpr float PopScale = 1.1F;
    static constexpr float PopInSeconds = 0.2F;
    static constexpr float SettleSeconds = 0.05F;
    static constexpr float SqueezeSeconds = 0.1F;

    struct Services {
        engine::TweenEngine& tweens;
        const config::FXSettings& fxSettings;
        IButtonSound* sound = nullptr;  ///< null: silent
    };
    /// The parts default to the button's own transform; `notify` may be null (no badge shown).
    OvButton(const Services& services, const OvButtonSettings& settings);
    ~OvButton() override;

    void SetParts(engine::Transform* showHideTransform, engine::Transform* clickTransform, Notify* notify) noexcept;

    void SetVisible(bool visible);
    /// Stops the animation without completing it and puts the button at once into its shown or
    /// hidden state.
    virtual void Reset(bool toShow);
    void KillSequence(bool complete);
    /// Re-evaluates the badge when the button has one.
    void NotifyCheck();
    /// Ignored on a button whose interactivity is fixed.
    void SetInteractable(bool interactable) noexcept;
    [[nodiscard]] bool IsFixedInteractable() const noexcept { return _settings.fixedInteractable; }
    [[nodiscard]] const OvButtonSettings& Settings() const noexcept { return _settings; }
    [[nodiscard]] Notify* GetNotify() const noexcept { return _notify; }

protected:
    virtual void OnGOEnable() {}
    virtual void OnGODisable() {}
    virtual void OnShowAnimation();
    virtual void OnHideAnimation();
    virtual void OnShowStart() {}
    virtual void OnShowEnd() {}
    virtual void OnHideStart() {}
    virtual void OnHideEnd() {}
    /// Shows or hides the badge.
    virtual void OnNotifyCheck() {}
    virtual void OnOnPointerDown();
    virtual void OnOnPointerUp();
    virtual void PlayClickSound();

    void OnPointerDown(const engine::PointerEventData& event) override;
    void OnPointerUp(const engine::PointerEventData& event) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    [[nodiscard]] engine::Sequence& CreateSequence();
    [[nodiscard]] engine::Transform& ShowHideTransform() const;
    [[nodiscard]] engine::Transform& ClickTransform() const;

    OvButtonSettings _settings;
    engine::Transform* _showHideTransform = nullptr;
    engine::Transform* _clickTransform = nullptr;
    Notify* _notify = nullptr;
    engine::SequenceHandle _sequence;
    engine::TweenEngine& _tweens;
    IButtonSound* _soundController;
    const config::FXSettings& _gameConfig;
};

}  // namespace gravetap::ui
