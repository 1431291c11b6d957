// Makes the steps of the animation queues from a small vocabulary of kinds: zombie steps by kind,
// defender steps by animation. Steps come from a pool and go back to it when a queue is done.
#pragma once

#include <string_view>

#include "engine/pool/ObjectPool.h"
#include "engine/random/IRandom.h"
#include "engine/tween/TweenCallback.h"
#include "engine/tween/TweenEngine.h"
#include "game/zombies/AnimationObject.h"
#include "game/zombies/AnimationObjectType.h"
#include "game/zombies/AnimationParameters.h"
#include "game/zombies/CharacterAnimation.h"

namespace gravetap::zombies {

class AnimationObjectPool {
public:
    using AOPool = engine::ObjectPool<AnimationObject>;

    /// The text of the error raised for a kind or animation that makes no step (both tables).
    static constexpr std::string_view UnknownKindError =
        "AnimationObjectPool GetZombieAnimation case DEFAULT!";

    // Timings of the steps that build their own sequence, in seconds.
    static constexpr float DeathFinishWait = 3.0F;
    static constexpr float DeathFinishSinkTime = 1.0F;
    /// World height a dead body sinks to, below the ground.
    static constexpr float DeathFinishSinkHeight = -1.0F;
    static constexpr float AfterJumpStandUpTime = 0.35F;
    static constexpr float ZombieRotateWait = 0.2F;
    static constexpr float ZombieRotateTime = 0.7F;
    static constexpr float CharacterRotateTime = 0.1F;

    /// All three must outlive the pool.
    AnimationObjectPool(AOPool& pool, engine::TweenEngine& tweens, engine::IRandom& random) noexcept
        : _pool(pool), _tweens(tweens), _random(random) {}
    AnimationObjectPool(const AnimationObjectPool&) = delete;
    AnimationObjectPool& operator=(const AnimationObjectPool&) = delete;
    ~AnimationObjectPool() = default;

    /// A zombie step of `kind`. `callback` is run by the completion of the sequences that
    /// ZombieDeathFinish and ZombieRotateToTarget build; other kinds ignore it. Throws
    /// std::invalid_argument with UnknownKindError for a kind without a step, or naming the
    /// parameter a kind needs and did not get; nothing is taken from the pool then.
    [[nodiscard]] AnimationObject& GetZombieAnimation(AnimationObjectType kind,
                                                      const AnimationParameters& parameters = {},
                                                      engine::TweenCallback callback = {});
    /// A defender step playing `animation`; RotateToTarget turns the defender instead and runs
    /// `callback` when the turn ends. Throws like GetZombieAnimation, for Unknown and values above
    /// the last animation too.
    [[nodiscard]] AnimationObject& GetCharacterAnimation(CharacterAnimation animation,
                                                         const AnimationParameters& parameters = {},
                                                         engine::TweenCallback callback = {});
    /// Back to the pool; a sequence the step holds that never started is killed with it, so that
    /// dropped steps do not keep sequences reserved. A sequence already playing goes on.
    void Return(AnimationObject& step);

    [[nodiscard]] const AOPool& Pool() const noexcept { return _pool; }

private:
    [[nodiscard]] AnimationObject& Take();
    void FillZombieStep(AnimationObject& step, AnimationObjectType kind,
                        const AnimationParameters& parameters, const engine::TweenCallback& callback);
    void FillCharacterStep(AnimationObject& step, CharacterAnimation animation,
                           const AnimationParameters& parameters, const engine::TweenCallback& callback);
    [[nodiscard]] ZombieAnimation RandomWalk();

    AOPool& _pool;
    engine::TweenEngine& _tweens;
    engine::IRandom& _random;
};

}  // namespace gravetap::zombies
