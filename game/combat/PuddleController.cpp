// The puddle's life is one tween sequence: the grow after a short delay, the authored time counted
// from the grow's start, then the shrink, whose end sends it back.
#include "game/combat/PuddleController.h"

#include <algorithm>
#include <utility>

#include "engine/logging/Log.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenEngine.h"
#include "game/combat/ProjectilePool.h"
#include "game/config/ProjectilesConfig.h"
#include "game/shared/DamageInfo.h"
#include "game/shared/DotSettings.h"
#include "game/zombies/ZombieCollection.h"
#include "game/zombies/ZombieController.h"

namespace gravetap::combat {

// Spreads a hit's damage over time through a trigger volume. The pool calls Init and then Fire,
// which stores the hit and starts the tween sequence; the trigger callbacks give the hit's Dot to
// zombies and take it away, with _zombiesInside recording who still holds it. The sequence's end
// calls ReturnToPool, and the pool answers with OnReturnedToPool, which clears the state for the
// next use. Whatever replaces or drops _damageInfo must call TakeBackDots first, since the Dot to
// be disabled is read from that hit.
PuddleController::PuddleController(const ProjectileServices& context, const config::PuddleSettings& settings)
    : _context(context), _settings(settings) {}

void PuddleController::Awake() {
    engine::SceneObject& object = Owner();
    object.SetLayer(engine::IgnoreRaycastLayer);
    _volume = &object.AddComponent<engine::SphereCollider>(_context.physics, _settings.radius);
    _volume->SetIsTrigger(true);
    _zombiesInside.reserve(ExpectedZombiesInside);
    _particles.Make(_context, GetTransform(), _settings.particles);
}

// Stops only the sequence. The hit, the list of zombies and the pool pointer stay, so IsTaken
// still answers true until the pool takes the puddle back.
void PuddleController::OnDisable() {
    _routine.Kill();
}

// Must come before Fire: without a pool pointer ReturnToPool does nothing, and the puddle would
// stay out after its shrink.
void PuddleController::Init(ProjectilePool& pool) {
    _projectilePool = &pool;
    _routine.Kill();
}

// The later end of the two tweens. With a puddleDuration of 5 the grow ends at 0.5 + 1 = 1.5 s and
// the shrink at 1 + 5 + 1 = 7 s, so the result is 7.
float PuddleController::LifeSeconds() const noexcept {
    return std::max(GrowDelaySeconds + GrowSeconds,
                    GrowSeconds + _context.dotSettings.puddleDuration + ShrinkSeconds);
}

void PuddleController::Fire(std::shared_ptr<shared::DamageInfo> hit) {
    // A hit without a Dot is only logged: the puddle still grows, shrinks and returns, and the
    // trigger callbacks skip it.
    if (hit->Dot == nullptr) {
        engine::Log::Error(
            "PuddleController: the hit of {} carries no damage over time; the puddle hands nothing over",
            engine::EnumName(hit->Character));
    }
    // Zombies inside a puddle fired anew keep nothing of its old hit.
    TakeBackDots();
    _damageInfo = std::move(hit);
    const glm::vec3 target = _damageInfo->TargetPosition;
    engine::Transform& transform = GetTransform();
    transform.SetPosition(glm::vec3{target.x, 0.0F, target.z});
    // A sequence left from an earlier Fire would otherwise reach its end and return the puddle in
    // the middle of its new life.
    _routine.Kill();
    _particles.Play();
    engine::Sequence& life = _context.tweens.CreateSequence();
    life.Insert(GrowDelaySeconds, engine::Tween::Scale(transform, 1.0F, GrowSeconds, engine::Ease::Linear));
    life.Insert(GrowSeconds + _context.dotSettings.puddleDuration,
                engine::Tween::Scale(transform, 0.0F, ShrinkSeconds, engine::Ease::Linear));
    life.OnComplete([this] { ReturnToPool(); });
    _routine = life.Play();
}

void PuddleController::OnTriggerEnter(engine::Collider& other) {
    if (_damageInfo == nullptr || _damageInfo->Dot == nullptr) {
        return;
    }
    // The entry is matched by index alone, so a zombie entering under a newer handle with the same
    // index overwrites the old one. The list keeps one entry for it, and TakeBackDots looks up the
    // current life.
    const zombies::ZombieHandle handle = zombies::ZombieCollection::HandleOf(other);
    zombies::ZombieController* zombie = _context.zombieCollection.Find(handle);
    if (zombie == nullptr) {
        return;
    }
    if (const auto inside = FindInside(handle); inside != _zombiesInside.end()) {
        *inside = handle;
    } else {
        _zombiesInside.push_back(handle);
    }
    zombie->EnableDot(_damageInfo->Dot);
}

void PuddleController::OnTriggerExit(engine::Collider& other) {
    const zombies::ZombieHandle handle = zombies::ZombieCollection::HandleOf(other);
    // Erased before the lookup, so the entry goes even when the collection no longer finds the
    // zombie.
    if (const auto inside = FindInside(handle); inside != _zombiesInside.end()) {
        _zombiesInside.erase(inside);
    }
    zombies::ZombieController* zombie = _context.zombieCollection.Find(handle);
    if (zombie != nullptr && _damageInfo != nullptr && _damageInfo->Dot != nullptr) {
        zombie->DisableDot(*_damageInfo->Dot);
    }
}

std::vector<zombies::ZombieHandle>::iterator PuddleController::FindInside(zombies::ZombieHandle handle) {
    return std::find_if(_zombiesInside.begin(), _zombiesInside.end(),
                        [handle](zombies::ZombieHandle inside) { return inside.index == handle.index; });
}

// The order matters: TakeBackDots needs the hit that the next line releases. Clearing the pool
// pointer makes IsTaken false and turns a late ReturnToPool into a no-op.
void PuddleController::OnReturnedToPool() {
    _routine.Kill();
    _particles.Stop();
    TakeBackDots();
    _damageInfo.reset();
    _projectilePool = nullptr;
}

void PuddleController::ReturnToPool() {
    if (_projectilePool != nullptr && _damageInfo != nullptr) {
        _projectilePool->ReturnPuddle(*this, *_damageInfo);
    }
}

// Switching the volume off reports no exits: a zombie still touching the shrunk puddle (one standing
// on its centre) would otherwise keep the item after the puddle is gone.
void PuddleController::TakeBackDots() {
    if (_damageInfo != nullptr && _damageInfo->Dot != nullptr) {
        // A zombie that died inside and has left the road since holds nothing of it any more.
        for (const zombies::ZombieHandle handle : _zombiesInside) {
            if (zombies::ZombieController* zombie = _context.zombieCollection.Find(handle)) {
                zombie->DisableDot(*_damageInfo->Dot);
            }
        }
    }
    // Cleared even when there was no Dot to take back, so no handle carries over to the next hit.
    _zombiesInside.clear();
}

}  // namespace gravetap::combat
