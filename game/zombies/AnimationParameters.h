// What a step of a given kind is made from: each kind reads only the fields it needs, e.g.
// pool.GetZombieAnimation(AnimationObjectType::ZombieHit, {.damageType = hit.damageType}).
#pragma once

#include <glm/vec3.hpp>

#include "engine/tween/SequenceHandle.h"
#include "game/shared/DamageType.h"
#include "game/zombies/ZombieAnimation.h"

namespace gravetap::engine {
class Transform;
}

namespace gravetap::zombies {

struct AnimationParameters {
    /// ZombieWalk: a boss walks with its own animation.
    bool isBoss = false;
    /// ZombieHit, ZombieHitWithoutAnimation, ZombieDeath, ZombieFlyDeath.
    shared::DamageType damageType = shared::DamageType::None;
    /// ZombieJump, ZombieFlyDeath, ZombieBossFail: built and not yet played. The step owns it from
    /// here on: it plays when the step starts, and is killed if the step is dropped before that.
    engine::SequenceHandle sequence{};
    /// ZombieInstaKill: the animation to play.
    ZombieAnimation animation = ZombieAnimation::Unknown;
    /// The transform the step's own sequence moves: ZombieDeathFinish, ZombieAfterJump,
    /// ZombieRotateToTarget, and the defender's RotateToTarget.
    engine::Transform* transform = nullptr;
    /// ZombieRotateToTarget: what the zombie turns to face.
    const engine::Transform* target = nullptr;
    /// The defender's RotateToTarget: the world point it turns to face.
    glm::vec3 targetPoint{0.0F};
};

}  // namespace gravetap::zombies
