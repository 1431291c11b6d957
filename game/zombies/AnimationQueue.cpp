// Moving steps between a queue's list, its current slot and the pool, safely even when a stopped
// sequence's completion callback changes the queue while it happens.
#include "game/zombies/AnimationQueue.h"

#include <utility>

#include "engine/enums/EnumNames.h"
#include "engine/logging/Log.h"

namespace gravetap::zombies {

// Keeps each step in one place at a time: the waiting list, the current slot or the pool. Steps
// enter through Add, become current in PlayNext and are returned when replaced, removed or reset.
// Callbacks may call back into the queue, so the list and the slot are updated before a sequence
// is stopped.
AnimationQueue::AnimationQueue(AnimationObjectPool& animationPool) : _animationPool(animationPool) {
    _list.reserve(ReservedSteps);
}

void AnimationQueue::Add(AnimationObject& step) {
    _list.push_back(&step);
}

void AnimationQueue::PlayNext() {
    if (_list.empty()) {
        engine::Log::Error("AnimationQueue {}: PlayNext with no waiting step; the current step goes on",
                           _instanceId);
        return;
    }
    AnimationObject* const next = _list.front();
    _list.erase(_list.begin());
    AnimationObject* const previous = std::exchange(_currentInvoking, next);
    if (previous != nullptr) {
        // Without the flag a playing sequence goes on beside the new step, because Return kills
        // only sequences that are not playing.
        if (next->KillPrevSequence && previous->TweenSequence.IsPlaying()) {
            previous->TweenSequence.Kill(next->KillCompleteFlag);
        }
        _animationPool.Return(*previous);
    }
    // A completion run by that stop may already have reset the queue or moved it on.
    if (_currentInvoking == next) {
        OnPlayNext();
    }
}

void AnimationQueue::Clear() {
    for (AnimationObject* step : _list) {
        _animationPool.Return(*step);
    }
    _list.clear();
}

void AnimationQueue::Reset() {
    if (AnimationObject* const current = std::exchange(_currentInvoking, nullptr)) {
        // Return would leave a playing sequence running, so it is stopped here first. The slot is
        // already empty by then, which also keeps a FinishCurrentAnimation further up the call
        // stack from moving on.
        current->TweenSequence.Kill(false);
        _animationPool.Return(*current);
    }
    Clear();
}

void AnimationQueue::RemoveFirst() {
    if (_list.empty()) {
        engine::Log::Error("AnimationQueue {}: RemoveFirst with no waiting step", _instanceId);
        return;
    }
    AnimationObject* const first = _list.front();
    _list.erase(_list.begin());
    _animationPool.Return(*first);
}

void AnimationQueue::OnAnimationCallback(const AnimationCallbackValue& value) {
    // Subclasses therefore receive a value that names a zombie or a defender animation.
    if (!std::holds_alternative<std::monostate>(value)) {
        OnAnimationCallbackProcess(value);
    }
}

void AnimationQueue::FinishCurrentAnimation() {
    AnimationObject* const current = _currentInvoking;
    if (current == nullptr) {
        return;
    }
    // Read first: the callback may reset the queue and so give the step back, or move it on.
    const bool playsNext = current->AutoPlayNext;
    // A copy, because a reset from inside the callback clears the step and would destroy the
    // function while it runs.
    const engine::TweenCallback callback = current->AnimationCallback;
    if (callback) {
        callback();
    }
    // After the callback the old pointer is only compared, not read. The check for an empty list
    // makes the last step simply stay current, where PlayNext would log an error.
    if (playsNext && _currentInvoking == current && !_list.empty()) {
        PlayNext();
    }
}

void AnimationQueue::DebugLog() const {
    engine::Log::Info("===== {} DebugLog START =====", _instanceId);
    const auto logStep = [](const char* place, const AnimationObject& step) {
        engine::Log::Info(
            "{}: zombie {}, character {}, fx {}, sequence {}, kill previous {}, complete it {}, "
            "auto play next {}",
            place, engine::EnumName(step.ZombieAnim), engine::EnumName(step.CharacterAnim),
            engine::EnumName(step.FX), step.TweenSequence.IsAlive(), step.KillPrevSequence,
            step.KillCompleteFlag, step.AutoPlayNext);
    };
    if (_currentInvoking != nullptr) {
        logStep("current", *_currentInvoking);
    }
    // Listed in the order in which PlayNext would take them.
    for (const AnimationObject* step : _list) {
        logStep("waiting", *step);
    }
    engine::Log::Info("===== {} DebugLog END =====", _instanceId);
}

}  // namespace gravetap::zombies
