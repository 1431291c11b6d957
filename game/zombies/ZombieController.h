// The scene half of a zombie: walks its body at the zombie target, reacts to hits with a short hit
// animation or a physics push, flies, lands, gets up, and on death sinks and goes back to its pool.
#pragma once

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/physics/RigidbodyConstraints.h"
#include "engine/scene/Component.h"
#include "engine/tween/TweenCallback.h"
#include "game/shared/DamageInfo.h"
#include "game/zombies/AnimationObjectType.h"
#include "game/zombies/AnimationParameters.h"
#include "game/zombies/ForceType.h"
#include "game/zombies/ZombieAction.h"
#include "game/zombies/ZombieHandle.h"
#include "game/zombies/ZombieLifeState.h"
#include "game/zombies/ZombieMoveState.h"

namespace gravetap::engine {
class BoxCollider;
class CapsuleCollider;
class Collider;
class IRandom;
class Rigidbody;
class TweenEngine;
}  // namespace gravetap::engine

namespace gravetap::shared {
class DotItem;
class Signals;
}  // namespace gravetap::shared

namespace gravetap::config {
class ZombieConfig;
}  // namespace gravetap::config

namespace gravetap::world {
class MapData;
}  // namespace gravetap::world


namespace gravetap::zombies {

class AnimationObjectPool;
class Zombie;
class ZombieAnimationQueue;
class ZombieCollection;
class ZombiePool;
class ZombieView;

class ZombieController final : public engine::Component {
public:
    /// What a list of the zombies in one place reserves: more than the field holds at once, so that
    /// zombies walking in and out of it never make it grow.
    static constexpr std::size_t FieldRoom = 64;
    /// Spin limits of the body, in radians per second.
    static constexpr float DefaultMaxAngularVelocity = 7.0F;
    static constexpr float SaltoMaxAngularVelocity = 20.0F;
    /// Upright while walking: only the heading turns.
    static constexpr engine::RigidbodyConstraints DefaultConstraints =
        engine::RigidbodyConstraints::FreezeRotationX | engine::RigidbodyConstraints::FreezeRotationZ;
    /// How far below the blast centre the Hand's explosions push from, so that they also lift.
    static constexpr float ExplosionUpwardsModifier = 0.7F;
    /// Each axis of the tumbling torque of a thrown body is drawn from [-limit, limit].
    static constexpr float ExplosionTorqueLimit = 1000.0F;
    /// Seconds a body killed in the air takes to turn upright.
    static constexpr float FlyDeathUprightTime = 0.5F;
    /// Degrees a body tips forward during its jump after a flight.
    static constexpr float AfterFlyJumpTilt = 75.0F;

    /// The collaborators; all must outlive the controller.
    struct Services {
        const config::ZombieConfig& config;
        world::MapData& mapData;
        const shared::DamageInfo::Factory& damageFactory;
        AnimationObjectPool& animationObjPool;
        shared::Signals& signals;
        engine::TweenEngine& tweens;
        engine::IRandom& random;
    };

    /// The object must already hold its Rigidbody, CapsuleCollider, BoxCollider and, in a child,
    /// its ZombieView (ZombieObjectBuilder makes it so).
    explicit ZombieController(const Services& services);
    ~ZombieController() override;

    /// Creation of the object: finds its parts and starts from the walking, living state.
    void Awake() override;

    /// At spawn: shows `model` at `spawnPosition`. `queue` is kept for the object's lifetime; null
    /// keeps the one it has (a controller that never got one throws std::logic_error).
    void UpdateInfo(Zombie& model, const glm::vec3& spawnPosition, std::unique_ptr<ZombieAnimationQueue> queue,
                    ZombieCollection& collection);
    [[nodiscard]] bool HasAnimationQueue() const noexcept { return _animationQueue != nullptr; }

    /// Right after registration: faces the target and starts walking.
    void OnStart();
    /// Every physics step, from the collection: walks while it is meant to.
    void OnFixedUpdate();
    /// Every second, from the collection: lets pushed zombies walk again and clears bodies that
    /// stay stuck after their push.
    void OnPhysicsForceTimer();

    /// The death a hit causes is settled once the hit is over (see ZombiePool::HeldReturns).
    void TakeDamage(const shared::DamageInfo& damage);
    /// From the record, after a hit that left it alive.
    void ZombieModelHit(const shared::DamageInfo& damage);
    /// From the record, after the hit that killed it.
    void ZombieModelDied(const shared::DamageInfo& damage);
    /// A puddle's item starts on the zombie (and deals its first tick).
    void EnableDot(std::shared_ptr<shared::DotItem> dot);
    void DisableDot(const shared::DotItem& dot);

    /// A baked animation of the body (or the turn to the target) ended; the name is matched
    /// ignoring case, and names of no animation are ignored.
    void OnAnimationFinished(std::string_view animationName);

    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnCollisionExit(const engine::Collision& collision) override;

    /// The record's answer, or true once this zombie died. Without a record the object first goes
    /// back to its pool (if it is still out of it).
    [[nodiscard]] bool IsDead();
    [[nodiscard]] glm::vec3 GetPosition() const;
    [[nodiscard]] int GetInstanceID() const noexcept { return _instanceId; }
    /// Given by the collection at every spawn; stale once the zombie has left the road.
    [[nodiscard]] ZombieHandle Handle() const noexcept { return _handle; }
    void SetHandle(ZombieHandle handle) noexcept { _handle = handle; }
    /// The pool of the collection it was spawned into; null before its first spawn.
    [[nodiscard]] ZombiePool* Pool() const noexcept;
    /// Fixed at spawn.
    [[nodiscard]] bool IsBoss() const noexcept { return _isBoss; }
    /// The record shown, or null while pooled.
    [[nodiscard]] Zombie* Model() const noexcept { return _model; }
    [[nodiscard]] ZombieAction CurrentAction() const noexcept { return _currentAction; }
    [[nodiscard]] ZombieMoveState MoveState() const noexcept { return _moveState; }
    [[nodiscard]] ZombieLifeState LifeState() const noexcept { return _lifeState; }
    [[nodiscard]] ForceType LastForceType() const noexcept { return _lastForceType; }
    /// Ticks of the physics-force timer since the last change of state.
    [[nodiscard]] int StateTimer() const noexcept { return _stateTimer; }
    /// Whichever of the two colliders is in use (the capsule before the first spawn).
    [[nodiscard]] engine::Collider& ActiveCollider() const noexcept;
    [[nodiscard]] engine::Rigidbody& Body() const noexcept { return *_rigidBody; }
    [[nodiscard]] ZombieView& View() const noexcept { return *_view; }

    /// Back to the state of a new object, ready for the next spawn; the record is let go.
    void Reset();
    /// When a death effect takes the body's place: straight back to the pool.
    void ForceReturnToPool();

private:
    void AppendAction(ZombieAction action) { _actionList.push_back(action); }
    /// Takes the first pending action and runs its handler; `damage` is the hit behind it, if any.
    void PlayNextAction(const shared::DamageInfo* damage = nullptr);
    /// A step of `kind` from the pool, queued and started at once.
    void AddAnimation(AnimationObjectType kind, const AnimationParameters& parameters = {},
                      engine::TweenCallback callback = {});

    // ---- action handlers --------------------------------------------------------------------
    void MoveToBarricades(ZombieAction previousAction);
    void HitAndAliveOnGround(const shared::DamageInfo* damage);
    void DieOnGround(const shared::DamageInfo* damage);
    void TakeOff();
    void Fly();
    void DieInFly(const shared::DamageInfo* damage);
    void LandAlive();
    void LandDied();
    void Jump();
    void RotateToTarget();
    void GetUp();
    void SinkAndReturnToPool();

    void ApplyPhysicsReaction(const shared::DamageInfo& damage);
    /// A walking zombie hands its body to the push until the take-off or the second timer tick.
    void StopWalkingForPush() noexcept;
    /// Collider off, no gravity, nothing moves: the body is no longer part of the physics.
    void TakeOutOfPhysics();
    /// Getting up and turning to the target after a flight: ground contacts mean nothing then.
    [[nodiscard]] bool IsSettlingAfterLanding() const noexcept;
    /// The body's sink has ended.
    void OnDeathFinished();
    void RaiseGold(const shared::DamageInfo& damage);
    [[nodiscard]] bool IsAlive() const noexcept { return _lifeState == ZombieLifeState::Alive; }
    [[nodiscard]] shared::DamageType DamageTypeOf(const shared::DamageInfo* damage) const noexcept;
    /// The rotation that turns the body's +z along `direction`; `fallback` for a vertical one.
    [[nodiscard]] static glm::quat LookRotation(const glm::vec3& direction, const glm::quat& fallback) noexcept;

    const config::ZombieConfig& _config;
    world::MapData& _mapData;
    const shared::DamageInfo::Factory& _damageFactory;
    AnimationObjectPool& _animationObjPool;
    shared::Signals& _signals;
    engine::TweenEngine& _tweens;
    engine::IRandom& _random;

    ZombieView* _view = nullptr;
    engine::CapsuleCollider* _zombieCollider = nullptr;
    engine::BoxCollider* _bossCollider = nullptr;
    engine::Rigidbody* _rigidBody = nullptr;
    engine::Collider* _collider = nullptr;
    const engine::Transform* _target = nullptr;
    Zombie* _model = nullptr;
    ZombieCollection* _collection = nullptr;
    std::unique_ptr<ZombieAnimationQueue> _animationQueue;

    int _instanceId = 0;
    ZombieHandle _handle;
    int _ignoreRaycastLayer = 0;
    bool _isBoss = false;
    ForceType _lastForceType = ForceType::Unknown;
    ZombieLifeState _lifeState = ZombieLifeState::Alive;
    ZombieMoveState _moveState = ZombieMoveState::Moving;
    glm::vec3 _saltoAxis{0.0F};
    ZombieAction _currentAction = ZombieAction::None;
    std::vector<ZombieAction> _actionList;
    int _stateTimer = 0;
};

}  // namespace gravetap::zombies
