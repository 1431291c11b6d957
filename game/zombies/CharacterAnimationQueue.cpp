// Starting a defender step: its animator state on the view, then its sequence.
#include "game/zombies/CharacterAnimationQueue.h"

#include "engine/enums/EnumNames.h"
#include "engine/logging/Log.h"

namespace gravetap::zombies {

std::unique_ptr<CharacterAnimationQueue> CharacterAnimationQueue::Factory::Create() const {
    return std::make_unique<CharacterAnimationQueue>(_animationPool);
}

void CharacterAnimationQueue::UpdateInfo(ICharacterAnimationView& view, shared::Character owner) {
    // Only the address is kept, so the view must stay alive while steps can start; calling this
    // again rebinds the queue.
    _charView = &view;
    SetInstanceId(engine::EnumName(owner));
}

void CharacterAnimationQueue::OnPlayNext() {
    const AnimationObject& step = *CurrentInvoking();
    // Unknown means the step enters no animator state, so the view is not needed and only the
    // sequence below runs.
    if (step.CharacterAnim != CharacterAnimation::Unknown) {
        if (_charView != nullptr) {
            _charView->PlayAnimation(step.CharacterAnim);
        } else {
            engine::Log::Error("CharacterAnimationQueue {}: no view to play {} on", InstanceId(),
                               engine::EnumName(step.CharacterAnim));
        }
    }
    // Outside the view check on purpose of order: the animator state is entered first, and a
    // missing view does not hold back the sequence.
    step.TweenSequence.Play();
}

void CharacterAnimationQueue::OnAnimationCallbackProcess(const AnimationCallbackValue& value) {
    // Null for an empty value as well as for a ZombieAnimation, so neither can finish a defender
    // step.
    const auto* animation = std::get_if<CharacterAnimation>(&value);
    if (animation == nullptr) {
        engine::Log::Error(
            "CharacterAnimationQueue {}: a finished animation that is not a defender animation; ignored",
            InstanceId());
        return;
    }
    const AnimationObject* current = CurrentInvoking();
    // A report for an animation already replaced does not match and is dropped, so it cannot cut
    // the newer step short.
    if (current != nullptr && current->CharacterAnim == *animation) {
        FinishCurrentAnimation();
    }
}

}  // namespace gravetap::zombies
