// The zombie's state machine: actions taken one at a time from a short list, a movement state and a
// life state, driven by hits, animation ends, ground contacts and a one-second timer.
#include "game/zombies/ZombieController.h"

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <optional>
#include <stdexcept>
#include <utility>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/enums/EnumNames.h"
#include "engine/logging/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/Rigidbody.h"
#include "engine/random/IRandom.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenEngine.h"
#include "game/config/ZombieConfig.h"
#include "game/shared/Signals.h"
#include "game/world/MapData.h"
#include "game/zombies/AnimationObjectPool.h"
#include "game/zombies/Zombie.h"
#include "game/zombies/ZombieAnimation.h"
#include "game/zombies/ZombieAnimationQueue.h"
#include "game/zombies/ZombieCollection.h"
#include "game/zombies/ZombiePool.h"
#include "game/zombies/ZombieView.h"

namespace gravetap::zombies {
namespace {

using shared::DamageInfo;
using engine::ForceMode;
using engine::RigidbodyConstraints;

// Pending actions rarely number more than one: every caller plays what it appends.
constexpr std::size_t ReservedActions = 8;
// Doubles as the shortest vector this class will normalize: below it a direction means nothing,
// and the division would give huge numbers or NaN.
constexpr float MinimumWalkDistance = 1e-3F;
constexpr glm::vec3 WorldUp{0.0F, 1.0F, 0.0F};

// OnAnimationFinished treats these names alike: their end starts the sink of a dead body, while
// the end of any other clip matters only to a living zombie.
bool IsDeathAnimation(ZombieAnimation animation) {
    switch (animation) {
        case ZombieAnimation::Death:
        case ZombieAnimation::FireDie:
        case ZombieAnimation::ShotDie:
        case ZombieAnimation::AcidDie:
        case ZombieAnimation::AshDie:
        case ZombieAnimation::ExplosionDie:
        case ZombieAnimation::FountainDie:
            return true;
        default:
            return false;
    }
}

}  // namespace

ZombieController::ZombieController(const Services& services)
    : _config(services.config),
      _mapData(services.mapData),
      _damageFactory(services.damageFactory),
      _animationObjPool(services.animationObjPool),
      _signals(services.signals),
      _tweens(services.tweens),
      _random(services.random) {
    // Only references are taken here; the components on the same object are looked up in Awake.
    _actionList.reserve(ReservedActions);
}

ZombieController::~ZombieController() {
    // The steps belong to the pool, which outlives the scene.
    if (_animationQueue != nullptr) {
        _animationQueue->Reset();
    }
}

void ZombieController::Awake() {
    engine::SceneObject& object = Owner();
    _rigidBody = object.GetComponent<engine::Rigidbody>();
    _zombieCollider = object.GetComponent<engine::CapsuleCollider>();
    _bossCollider = object.GetComponent<engine::BoxCollider>();
    _view = object.GetComponentInChildren<ZombieView>();
    assert(_rigidBody != nullptr && _zombieCollider != nullptr && _bossCollider != nullptr && _view != nullptr &&
           "a zombie object needs its body, both colliders and its view before its controller");
    // The capsule is only a starting value: UpdateInfo picks the collider again at every spawn,
    // when the record tells whether this is a boss.
    _collider = _zombieCollider;
    _view->SetController(*this);
    _ignoreRaycastLayer = engine::NameToLayer("Ignore Raycast");
    _target = &_mapData.ZombieTarget();
    _instanceId = object.GetInstanceID();
    _moveState = ZombieMoveState::Moving;
    _lifeState = ZombieLifeState::Alive;
    _lastForceType = ForceType::Unknown;
    _stateTimer = 0;
}

// ---- spawn and lifecycle ------------------------------------------------------------------------

void ZombieController::UpdateInfo(Zombie& model, const glm::vec3& spawnPosition,
                                  std::unique_ptr<ZombieAnimationQueue> queue, ZombieCollection& collection) {
    // A null queue keeps the one from an earlier life, so it has to be passed only at an object's
    // first spawn. The check below throws before the record or the position has been touched.
    if (queue != nullptr) {
        _animationQueue = std::move(queue);
    }
    if (_animationQueue == nullptr) {
        throw std::logic_error("ZombieController: spawned without an animation queue");
    }
    _animationQueue->UpdateInfo(*_view, _instanceId);
    GetTransform().SetPosition(spawnPosition);
    _model = &model;
    // The link back from the record is what ZombieCollection::Reset compares to tell whether the
    // record still belongs to this body.
    model.UpdateInfo(this);
    _collection = &collection;
    _isBoss = model.IsBoss();
    // Exactly one collider is on after this. It also turns back on the one that the last death
    // switched off, which Reset does not do.
    _zombieCollider->SetEnabled(!_isBoss);
    _bossCollider->SetEnabled(_isBoss);
    _collider = _isBoss ? static_cast<engine::Collider*>(_bossCollider) : _zombieCollider;
    _view->UpdateInfo(model);
    _stateTimer = 0;
}

void ZombieController::OnStart() {
    _stateTimer = 0;
    // The turn is made at once, so that the zombie does not start its first step facing elsewhere.
    // On top of the target there is no direction, and the rotation stays.
    const glm::vec3 toTarget = _target->Position() - _rigidBody->Position();
    if (glm::length(toTarget) > MinimumWalkDistance) {
        _rigidBody->SetRotation(LookRotation(glm::normalize(toTarget), _rigidBody->Rotation()));
    }
    _animationQueue->Reset();
    AppendAction(ZombieAction::MovingToBarricades);
    PlayNextAction();
}

// Colliders, the boss flag and the collection are left alone; the next UpdateInfo sets them. The
// record is let go of here but not returned, so a caller that has to return it must read it first,
// as ForceReturnToPool and ZombieCollection::Reset do.
void ZombieController::Reset() {
    _stateTimer = 0;
    _rigidBody->SetUseGravity(true);
    _lifeState = ZombieLifeState::Alive;
    _moveState = ZombieMoveState::Moving;
    // A force type left from the last life would make the next take-off tumble or spin.
    _lastForceType = ForceType::Unknown;
    _rigidBody->SetConstraints(DefaultConstraints);
    _rigidBody->SetMaxAngularVelocity(DefaultMaxAngularVelocity);
    _rigidBody->SetVelocity(glm::vec3(0.0F));
    _rigidBody->SetAngularVelocity(glm::vec3(0.0F));
    GetTransform().SetRotation(glm::quat(1.0F, 0.0F, 0.0F, 0.0F));
    _target = &_mapData.ZombieTarget();
    // With None as the action, ground contacts are ignored until the next spawn plays its first
    // action.
    _currentAction = ZombieAction::None;
    _actionList.clear();
    _model = nullptr;
    if (_animationQueue != nullptr) {
        _animationQueue->Reset();
    }
}

void ZombieController::ForceReturnToPool() {
    // Kept aside because Reset clears the member. The collection pointer survives Reset, so the
    // object itself can go back last, when its state is already that of a fresh zombie.
    Zombie* model = _model;
    Reset();
    if (model != nullptr) {
        model->OnReturnToPool();
    }
    _view->OnReturnToPool();
    if (_collection != nullptr) {
        _collection->ReturnToPool(*this);
    }
}

// More than a question: an active object without a record is sent back to its pool, so the
// collection's list may shrink during the call. For a body already dead the answer comes from the
// life state alone, and the record is not read.
bool ZombieController::IsDead() {
    if (_model == nullptr) {
        // Only an object still out of its pool goes back; one already there stays put.
        if (Owner().ActiveSelf() && _collection != nullptr) {
            _collection->ReturnToPool(*this);
        }
        return true;
    }
    // The record goes back to its pool at the death signal and may already show another zombie.
    return !IsAlive() || _model->IsDead();
}

glm::vec3 ZombieController::GetPosition() const { return GetTransform().Position(); }

// The box for a boss, the capsule for any other zombie, as the last UpdateInfo chose.
engine::Collider& ZombieController::ActiveCollider() const noexcept { return *_collider; }

// ---- per step and per second ---------------------------------------------------------------------

void ZombieController::OnFixedUpdate() {
    // In the other move states the velocity belongs to physics: writing it here would cancel a
    // push, a flight or a hop.
    if (_moveState != ZombieMoveState::Moving || !IsAlive() || _model == nullptr) {
        return;
    }
    // Straight at the target point, height included.
    const glm::vec3 toTarget = _target->Position() - _rigidBody->Position();
    const float distance = glm::length(toTarget);
    // Standing on the target, it stops but stays in the Moving state, so it walks again as soon as
    // the target is farther away.
    if (distance < MinimumWalkDistance) {
        _rigidBody->SetVelocity(glm::vec3(0.0F));
        return;
    }
    // With the target at (3, 0, 4) from the body the distance is 5 and the direction (0.6, 0,
    // 0.8); a speed of 2 gives the velocity (1.2, 0, 1.6). The whole velocity is replaced, its
    // vertical part included.
    const glm::vec3 direction = toTarget / distance;
    _rigidBody->MoveRotation(LookRotation(direction, _rigidBody->Rotation()));
    _rigidBody->SetVelocity(direction * _model->Speed());
}

void ZombieController::OnPhysicsForceTimer() {
    // Counts timer calls, about a second apart, since something last set it to zero; the moment of
    // that reset falls between two calls, so the real time can be up to a second shorter.
    ++_stateTimer;
    // The state as it was on entry. The tests further down use this copy, because the block below
    // may already have turned the state to Moving.
    const ZombieMoveState moveState = _moveState;
    // Gives the walk back after a push that did not lift the zombie. A knockback sets the count to
    // 0; the first call makes it 1, the second 2, and only then does it walk, so the push has one
    // to two seconds to show.
    if (_stateTimer > 1 && moveState == ZombieMoveState::Physics && IsAlive()) {
        _moveState = ZombieMoveState::Moving;
        // A hit animation that ended during the push was ignored: the walk must start again.
        if (_currentAction == ZombieAction::HitAndAliveOnGround) {
            AppendAction(ZombieAction::MovingToBarricades);
            PlayNextAction();
        }
    }
    // With a limit of 5, the fifth call after a reset is the first to get past this.
    if (_stateTimer < _config.physics.timeToForcePhysics) {
        return;
    }
    if (!IsAlive()) {
        // Once the body sinks, the sink is not started a second time.
        if (_currentAction == ZombieAction::ReturnToPool) {
            return;
        }
        // Collider and gravity both still on mean a body that died off its feet and has not been
        // taken out of physics by a landing. It is sunk from where it is.
        if (_collider->IsEnabled() && _rigidBody->UseGravity()) {
            _actionList.clear();
            _collider->SetEnabled(false);
            _rigidBody->SetUseGravity(false);
        } else if (_lastForceType == ForceType::ExplosionFly && moveState == ZombieMoveState::Flying) {
            _actionList.clear();
        } else {
            // The body is already out of physics and its death clip is still playing; the end of
            // that clip starts the sink.
            return;
        }
        _rigidBody->SetConstraints(RigidbodyConstraints::FreezeAll);
        AppendAction(ZombieAction::ReturnToPool);
        PlayNextAction();
        return;
    }
    // Off its feet this long, it gets up where it is: a thrown zombie may never touch the ground
    // again, or rest on another body. The force type does not tell: a push during the landing hop
    // overwrites it, and one that barely reaches the body stops the hop without lifting it, so that
    // no ground contact comes to end the jump.
    if (moveState == ZombieMoveState::Jumping || moveState == ZombieMoveState::Flying) {
        // GetUp sets the state to Laying and the count to 0, so the next call does not force the
        // same thing again.
        _actionList.clear();
        AppendAction(ZombieAction::GettingUp);
        PlayNextAction();
    }
}

// ---- damage --------------------------------------------------------------------------------------

void ZombieController::TakeDamage(const DamageInfo& damage) {
    if (_model == nullptr || !IsAlive() || _model->IsDead()) {
        return;
    }
    // Has to stay in scope around the call: the hit may kill the zombie, and its death gives the
    // record back while the record's own TakeDamage is still running. Pool answers null when no
    // collection has been set.
    const ZombiePool::HeldReturns held(Pool());
    _model->TakeDamage(damage);
}

void ZombieController::EnableDot(std::shared_ptr<shared::DotItem> dot) {
    if (_model == nullptr || !IsAlive() || _model->IsDead()) {
        return;
    }
    // Declared before the guard and therefore destroyed after it, so the damage object is still
    // there when the held returns are let go.
    const DamageInfo::Handle handOver = _damageFactory.Create(std::move(dot), true);
    const ZombiePool::HeldReturns held(Pool());
    _model->TakeDamage(*handOver);
}

ZombiePool* ZombieController::Pool() const noexcept {
    return _collection != nullptr ? &_collection->Pool() : nullptr;
}

void ZombieController::DisableDot(const shared::DotItem& dot) {
    if (_model != nullptr) {
        _model->DisableDot(dot);
    }
}

void ZombieController::ZombieModelHit(const DamageInfo& damage) {
    // A boss on this layer shows no effect, pays no gold and does not react to the hit.
    if (_isBoss && Owner().Layer() == _ignoreRaycastLayer) {
        return;
    }
    _view->PlayHitFX(damage.HitFX);
    RaiseGold(damage);
    // A living ordinary zombie is pushed and skips the hit animation; a boss is not pushed and
    // goes on to the hit animation below.
    if (damage.HasTag(shared::WeaponTag::Physics) && IsAlive() && !_isBoss) {
        // The impulse adds to the velocity, so the walk is taken out first: the same push then
        // throws a fast and a slow zombie alike.
        _rigidBody->SetVelocity(glm::vec3(0.0F));
        ApplyPhysicsReaction(damage);
        return;
    }
    // Only a walking zombie flinches. A second hit during the hit animation does not restart it,
    // and one in flight or while getting up does not interrupt those.
    if (_currentAction == ZombieAction::MovingToBarricades) {
        _actionList.insert(_actionList.begin(), ZombieAction::HitAndAliveOnGround);
        PlayNextAction(&damage);
    }
}

void ZombieController::ZombieModelDied(const DamageInfo& damage) {
    if (_model == nullptr || _collection == nullptr) {
        engine::Log::Error("ZombieController {}: died without a record", _instanceId);
        return;
    }
    // Taken before the death effect runs: an effect that replaces the body resets this object, and
    // the members are then empty.
    Zombie& model = *_model;
    ZombieCollection& collection = *_collection;
    // Set before the effects and the listeners run, so that a further hit they cause is turned
    // away by TakeDamage.
    _lifeState = ZombieLifeState::Dead;
    _stateTimer = 0;
    _view->OnZombieDied(model);
    // An effect that takes the body's place has already reset this object and sent it back.
    const bool isBodyReplaced = _view->PlayDieFX(damage.DieFX);
    collection.OnZombieDied(*this, model);
    // The object is already back in its pool, so no action may be started on it; only the gold is
    // still due.
    if (isBodyReplaced) {
        RaiseGold(damage);
        return;
    }
    _animationQueue->Clear();
    RaiseGold(damage);
    _actionList.clear();
    // Every state but Moving dies the fly death, Physics and Laying included. Such a body keeps
    // its collider and gravity, and sinks after a ground contact or when the timer forces it.
    AppendAction(_moveState == ZombieMoveState::Moving ? ZombieAction::DieOnGround : ZombieAction::DieInFly);
    PlayNextAction(&damage);
}

// Gold equals the damage: a hit of 25 fires the signal with 25.
void ZombieController::RaiseGold(const DamageInfo& damage) {
    _signals.Get<shared::ProfileAddGoldSignal>().Fire(damage.GetDamage());
}

void ZombieController::ApplyPhysicsReaction(const DamageInfo& damage) {
    const config::ZombiePhysicsSettings& physics = _config.physics;
    switch (damage.Physics) {
        case shared::PhysicsType::HandExplosion:
        case shared::PhysicsType::Jump: {
            // Nothing turns yet. TakeOff reads the force type once the ground contact ends, and
            // gives the tumble there.
            _lastForceType = ForceType::ExplosionFly;
            _stateTimer = 0;
            StopWalkingForPush();
            const float force = damage.Physics == shared::PhysicsType::HandExplosion ? physics.handExplosionFlyForce
                                                                                     : physics.jumpImpulse;
            _rigidBody->AddExplosionForce(force, damage.TargetPosition, damage.ExplosionSphereRadius,
                                          ExplosionUpwardsModifier, ForceMode::Impulse);
            return;
        }
        // No force type is set, so a knockback asks for no spin of its own. Right on top of the
        // attacker there is no direction to push in, and the zombie only stops until the timer
        // lets it walk.
        case shared::PhysicsType::Knockback: {
            _stateTimer = 0;
            StopWalkingForPush();
            const glm::vec3 away = _rigidBody->Position() - damage.CharPosition;
            if (glm::length(away) > MinimumWalkDistance) {
                _rigidBody->AddForce(glm::normalize(away) * physics.knockbackImpulse, ForceMode::Impulse);
            }
            return;
        }
        case shared::PhysicsType::Salto: {
            _lastForceType = ForceType::Salto;
            StopWalkingForPush();
            const glm::vec3 away = GetTransform().Position() - damage.CharPosition;
            const float distance = glm::length(away);
            if (distance <= MinimumWalkDistance) {
                return;
            }
            // Turns over sideways to the line from the attacker; straight above it, there is no side.
            const glm::vec3 axis{-away.z, 0.0F, away.x};
            // For an attacker at offset (3, 0, 4) from the zombie's line, away is (3, 0, 4) and
            // the axis (-4, 0, 3), which becomes (-0.8, 0, 0.6): level and at right angles to the
            // push. TakeOff multiplies it by the configured rotation.
            _saltoAxis = glm::length(axis) > MinimumWalkDistance ? glm::normalize(axis) : glm::vec3(0.0F);
            glm::vec3 jump = away / distance;
            // The height replaces the vertical part before the vector is normalized, so it sets
            // the angle of the jump and not its strength. For a level push a height of 1 means 45
            // degrees; saltoJumpImpulse alone sets how hard it is.
            jump.y = physics.saltoJumpHeight;
            if (glm::length(jump) > MinimumWalkDistance) {
                _rigidBody->AddForce(glm::normalize(jump) * physics.saltoJumpImpulse, ForceMode::Impulse);
            }
            return;
        }
        case shared::PhysicsType::None:
            return;
    }
}

void ZombieController::StopWalkingForPush() noexcept {
    // The push changes the velocity at once, and the next step's walk would overwrite it before the
    // ground contact has had time to end. A zombie already off its feet keeps its state: walking in
    // the air would carry it to the target.
    if (_moveState == ZombieMoveState::Moving) {
        _moveState = ZombieMoveState::Physics;
    }
}

// ---- animation ends and ground contact ----------------------------------------------------------

void ZombieController::OnAnimationFinished(std::string_view animationName) {
    // Names that match no ZombieAnimation are ignored. RotateToTarget reports its end through here
    // too, under a name of its own.
    const std::optional<ZombieAnimation> parsed = engine::ParseEnumName<ZombieAnimation>(animationName, true);
    if (!parsed.has_value()) {
        return;
    }
    const ZombieAnimation animation = *parsed;
    if (IsDeathAnimation(animation)) {
        // Only the death of this life ends in the sink, and only once.
        if (IsAlive() || _currentAction == ZombieAction::ReturnToPool || _moveState == ZombieMoveState::Flying ||
            _moveState == ZombieMoveState::Jumping) {
            return;
        }
        // Anything still pending would otherwise play in place of the sink, since actions are
        // taken from the front.
        _actionList.clear();
        AppendAction(ZombieAction::ReturnToPool);
        PlayNextAction();
        return;
    }
    // A dead body neither gets up nor walks again.
    if (!IsAlive()) {
        return;
    }
    switch (animation) {
        // First link of the way back to walking: getting up ends in the turn to the target, and
        // the turn ends in the walk.
        case ZombieAnimation::AfterHandExplosion:
            AppendAction(ZombieAction::Rotating);
            PlayNextAction();
            return;
        case ZombieAnimation::Hit:
        case ZombieAnimation::RotateToTarget:
            // Laying is a zombie that has just got up and turned, Moving one that was hit while
            // walking. During a push or a flight the end is dropped, and the timer or the landing
            // leads back to the walk.
            if (_moveState == ZombieMoveState::Laying || _moveState == ZombieMoveState::Moving) {
                AppendAction(ZombieAction::MovingToBarricades);
                PlayNextAction();
            }
            return;
        default:
            return;
    }
}

void ZombieController::OnCollisionEnter(const engine::Collision& collision) {
    // A walking zombie touches the ground all the time, and one without an action is not in play;
    // neither is landing.
    if (!collision.Object().CompareTag(engine::GroundTag) || _currentAction == ZombieAction::MovingToBarricades ||
        _currentAction == ZombieAction::None || IsSettlingAfterLanding()) {
        return;
    }
    // Ends the higher spin limit that a salto was given at its take-off.
    _rigidBody->SetMaxAngularVelocity(DefaultMaxAngularVelocity);
    AppendAction(IsAlive() ? ZombieAction::LandingAlive : ZombieAction::LandingDied);
    PlayNextAction();
}

void ZombieController::OnCollisionExit(const engine::Collision& collision) {
    // Unlike in OnCollisionEnter, MovingToBarricades is not left out here: a push leaves the
    // current action as it was, so a thrown zombie often leaves the ground while still in that
    // action.
    if (!collision.Object().CompareTag(engine::GroundTag) || _currentAction == ZombieAction::None ||
        IsSettlingAfterLanding()) {
        return;
    }
    AppendAction(ZombieAction::TakingOff);
    PlayNextAction();
}

// ---- actions -------------------------------------------------------------------------------------

void ZombieController::PlayNextAction(const DamageInfo* damage) {
    // Callers append an action before calling this. It plays one action and takes it off the list
    // first, because some actions append the next one and call this again from inside.
    if (_actionList.empty()) {
        engine::Log::Error("ZombieController {}: no action to play", _instanceId);
        return;
    }
    // The walk needs to know what came before it, and the next line overwrites that.
    const ZombieAction previousAction = _currentAction;
    _currentAction = _actionList.front();
    _actionList.erase(_actionList.begin());
    switch (_currentAction) {
        case ZombieAction::MovingToBarricades:
            MoveToBarricades(previousAction);
            return;
        case ZombieAction::HitAndAliveOnGround:
            HitAndAliveOnGround(damage);
            return;
        case ZombieAction::DieOnGround:
            DieOnGround(damage);
            return;
        case ZombieAction::TakingOff:
            TakeOff();
            return;
        case ZombieAction::InFly:
            Fly();
            return;
        case ZombieAction::DieInFly:
            DieInFly(damage);
            return;
        case ZombieAction::LandingAlive:
            LandAlive();
            return;
        case ZombieAction::LandingDied:
            LandDied();
            return;
        case ZombieAction::Jumping:
            Jump();
            return;
        case ZombieAction::Rotating:
            RotateToTarget();
            return;
        case ZombieAction::GettingUp:
            GetUp();
            return;
        case ZombieAction::ReturnToPool:
            SinkAndReturnToPool();
            return;
        case ZombieAction::None:
        case ZombieAction::InSalto:
        case ZombieAction::HitAndAliveInFly:
            return;
    }
}

void ZombieController::AddAnimation(AnimationObjectType kind, const AnimationParameters& parameters,
                                    engine::TweenCallback callback) {
    // The queue does the playing; the step is borrowed from the pool. Most callers clear the queue
    // first, while RotateToTarget and GetUp add to what it holds.
    AnimationObject& step = _animationObjPool.GetZombieAnimation(kind, parameters, std::move(callback));
    _animationQueue->Add(step);
    _animationQueue->PlayNext();
}

void ZombieController::MoveToBarricades(ZombieAction previousAction) {
    // This is what lets OnFixedUpdate drive the velocity again after a push, a hop or getting up.
    _moveState = ZombieMoveState::Moving;
    _stateTimer = 0;
    _rigidBody->SetConstraints(DefaultConstraints);
    _animationQueue->Clear();
    if (previousAction == ZombieAction::Rotating) {
        // The turn already chose and plays the walk.
        return;
    }
    // Acid and fire bosses walk like ordinary zombies.
    const shared::ZombieType type = _model != nullptr ? _model->Type() : shared::ZombieType::Unknown;
    const bool walksAsBoss = _isBoss && type != shared::ZombieType::Acid && type != shared::ZombieType::Fire;
    AddAnimation(AnimationObjectType::ZombieWalk, {.isBoss = walksAsBoss});
}

void ZombieController::HitAndAliveOnGround(const DamageInfo* damage) {
    // The move state is not changed, so a walking zombie keeps advancing on its target while it
    // flinches. The end of the hit clip brings back the walk clip.
    _animationQueue->Clear();
    AddAnimation(AnimationObjectType::ZombieHit, {.damageType = DamageTypeOf(damage)});
}

void ZombieController::DieOnGround(const DamageInfo* damage) {
    // Frozen at the spot where it died, the body waits for its death clip to end, which starts the
    // sink.
    TakeOutOfPhysics();
    _animationQueue->Clear();
    AddAnimation(AnimationObjectType::ZombieDeath, {.damageType = DamageTypeOf(damage)});
}

void ZombieController::TakeOff() {
    _animationQueue->Clear();
    _view->ShowShadow(_isBoss, false);
    // Any other force type leaves the move state and the constraints alone: a knocked-back zombie
    // stays in Physics, and the hop after a landing stays in Jumping with its rotation frozen.
    if (_lastForceType == ForceType::Salto) {
        // Raised before the torque is applied, since the ordinary limit would hold the salto's
        // spin back.
        _rigidBody->SetMaxAngularVelocity(SaltoMaxAngularVelocity);
        _moveState = ZombieMoveState::Flying;
        _rigidBody->SetConstraints(RigidbodyConstraints::None);
        _rigidBody->AddTorque(_saltoAxis * _config.physics.saltoRotation, ForceMode::VelocityChange);
    } else if (_lastForceType == ForceType::ExplosionFly) {
        _rigidBody->SetMaxAngularVelocity(DefaultMaxAngularVelocity);
        _moveState = ZombieMoveState::Flying;
        _rigidBody->SetConstraints(RigidbodyConstraints::None);
        // Each axis is drawn on its own between minus and plus the limit, so no two throws need
        // tumble alike.
        const glm::vec3 tumble{_random.Range(-ExplosionTorqueLimit, ExplosionTorqueLimit),
                               _random.Range(-ExplosionTorqueLimit, ExplosionTorqueLimit),
                               _random.Range(-ExplosionTorqueLimit, ExplosionTorqueLimit)};
        _rigidBody->AddTorque(tumble, ForceMode::Force);
    }
    _stateTimer = 0;
    AppendAction(ZombieAction::InFly);
    PlayNextAction();
}

void ZombieController::Fly() {
    _animationQueue->Clear();
    AddAnimation(AnimationObjectType::ZombieFly);
}

void ZombieController::DieInFly(const DamageInfo* damage) {
    _animationQueue->Clear();
    engine::Transform& transform = GetTransform();
    const glm::vec3 angles = transform.EulerAngles();
    engine::Sequence& upright = _tweens.CreateSequence();
    // Only the pitch goes to zero; a body at (70, 30, 10) is turned to (0, 30, 10) while it falls.
    // Collider and gravity stay on, so that it can still reach the ground.
    upright.Append(engine::Tween::RotateEuler(transform, {0.0F, angles.y, angles.z}, FlyDeathUprightTime));
    AddAnimation(AnimationObjectType::ZombieFlyDeath,
                 {.damageType = DamageTypeOf(damage), .sequence = upright.Handle()});
}

void ZombieController::LandAlive() {
    _actionList.clear();
    // A throw lands twice. The first contact starts a short hop, which marks itself as
    // AfterFlyJump; the second finds that mark and gets the zombie up. Without the mark it would
    // hop again at every landing.
    AppendAction(_lastForceType == ForceType::AfterFlyJump ? ZombieAction::GettingUp : ZombieAction::Jumping);
    PlayNextAction();
}

void ZombieController::LandDied() {
    _rigidBody->SetMaxAngularVelocity(DefaultMaxAngularVelocity);
    TakeOutOfPhysics();
    AppendAction(ZombieAction::ReturnToPool);
    PlayNextAction();
}

void ZombieController::Jump() {
    _lastForceType = ForceType::AfterFlyJump;
    _moveState = ZombieMoveState::Jumping;
    _stateTimer = 0;
    _rigidBody->SetConstraints(RigidbodyConstraints::FreezeRotation);
    // The landing is reported while the body may still be sinking into the ground from its fall;
    // the jump starts from the ground, not from that fall.
    glm::vec3 velocity = _rigidBody->Velocity();
    // A fall of -6 becomes 0 and a rise of 2 stays 2; the sideways speed is kept.
    velocity.y = std::max(velocity.y, 0.0F);
    _rigidBody->SetVelocity(velocity);
    _rigidBody->AddForce({0.0F, _config.physics.afterFlyJumpForce, 0.0F}, ForceMode::Impulse);
    _animationQueue->Clear();
    engine::Transform& transform = GetTransform();
    const glm::vec3 angles = transform.EulerAngles();
    engine::Sequence& tip = _tweens.CreateSequence();
    tip.Append(engine::Tween::RotateEuler(transform, {AfterFlyJumpTilt, angles.y, angles.z},
                                          _config.physics.afterFlyJumpRotationLength));
    AddAnimation(AnimationObjectType::ZombieJump, {.sequence = tip.Handle()});
}

void ZombieController::RotateToTarget() {
    // TakeOff hid the shadow; it comes back only now that the zombie stands again.
    _view->ShowShadow(_isBoss, true);
    AddAnimation(AnimationObjectType::ZombieRotateToTarget, {.transform = &GetTransform(), .target = _target},
                 [this] { OnAnimationFinished("RotateToTarget"); });
}

void ZombieController::GetUp() {
    // Together with the Laying state below, this is what IsSettlingAfterLanding looks for: ground
    // contacts are then ignored while it gets up.
    _lastForceType = ForceType::Unknown;
    _moveState = ZombieMoveState::Laying;
    _stateTimer = 0;
    AddAnimation(AnimationObjectType::ZombieAfterJump, {.transform = &GetTransform()});
}

void ZombieController::SinkAndReturnToPool() {
    // A body that died lying on the ground still has its collider: it must not fight the sink.
    TakeOutOfPhysics();
    _animationQueue->Clear();
    AddAnimation(AnimationObjectType::ZombieDeathFinish, {.transform = &GetTransform()},
                 [this] { OnDeathFinished(); });
}

// Undone in two places: Reset brings back gravity and the constraints, and UpdateInfo enables the
// collider. Calling it twice does no harm, and the way through DieOnGround or LandDied to the sink
// does so.
void ZombieController::TakeOutOfPhysics() {
    _collider->SetEnabled(false);
    _rigidBody->SetUseGravity(false);
    _rigidBody->SetConstraints(RigidbodyConstraints::FreezeAll);
}

bool ZombieController::IsSettlingAfterLanding() const noexcept {
    // Standing up turns the body about its feet and may lift them off the ground for a moment;
    // taken for a flight, that would start the jump and the landing all over again, for ever.
    // Only a new push (which sets the force type) makes it fly from here.
    return IsAlive() && _moveState == ZombieMoveState::Laying && _lastForceType == ForceType::Unknown;
}

void ZombieController::OnDeathFinished() {
    // Only the pointer is dropped: the record went back to its pool at the death and may already
    // show on another zombie.
    _model = nullptr;
    _stateTimer = 0;
    if (_collection != nullptr) {
        _collection->ReturnToPool(*this);
    }
}

// ---- helpers -------------------------------------------------------------------------------------

shared::DamageType ZombieController::DamageTypeOf(const DamageInfo* damage) const noexcept {
    // Null when the action was not started by a hit.
    return damage != nullptr ? damage->DamageType : shared::DamageType::None;
}

glm::quat ZombieController::LookRotation(const glm::vec3& direction, const glm::quat& fallback) noexcept {
    // For a unit direction this length is the sine of its angle to the vertical: 0 for straight up
    // or down, 1 for level. Too close to vertical, no heading can be found, and the caller's
    // rotation is kept.
    if (glm::length(glm::cross(WorldUp, direction)) < MinimumWalkDistance) {
        return fallback;
    }
    // Left-handed: +z faces the direction, +y stays up, as Transform::LookAt does.
    return glm::quatLookAtLH(direction, WorldUp);
}

}  // namespace gravetap::zombies
