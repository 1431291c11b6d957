// A defender's body on the battlefield: shown while hired with the model of its weapon, plays the
// animator state of each queued animation and hands the shot moment of the shot animation to its
// controller.
#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/signals/Connection.h"
#include "game/shared/Character.h"
#include "game/zombies/CharacterAnimation.h"
#include "game/zombies/ICharacterAnimationView.h"

namespace gravetap::engine {
class Animator;
class SceneObject;
struct AnimationEvent;
struct AnimatorState;
}  // namespace gravetap::engine

namespace gravetap::save {
class DisplaySettings;
}

namespace gravetap::combat {

class CharController;
class CharModel;
class CharacterMuzzle;

class CharView : public engine::Component, public zombies::ICharacterAnimationView {
public:
    static constexpr const char* ShotAnimationEvent = "OnShotAnimation";
    static constexpr const char* ShotEndedEvent = "OnShotEnded";
    /// At the end of the tank forces' leaving states (TankistHide, TankHatchReturn).
    static constexpr const char* TimerEndedEvent = "OnTimerEnded";

    /// The authored pieces; everything must outlive the view.
    struct Parts {
        engine::SceneObject* shadow = nullptr;      ///< may be null
        std::vector<engine::SceneObject*> weapons;  ///< one per weapon index; entries may be null
        std::vector<CharacterMuzzle*> muzzles;      ///< muzzle inside weapons[i]; entries may be null
        engine::Animator* animator = nullptr;       ///< null: playing only logs
        const save::DisplaySettings* display = nullptr;  ///< null: the muzzles always flash
    };

    CharView(shared::Character character, Parts parts);
    ~CharView() override;

    /// Who hears the shot moment and whose queue hears the ends of states.
    void SetController(CharController& controller) noexcept { _controller = &controller; }

    /// Hides the body and its shadow and listens to the animator, then OnAwake().
    void Awake() override;
    /// Stops listening before the scene frees its objects, the animator's among them.
    void OnDestroy() override;
    void PlayAnimation(zombies::CharacterAnimation animation) override;
    /// The controller's FinishAttack(), then the muzzles flash.
    void OnShotAnimation();
    void OnShotEnded();

    /// OnBuyCharacter(model) when hired, then OnDeserializeProcess().
    void OnDeserialize(const CharModel& model);
    /// The second hand's weapon model `index`; a one-handed defender has none.
    virtual void SetActiveAddWeapon(int index, bool active);
    virtual void OnDeserializeProcess() {}
    /// Hides the body and its shadow.
    virtual void ResetOnNight();
    /// Shows the weapon model of the model's weapon index alone, takes its muzzles, shows the body.
    virtual void OnBuyCharacter(const CharModel& model);
    /// The leaving animation of a tank boost that ran out has played; nothing for the animals.
    virtual void OnTimerEnded() {}

    [[nodiscard]] CharacterMuzzle* MainMuzzle() const noexcept { return _mainMuzzle; }
    [[nodiscard]] CharacterMuzzle* AddMuzzle() const noexcept { return _addMuzzle; }
    [[nodiscard]] shared::Character GetCharacter() const noexcept { return _character; }

protected:
    virtual void OnAwake() {}
    /// The muzzle found inside the second hand's shown weapon, or null.
    void SetAddMuzzle(CharacterMuzzle* muzzle) noexcept { _addMuzzle = muzzle; }
    /// The body and its shadow.
    void SetShown(bool shown);

private:
    void OnAnimatorEvent(const engine::AnimatorState& state, const engine::AnimationEvent& event);
    void OnAnimatorStateEnded(const engine::AnimatorState& state);

    shared::Character _character;
    CharController* _controller = nullptr;
    engine::SceneObject* _shadow;
    std::vector<engine::SceneObject*> _weapons;
    std::vector<CharacterMuzzle*> _muzzles;
    engine::Animator* _animator;
    const save::DisplaySettings* _display;
    CharacterMuzzle* _mainMuzzle = nullptr;
    CharacterMuzzle* _addMuzzle = nullptr;
    engine::Connection _eventConnection;
    engine::Connection _stateEndedConnection;
};

}  // namespace gravetap::combat
