/*
 * Connects a defender's scene objects with its animator and controller. Awake hides the body and
 * subscribes to the animator; a hire or a restored save then picks the weapon model and its muzzle
 * and shows the body. Animations go out by state name, and the animator answers in two ways: named
 * events trigger the shot, its end or the timer, and ended states are passed to the controller's
 * animation queue.
 */
#include "game/combat/CharView.h"

#include <cstddef>
#include <utility>

#include "engine/animation/Animator.h"
#include "engine/enums/EnumNames.h"
#include "engine/logging/Log.h"
#include "engine/scene/SceneObject.h"
#include "game/combat/CharController.h"
#include "game/combat/CharModel.h"
#include "game/combat/CharacterMuzzle.h"
#include "game/save/DisplaySettings.h"

namespace gravetap::combat {
namespace {

/// Without building a string: a defender enters a state at every shot.
std::string_view StateName(zombies::CharacterAnimation animation) noexcept {
    // Returns a view of the name in the enum table, or an empty one for a value the table lacks.
    for (const auto& entry : engine::EnumTraits<zombies::CharacterAnimation>::Entries) {
        if (entry.value == animation) {
            return entry.name;
        }
    }
    return {};
}

template <typename T>
T* At(const std::vector<T*>& list, int index) noexcept {
    // The sign is tested before the cast to an unsigned type. For a list of 3, indices -1 and 3
    // both give null.
    return index >= 0 && static_cast<std::size_t>(index) < list.size() ? list[static_cast<std::size_t>(index)]
                                                                        : nullptr;
}

}  // namespace

CharView::CharView(shared::Character character, Parts parts)
    : _character(character),
      _shadow(parts.shadow),
      _weapons(std::move(parts.weapons)),
      _muzzles(std::move(parts.muzzles)),
      _animator(parts.animator),
      _display(parts.display) {}

CharView::~CharView() = default;

void CharView::Awake() {
    SetShown(false);
    if (_animator != nullptr) {
        _eventConnection = _animator->EventRaised().Connect<&CharView::OnAnimatorEvent>(*this);
        _stateEndedConnection = _animator->StateEnded().Connect<&CharView::OnAnimatorStateEnded>(*this);
    }
    // Runs last, so a derived view finds the body hidden and the animator already connected.
    OnAwake();
}

void CharView::OnDestroy() {
    _eventConnection.Disconnect();
    _stateEndedConnection.Disconnect();
}

void CharView::PlayAnimation(zombies::CharacterAnimation animation) {
    if (_animator == nullptr) {
        engine::Log::Error("{0} ANIMATOR == NULL", engine::EnumName(_character));
        return;
    }
    static_cast<void>(_animator->Play(StateName(animation)));
}

void CharView::OnShotAnimation() {
    if (_controller != nullptr) {
        // Comes before the flashing check, so reduced flashing drops only the muzzle effect and
        // never the attack itself.
        _controller->FinishAttack();
    }
    // A fast weapon's muzzle flashes several times a second: the first thing reduced flashing drops.
    if (_display != nullptr && _display->IsFlashingReduced()) {
        return;
    }
    for (CharacterMuzzle* muzzle : {_mainMuzzle, _addMuzzle}) {
        if (muzzle != nullptr) {
            muzzle->Play();
        }
    }
}

void CharView::OnShotEnded() {
    // Stops both muzzles whatever the flashing setting, so one that started before the setting
    // changed is stopped too.
    for (CharacterMuzzle* muzzle : {_mainMuzzle, _addMuzzle}) {
        if (muzzle != nullptr) {
            muzzle->Stop();
        }
    }
}

void CharView::OnDeserialize(const CharModel& model) {
    // A fighter that is not hired stays as Awake left it, hidden; the hook below runs in both
    // cases.
    if (model.IsPurchased()) {
        OnBuyCharacter(model);
    }
    OnDeserializeProcess();
}

void CharView::SetActiveAddWeapon(int index, bool active) {
    static_cast<void>(index);
    static_cast<void>(active);
}

void CharView::ResetOnNight() { SetShown(false); }

void CharView::OnBuyCharacter(const CharModel& model) {
    const int shown = model.WeaponIndex();
    // Cleared before the loop because an override of SetActiveAddWeapon may set it through
    // SetAddMuzzle; clearing it afterwards would lose that muzzle.
    _addMuzzle = nullptr;
    for (std::size_t i = 0; i < _weapons.size(); ++i) {
        const int index = static_cast<int>(i);
        if (_weapons[i] != nullptr) {
            _weapons[i]->SetActive(index == shown);
        }
        // Called for every index, even where the main model is null, so the second hand's old
        // weapon is switched off as well.
        SetActiveAddWeapon(index, index == shown);
    }
    _mainMuzzle = At(_muzzles, shown);
    SetShown(true);
}

void CharView::SetShown(bool shown) {
    Owner().SetActive(shown);
    if (_shadow != nullptr) {
        _shadow->SetActive(shown);
    }
}

void CharView::OnAnimatorEvent(const engine::AnimatorState& state, const engine::AnimationEvent& event) {
    static_cast<void>(state);
    if (event.name == ShotAnimationEvent) {
        OnShotAnimation();
    } else if (event.name == ShotEndedEvent) {
        OnShotEnded();
    } else if (event.name == TimerEndedEvent) {
        OnTimerEnded();
    }
}

void CharView::OnAnimatorStateEnded(const engine::AnimatorState& state) {
    // States can end before SetController has been called; there is no queue to tell then.
    if (_controller == nullptr) {
        return;
    }
    // The reverse of StateName: the state's name is turned back into the queued animation. States
    // whose names are not in the enum are ignored.
    if (const auto animation = engine::ParseEnumName<zombies::CharacterAnimation>(state.name, false)) {
        _controller->AnimationQueue().OnAnimationCallback(*animation);
    }
}

}  // namespace gravetap::combat
