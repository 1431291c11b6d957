// The animation queue of one defender: its steps enter animator states on the defender's view and
// turn its transform. Made once per defender, kept for its lifetime.
#pragma once

#include <memory>

#include "game/shared/Character.h"
#include "game/zombies/AnimationQueue.h"
#include "game/zombies/ICharacterAnimationView.h"

namespace gravetap::zombies {

class CharacterAnimationQueue final : public AnimationQueue {
public:
    class Factory {
    public:
        explicit Factory(AnimationObjectPool& animationPool) noexcept : _animationPool(animationPool) {}
        [[nodiscard]] std::unique_ptr<CharacterAnimationQueue> Create() const;

    private:
        AnimationObjectPool& _animationPool;
    };

    explicit CharacterAnimationQueue(AnimationObjectPool& animationPool) : AnimationQueue(animationPool) {}

    /// Binds the queue to the view it plays on and the defender its log lines name.
    void UpdateInfo(ICharacterAnimationView& view, shared::Character owner);

protected:
    void OnPlayNext() override;
    /// The value must be a CharacterAnimation; one of the current step's finishing completes it.
    void OnAnimationCallbackProcess(const AnimationCallbackValue& value) override;

private:
    ICharacterAnimationView* _charView = nullptr;
};

}  // namespace gravetap::zombies
