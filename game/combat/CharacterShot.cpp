// Launch, landing and loss of a projectile. A landing is guarded by the pool hand-over, so that two
// touches of the ground in one step set off one strike only.
#include "game/combat/CharacterShot.h"

#include <exception>
#include <utility>

#include "engine/logging/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ForceMode.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/SceneObject.h"
#include "game/combat/AOEShot.h"
#include "game/combat/ProjectilePool.h"
#include "game/combat/PuddleController.h"
#include "game/config/ProjectilesConfig.h"
#include "game/shared/DamageInfo.h"

namespace gravetap::combat {

CharacterShot::CharacterShot(const ProjectileServices& context, const config::CharacterShotSettings& settings)
    : _context(context), _settings(settings) {}

void CharacterShot::Awake() {
    engine::SceneObject& object = Owner();
    object.SetLayer(engine::IgnoreRaycastLayer);
    _rigidbody = &object.AddComponent<engine::Rigidbody>(_context.physics);
    _rigidbody->SetMass(Mass);
    BuildShape();
    _particles.Make(_context, GetTransform(), _settings.particles);
}

void CharacterShot::BuildShape() {
    auto& sphere = Owner().AddComponent<engine::SphereCollider>(_context.physics, _settings.radius);
    // As a trigger the sphere reports its touches to OnTriggerEnter instead of being pushed back
    // by what it meets.
    sphere.SetIsTrigger(true);
}

void CharacterShot::OnDisable() {
    _context.scheduler.Cancel(_lossTimer);
}

void CharacterShot::Init(ProjectilePool& pool) {
    // Has to happen before the shot can land or get lost: Land and OnLost use this pointer without
    // a null check, and OnReturnedToPool clears it.
    _projectilePool = &pool;
    _context.scheduler.Cancel(_lossTimer);
}

void CharacterShot::Fire(std::shared_ptr<shared::DamageInfo> hit, const glm::vec3& startPosition,
                         const glm::vec3& speed) {
    _damageInfo = std::move(hit);
    SwitchProjectileModel();
    _rigidbody->SetPosition(startPosition);
    // A pooled shot may still carry the motion of its last flight, and an impulse adds to the
    // current velocity. Without the two resets the old motion would bend the new path. The impulse
    // is divided by the mass, so 10 at mass 2 would give a speed of 5.
    _rigidbody->SetVelocity(glm::vec3{0.0F});
    _rigidbody->SetAngularVelocity(glm::vec3{0.0F});
    _rigidbody->AddForce(speed, engine::ForceMode::Impulse);
    _particles.Play();
    _context.scheduler.Cancel(_lossTimer);
    // The callback holds a bare `this`, and a timer left from an earlier flight would end a later
    // one too soon. Hence the cancel before each new delay, on disabling and on the return to the
    // pool.
    _lossTimer = _context.scheduler.Delay(LostAfterSeconds, [this] { OnLost(); });
}

void CharacterShot::OnTriggerEnter(engine::Collider& other) {
    // Anything but ground is ignored, so the shot flies through zombies on its way.
    if (!IsTaken() || _damageInfo == nullptr || !other.Owner().CompareTag(engine::GroundTag)) {
        return;
    }
    Land();
}

void CharacterShot::OnReturnedToPool() noexcept {
    _context.scheduler.Cancel(_lossTimer);
    _particles.Stop();
    _damageInfo.reset();
    _projectilePool = nullptr;
}

void CharacterShot::Land() {
    // The hit and the pool are held locally because the return to the pool clears both members.
    const std::shared_ptr<shared::DamageInfo> hit = _damageInfo;
    ProjectilePool& pool = *_projectilePool;
    // A weapon with no strike of its kind is a configuration error; the shot still goes back.
    try {
        // It strikes at the hit's target, not where the shot touched down.
        pool.GetCharacterAOE(*hit).Fire(hit);
        // If fetching or firing the strike throws, the puddle is skipped as well.
        if (hit->HasTag(shared::WeaponTag::Puddle)) {
            pool.GetPuddle(hit->Character, hit->DamageType).Fire(hit);
        }
    } catch (const std::exception& error) {
        engine::Log::Exception("CharacterShot landing", error);
    }
    pool.ReturnCharProjectile(*this);
}

void CharacterShot::OnLost() {
    if (!IsTaken()) {
        return;
    }
    // Read before the return, while the shot is still where it was lost.
    const glm::vec3 position = GetTransform().Position();
    engine::Log::Warn("CharacterShot lost: no ground met within {} s (last at {}, {}, {})", LostAfterSeconds,
                      position.x, position.y, position.z);
    _projectilePool->ReturnCharProjectile(*this);
}

}  // namespace gravetap::combat
