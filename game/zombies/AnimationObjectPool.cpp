// The two tables of steps: which animation, effect, sequence and flags each zombie kind and each
// defender animation gets.
#include "game/zombies/AnimationObjectPool.h"

#include <stdexcept>
#include <string>

#include "engine/enums/EnumNames.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace gravetap::zombies {
namespace {

using shared::DamageType;
using engine::Tween;

// The walks must stay the first values of ZombieAnimation, since RandomWalk casts a number below
// this count straight to the enum.
constexpr int WalkCount = 4;
// Upper end of the range FillCharacterStep accepts; an animation added after TankHatchReturn is
// refused until this moves.
constexpr auto LastCharacterAnimation = CharacterAnimation::TankHatchReturn;

[[noreturn]] void ThrowUnknownKind() {
    throw std::invalid_argument(std::string(AnimationObjectPool::UnknownKindError));
}

// The message names both the kind and the parameter, as in "AnimationObjectPool: ZombieDeathFinish
// needs parameters.transform".
template <typename Kind>
[[noreturn]] void ThrowMissing(Kind kind, const char* parameter) {
    throw std::invalid_argument("AnimationObjectPool: " + engine::EnumName(kind) + " needs parameters." +
                                parameter);
}

// Turns an optional pointer from the parameters into a reference or throws, so the fill code needs
// no null checks of its own. Kind only feeds the message, which lets zombie kinds and character
// animations share it.
template <typename Kind, typename Pointer>
Pointer& Require(Kind kind, Pointer* pointer, const char* parameter) {
    if (pointer == nullptr) {
        ThrowMissing(kind, parameter);
    }
    return *pointer;
}

// The caller builds this sequence, so only a live handle is accepted: a stale one would give a
// step that moves nothing. Once the step holds it, Return may kill the sequence.
engine::SequenceHandle RequireSequence(AnimationObjectType kind, const AnimationParameters& parameters) {
    if (!parameters.sequence.IsAlive()) {
        ThrowMissing(kind, "sequence");
    }
    return parameters.sequence;
}

// Armor and Basic hits share one effect. Acid has no case and falls to Unknown, so its step
// carries no effect.
shared::ZombieFX HitFX(DamageType damageType) {
    switch (damageType) {
        case DamageType::Armor:
        case DamageType::Basic:
            return shared::ZombieFX::HitPila;
        case DamageType::Fire:
            return shared::ZombieFX::Fire;
        default:
            return shared::ZombieFX::Unknown;
    }
}

// Sets the animation and the effect together. Armor plays the same Death as the default but adds
// an effect; Acid and Fire have their own animations and leave FX at Unknown, which holds because
// Take cleared the step.
void FillDeath(AnimationObject& step, DamageType damageType) {
    switch (damageType) {
        case DamageType::Acid:
            step.ZombieAnim = ZombieAnimation::AcidDie;
            break;
        case DamageType::Armor:
            step.ZombieAnim = ZombieAnimation::Death;
            step.FX = shared::ZombieFX::HitSuperWeapon;
            break;
        case DamageType::Basic:
            step.ZombieAnim = ZombieAnimation::ShotDie;
            step.FX = shared::ZombieFX::HitStandartDeath;
            break;
        case DamageType::Fire:
            step.ZombieAnim = ZombieAnimation::FireDie;
            break;
        default:
            step.ZombieAnim = ZombieAnimation::Death;
            break;
    }
}

// The shots hand over to what is queued after them; the idles and the tank's and tankist's
// animations (their shots included) stay until something else is played.
bool IsAutoAdvancingShot(CharacterAnimation animation) {
    switch (animation) {
        case CharacterAnimation::PandaMachinegunShot:
        case CharacterAnimation::PandaMinigunShot:
        case CharacterAnimation::KittyUziShot:
        case CharacterAnimation::KittyFrostShot:
        case CharacterAnimation::LizardShotgunShot:
        case CharacterAnimation::LizardAcidShot:
        case CharacterAnimation::LizardFireShot:
        case CharacterAnimation::RacoonRevolverShot:
        case CharacterAnimation::PigBatShot:
        case CharacterAnimation::HedgehogGrenadeShot:
        case CharacterAnimation::SquirrelRifleShot:
        case CharacterAnimation::SquirrelGunShot:
        case CharacterAnimation::SquirrelRayShot:
        case CharacterAnimation::MoleRocketShot:
            return true;
        default:
            return false;
    }
}

}  // namespace

AnimationObject& AnimationObjectPool::GetZombieAnimation(AnimationObjectType kind,
                                                         const AnimationParameters& parameters,
                                                         engine::TweenCallback callback) {
    // Take stands outside the try: if it throws, there is no step to give back. On success the
    // caller holds the step until it passes it to Return.
    AnimationObject& step = Take();
    try {
        FillZombieStep(step, kind, parameters, callback);
    } catch (...) {
        // A refused request must not cost the pool a step, so the step goes back before the same
        // exception travels on.
        Return(step);
        throw;
    }
    return step;
}

AnimationObject& AnimationObjectPool::GetCharacterAnimation(CharacterAnimation animation,
                                                            const AnimationParameters& parameters,
                                                            engine::TweenCallback callback) {
    AnimationObject& step = Take();
    try {
        FillCharacterStep(step, animation, parameters, callback);
    } catch (...) {
        Return(step);
        throw;
    }
    return step;
}

// The kill must come before Clear, which forgets the handle without stopping anything. A sequence
// that is alive but not playing, such as one whose step never started, would otherwise stay behind
// with no step to start it. One that is playing is left to run on. The step must not be used after
// this call, as the pool may hand it out again.
void AnimationObjectPool::Return(AnimationObject& step) {
    if (const engine::SequenceHandle& sequence = step.TweenSequence;
        sequence.IsAlive() && !sequence.IsPlaying()) {
        sequence.Kill();
    }
    step.Clear();
    _pool.Return(step);
}

AnimationObject& AnimationObjectPool::Take() {
    AnimationObject* step = _pool.Get();
    // An empty answer from the pool becomes an exception, so callers of Take can use the reference
    // unchecked.
    if (step == nullptr) {
        throw std::runtime_error("AnimationObjectPool: the pool " + _pool.Name() + " gave no step");
    }
    // Refilled from nothing: a step never carries anything over from its last use.
    step->Clear();
    return *step;
}

void AnimationObjectPool::FillZombieStep(AnimationObject& step, AnimationObjectType kind,
                                         const AnimationParameters& parameters,
                                         const engine::TweenCallback& callback) {
    // Each case writes only the fields it needs and relies on Take for the defaults. Finished
    // cases return, so whatever breaks out or matches no case reaches ThrowUnknownKind.
    switch (kind) {
        case AnimationObjectType::ZombieWalk:
            // A boss has a single walk, so no random number is drawn for it.
            step.ZombieAnim = parameters.isBoss ? ZombieAnimation::ZombieBossWalk : RandomWalk();
            return;
        case AnimationObjectType::ZombieHit:
            step.ZombieAnim = ZombieAnimation::Hit;
            step.FX = HitFX(parameters.damageType);
            return;
        case AnimationObjectType::ZombieHitWithoutAnimation:
            // ZombieAnim stays Unknown, so whatever the zombie is playing is not replaced by a hit
            // animation.
            step.FX = HitFX(parameters.damageType);
            return;
        case AnimationObjectType::ZombieFly:
            step.ZombieAnim = ZombieAnimation::Fly;
            return;
        case AnimationObjectType::ZombieJump:
        case AnimationObjectType::ZombieBossFail:
            step.TweenSequence = RequireSequence(kind, parameters);
            return;
        case AnimationObjectType::ZombieInstaKill:
            if (parameters.animation == ZombieAnimation::Unknown) {
                ThrowMissing(kind, "animation");
            }
            step.ZombieAnim = parameters.animation;
            // No other zombie kind sets this: the next waiting step starts once the kill animation
            // is reported finished.
            step.AutoPlayNext = true;
            return;
        case AnimationObjectType::ZombieDeath:
            FillDeath(step, parameters.damageType);
            return;
        case AnimationObjectType::ZombieFlyDeath:
            step.TweenSequence = RequireSequence(kind, parameters);
            FillDeath(step, parameters.damageType);
            // KillCompleteFlag stays false, so the replaced sequence stops where it is instead of
            // jumping to its end.
            step.KillPrevSequence = true;
            return;
        case AnimationObjectType::ZombieDeathFinish: {
            engine::Transform& body = Require(kind, parameters.transform, "transform");
            step.ZombieAnim = ZombieAnimation::DeathFinish;
            engine::Sequence& sink = _tweens.CreateSequence();
            // The body rests for the wait and then moves in height only; the callback runs after
            // both, when the sequence completes.
            sink.AppendInterval(DeathFinishWait)
                .Append(Tween::MoveY(body, DeathFinishSinkHeight, DeathFinishSinkTime))
                .OnComplete(callback);
            step.TweenSequence = sink.Handle();
            return;
        }
        case AnimationObjectType::ZombieAfterJump: {
            engine::Transform& body = Require(kind, parameters.transform, "transform");
            step.ZombieAnim = ZombieAnimation::AfterHandExplosion;
            // Upright again with the heading and roll it has now.
            const glm::vec3 angles = body.EulerAngles();
            // The angles were copied while the step was built, so a body at (90, 35, 10) is turned
            // to (0, 35, 10) even if its heading changes before the step starts.
            engine::Sequence& standUp = _tweens.CreateSequence();
            standUp.Append(Tween::RotateEuler(body, {0.0F, angles.y, angles.z}, AfterJumpStandUpTime));
            step.TweenSequence = standUp.Handle();
            return;
        }
        case AnimationObjectType::ZombieRotateToTarget: {
            engine::Transform& body = Require(kind, parameters.transform, "transform");
            const engine::Transform& target = Require(kind, parameters.target, "target");
            step.ZombieAnim = RandomWalk();
            engine::Sequence& turn = _tweens.CreateSequence();
            // The target's position is asked for while the step is built, not when the wait ends.
            // The walk chosen above goes with the step during both the wait and the turn.
            turn.AppendInterval(ZombieRotateWait)
                .Append(Tween::LookAt(body, target.Position(), ZombieRotateTime))
                .OnComplete(callback);
            step.TweenSequence = turn.Handle();
            return;
        }
        // Refused here: a defender's turn is built by FillCharacterStep from
        // CharacterAnimation::RotateToTarget.
        case AnimationObjectType::GetCharacterRotateToZombie:
            break;
    }
    ThrowUnknownKind();
}

void AnimationObjectPool::FillCharacterStep(AnimationObject& step, CharacterAnimation animation,
                                            const AnimationParameters& parameters,
                                            const engine::TweenCallback& callback) {
    // This must come before the range check, which would refuse RotateToTarget. The turn is the
    // whole step: CharacterAnim stays Unknown, and the target is a point, so no target transform
    // is required.
    if (animation == CharacterAnimation::RotateToTarget) {
        engine::Transform& body = Require(animation, parameters.transform, "transform");
        engine::Sequence& turn = _tweens.CreateSequence();
        turn.Append(Tween::LookAt(body, parameters.targetPoint, CharacterRotateTime)).OnComplete(callback);
        step.TweenSequence = turn.Handle();
        step.AutoPlayNext = true;
        return;
    }
    // The check relies on the enum's order: everything up to RotateToTarget and everything after
    // TankHatchReturn is refused, which leaves the playable animations in between.
    if (animation <= CharacterAnimation::RotateToTarget || animation > LastCharacterAnimation) {
        ThrowUnknownKind();
    }
    step.CharacterAnim = animation;
    step.AutoPlayNext = IsAutoAdvancingShot(animation);
}

ZombieAnimation AnimationObjectPool::RandomWalk() {
    // Walk1 to Walk4 are the values 0 to 3.
    return static_cast<ZombieAnimation>(_random.Range(WalkCount));
}

}  // namespace gravetap::zombies
