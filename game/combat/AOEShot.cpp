// The strike and the return are two routines so that the object stays on the road for its effect
// after it has dealt its damage; both end when the object goes back, whoever sends it there.
#include "game/combat/AOEShot.h"

#include <utility>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/combat/IExplosionSound.h"
#include "game/combat/ProjectilePool.h"
#include "game/config/ProjectilesConfig.h"
#include "game/shared/DamageInfo.h"
#include "game/zombies/ZombieCollection.h"
#include "game/zombies/ZombiePool.h"

namespace gravetap::combat {

AOEShot::AOEShot(const ProjectileServices& context, const config::AOEShotSettings& settings)
    : _invokeDelay(settings._invokeDelay),
      _returnDelay(settings._returnDelay),
      _radius(settings._radius),
      _context(context),
      _settings(settings) {}

void AOEShot::Awake() {
    _particles.Make(_context, GetTransform(), _settings.particles);
}

void AOEShot::OnDisable() {
    StopRoutines();
}

void AOEShot::Init(ProjectilePool& pool) {
    _projectilePool = &pool;
    StopRoutines();
}

void AOEShot::Fire(std::shared_ptr<shared::DamageInfo> hit) {
    const glm::vec3 target = hit->TargetPosition;
    GetTransform().SetPosition(glm::vec3{target.x, 0.0F, target.z});
    // A shot fired anew belongs to its new hit alone: the old one neither strikes nor returns it.
    StopRoutines();
    _fireTask = _context.scheduler.StartRoutine(FireTask(std::move(hit)));
}

void AOEShot::ReturnToPool(const shared::DamageInfo& hit) {
    StopRoutines();
    if (_projectilePool != nullptr) {
        _projectilePool->ReturnCharacterAOE(*this, hit);
    }
}

void AOEShot::OnReturnedToPool() noexcept {
    StopRoutines();
    _particles.Stop();
    _projectilePool = nullptr;
}

bool AOEShot::IsStriking() const noexcept {
    return _context.scheduler.IsScheduled(_fireTask);
}

engine::Routine AOEShot::FireTask(std::shared_ptr<shared::DamageInfo> hit) {
    co_await engine::WaitSeconds{_invokeDelay};
    Strike(*hit);
    _context.scheduler.Cancel(_waitForReturn);
    _waitForReturn = _context.scheduler.StartRoutine(WaitForReturn(hit));
    if (_context.explosionSound != nullptr) {
        _context.explosionSound->PlayExplosionSound(hit->Character, hit->WeaponIndex);
    }
}

engine::Routine AOEShot::WaitForReturn(std::shared_ptr<shared::DamageInfo> hit) {
    co_await engine::WaitSeconds{_returnDelay};
    ReturnToPool(*hit);
}

void AOEShot::Strike(shared::DamageInfo& hit) {
    _particles.Play();
    const std::size_t found =
        _context.physics.OverlapSphere(GetTransform().Position(), _radius, engine::AllLayers, _colliders);
    // Every zombie struck reads the same record: its physics reaction reaches as far as the strike.
    hit.UpdateInfo(_radius);
    zombies::ZombieCollection& road = _context.zombieCollection;
    for (std::size_t index = 0; index < found; ++index) {
        _struck[index] = zombies::ZombieCollection::HandleOf(*_colliders[index]);
    }
    // The strike is one hit: the deaths it causes are settled once every zombie in it has been struck.
    const zombies::ZombiePool::HeldReturns held(&road.Pool());
    for (std::size_t index = 0; index < found; ++index) {
        road.DealDamageToZombie(_struck[index], hit);
    }
}

void AOEShot::StopRoutines() noexcept {
    _context.scheduler.Cancel(_fireTask);
    _context.scheduler.Cancel(_waitForReturn);
}

}  // namespace gravetap::combat
