// The steps one zombie or defender plays, one after another: waiting steps in order, the step
// playing now, and the rules for replacing it. Subclasses say how a step starts on their view.
#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "game/zombies/AnimationObject.h"
#include "game/zombies/AnimationObjectPool.h"
#include "game/zombies/CharacterAnimation.h"
#include "game/zombies/ZombieAnimation.h"

namespace gravetap::zombies {

/// Which animation was reported finished; monostate when none was named.
using AnimationCallbackValue = std::variant<std::monostate, ZombieAnimation, CharacterAnimation>;

class AnimationQueue {
public:
    /// Waiting steps a queue holds without growing; a queue rarely has more than two.
    static constexpr std::size_t ReservedSteps = 8;

    AnimationQueue(const AnimationQueue&) = delete;
    AnimationQueue& operator=(const AnimationQueue&) = delete;
    /// Gives nothing back: the pool owns every step, and the owner resets the queue before it goes.
    virtual ~AnimationQueue() = default;

    /// Appends a step taken from the pool; the queue now owns it until it gives it back.
    void Add(AnimationObject& step);
    /// Starts the first waiting step in place of the current one, which goes back to the pool
    /// (its sequence stopped first when the new step says KillPrevSequence). With no waiting step
    /// nothing changes and an error is logged.
    void PlayNext();
    /// Gives every waiting step back; the current step keeps playing.
    void Clear();
    /// Stops the current step's sequence without completing it, gives the current step back, then
    /// Clear().
    void Reset();
    /// Gives the first waiting step back; logs an error when there is none.
    void RemoveFirst();
    /// Number of waiting steps.
    [[nodiscard]] int GetCount() const noexcept { return static_cast<int>(_list.size()); }
    /// The step playing now, or null.
    [[nodiscard]] const AnimationObject* CurrentStep() const noexcept { return _currentInvoking; }

    /// Reports that an animation of the owner finished; ignored when no value is given.
    void OnAnimationCallback(const AnimationCallbackValue& value);
    void DebugLog() const;

protected:
    explicit AnimationQueue(AnimationObjectPool& animationPool);

    /// Starts the step that has just become current.
    virtual void OnPlayNext() = 0;
    virtual void OnAnimationCallbackProcess(const AnimationCallbackValue& value) = 0;

    [[nodiscard]] AnimationObject* CurrentInvoking() const noexcept { return _currentInvoking; }
    /// The current step's animation has finished: its callback, then the next waiting step if it
    /// asks for one and there is one.
    void FinishCurrentAnimation();
    void SetInstanceId(std::string ownerId) { _instanceId = std::move(ownerId); }
    /// How log lines name the owner.
    [[nodiscard]] const std::string& InstanceId() const noexcept { return _instanceId; }

private:
    std::vector<AnimationObject*> _list;
    AnimationObject* _currentInvoking = nullptr;
    std::string _instanceId;
    AnimationObjectPool& _animationPool;
};

}  // namespace gravetap::zombies
