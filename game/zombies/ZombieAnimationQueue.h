// The animation queue of one zombie scene object: its steps play baked animations on the zombie's
// view and run sequences on its transform. Made once per zombie object, kept for its lifetime.
#pragma once

#include <memory>

#include "game/zombies/AnimationQueue.h"
#include "game/zombies/IZombieAnimationView.h"

namespace gravetap::zombies {

class ZombieAnimationQueue final : public AnimationQueue {
public:
    class Factory {
    public:
        explicit Factory(AnimationObjectPool& animationPool) noexcept : _animationPool(animationPool) {}
        [[nodiscard]] std::unique_ptr<ZombieAnimationQueue> Create() const;

    private:
        AnimationObjectPool& _animationPool;
    };

    explicit ZombieAnimationQueue(AnimationObjectPool& animationPool) : AnimationQueue(animationPool) {}

    /// Binds the queue to the view it plays on and the instance id its log lines show.
    void UpdateInfo(IZombieAnimationView& view, int instanceId);

protected:
    void OnPlayNext() override;
    /// The value must be a ZombieAnimation; one of the current step's finishing completes it.
    void OnAnimationCallbackProcess(const AnimationCallbackValue& value) override;

private:
    IZombieAnimationView* _zombieView = nullptr;
};

}  // namespace gravetap::zombies
