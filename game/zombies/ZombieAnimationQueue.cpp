// Starting a zombie step: its animation on the view, then its sequence.
#include "game/zombies/ZombieAnimationQueue.h"

#include <string>

#include "engine/enums/EnumNames.h"
#include "engine/logging/Log.h"

namespace gravetap::zombies {

// Plays a zombie's queued steps on the view that UpdateInfo binds, and ends a step when its own
// animation is reported finished. The view is held as a plain pointer that the queue does not own,
// so it must stay alive while steps can start.
std::unique_ptr<ZombieAnimationQueue> ZombieAnimationQueue::Factory::Create() const {
    return std::make_unique<ZombieAnimationQueue>(_animationPool);
}

void ZombieAnimationQueue::UpdateInfo(IZombieAnimationView& view, int instanceId) {
    _zombieView = &view;
    SetInstanceId(std::to_string(instanceId));
}

void ZombieAnimationQueue::OnPlayNext() {
    const AnimationObject& step = *CurrentInvoking();
    // A step marked Unknown leaves the view alone and just runs its sequence.
    if (step.ZombieAnim != ZombieAnimation::Unknown) {
        if (_zombieView != nullptr) {
            _zombieView->PlayAnimation(step.ZombieAnim);
        } else {
            engine::Log::Error("ZombieAnimationQueue {}: no view to play {} on", InstanceId(),
                               engine::EnumName(step.ZombieAnim));
        }
    }
    step.TweenSequence.Play();
}

void ZombieAnimationQueue::OnAnimationCallbackProcess(const AnimationCallbackValue& value) {
    const auto* animation = std::get_if<ZombieAnimation>(&value);
    if (animation == nullptr) {
        engine::Log::Error(
            "ZombieAnimationQueue {}: a finished animation that is not a zombie animation; ignored",
            InstanceId());
        return;
    }
    const AnimationObject* current = CurrentInvoking();
    // With Hit current, a finished Walk1 changes nothing, while a finished Hit ends the step.
    if (current != nullptr && current->ZombieAnim == *animation) {
        FinishCurrentAnimation();
    }
}

}  // namespace gravetap::zombies
