// One step of an animation queue: a baked animation to play, a tween sequence to run on the owner's
// transform, or both, and how the step meets the steps around it. Pooled and refilled on every use.
#pragma once

#include "engine/tween/SequenceHandle.h"
#include "engine/tween/TweenCallback.h"
#include "game/shared/ZombieFX.h"
#include "game/zombies/CharacterAnimation.h"
#include "game/zombies/ZombieAnimation.h"

namespace gravetap::zombies {

struct AnimationObject {
    /// Played when the step starts; a stale handle means the step moves nothing.
    engine::SequenceHandle TweenSequence;
    /// Zombie animation played when the step starts; Unknown plays none.
    ZombieAnimation ZombieAnim = ZombieAnimation::Unknown;
    /// Defender animation played when the step starts; Unknown plays none.
    CharacterAnimation CharacterAnim = CharacterAnimation::Unknown;
    /// The effect of a zombie hit or death step, carried for whoever shows it; the queues do not.
    shared::ZombieFX FX = shared::ZombieFX::Unknown;
    /// Run when the step's animation is reported finished to its queue.
    engine::TweenCallback AnimationCallback;
    /// Starting this step stops the sequence of the step it replaces.
    bool KillPrevSequence = false;
    /// That stop first jumps the replaced sequence to its end.
    bool KillCompleteFlag = false;
    /// The next waiting step starts when this step's animation is reported finished.
    bool AutoPlayNext = false;

    /// Back to a step that plays nothing; a sequence it held is only forgotten, not stopped.
    void Clear() noexcept { *this = AnimationObject{}; }
};

}  // namespace gravetap::zombies
