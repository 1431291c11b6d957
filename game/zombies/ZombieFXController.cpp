// Placement, play routine and return of a zombie effect. The routine and the pool hand-over are
// guarded so that an effect returned early (its zombie reset) is never returned a second time.
#include "game/zombies/ZombieFXController.h"

#include <string>
#include <utility>

#include "engine/render/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/config/ZombieConfig.h"
#include "game/zombies/ZombieFXPool.h"

namespace gravetap::zombies {

// Plays pooled particle effects through a repeatable cycle: Init marks the object as taken,
// UpdateInfo places it, and Play starts the particles and a timed routine. The routine's end and
// an early return both go through ReturnToPool, and the pool answers with OnReturnedToPool. The
// pool pointer doubles as the taken flag, so clearing it there turns later return calls into
// no-ops.
ZombieFXController::ZombieFXController(const ZombieFXServices& context, const config::ZombieFXSettings& settings)
    : _context(context),
      _settings(settings),
      _removeZombie(settings._removeZombie),
      _playTime(settings._playTime) {}

void ZombieFXController::Awake() {
    _particles.reserve(_settings.particles.size());
    for (std::size_t index = 0; index < _settings.particles.size(); ++index) {
        // Three authored looks give children Particles0 to Particles2, which are kept for reuse
        // across plays.
        engine::SceneObject& child =
            _context.scene.CreateObject("Particles" + std::to_string(index), &GetTransform());
        _particles.push_back(&child.AddComponent<engine::ParticleSystem>(
            _context.particles, _context.time, _context.random, _settings.particles[index]));
    }
}

void ZombieFXController::UpdateInfo(bool isBoss, engine::Transform* parent, const engine::Transform* target,
                                    const ZombieFXExtra* /*extra: only effects that copy the body read it*/) {
    engine::Transform& transform = GetTransform();
    transform.SetParent(parent, false);
    if (parent != nullptr) {
        transform.SetLocalPosition(glm::vec3{0.0F});
    } else {
        // With neither parent nor target the effect lands at the world origin.
        transform.SetPosition(target != nullptr ? target->Position() : glm::vec3{0.0F});
    }
    transform.SetLocalRotation(glm::quat{1.0F, 0.0F, 0.0F, 0.0F});
    const config::ZombieMiscSettings& misc = _context.zombieConfig.miscSettings;
    transform.SetLocalScale(glm::vec3{isBoss ? misc.zombieFxBossScale : misc.zombieFxScale});
}

void ZombieFXController::Init(ZombieFXPool& pool, shared::ZombieFX type) {
    _pool = &pool;
    _fxType = type;
    // UpdateInfo overwrites this scale, so Init has to run before it or the boss or ordinary size
    // is lost.
    GetTransform().SetLocalScale(glm::vec3{1.0F});
    _context.scheduler.Cancel(_playRoutine);
}

void ZombieFXController::Play() {
    for (engine::ParticleSystem* particles : _particles) {
        particles->Play();
    }
    StartRoutine();
}

void ZombieFXController::ReturnToPool() {
    _context.scheduler.Cancel(_playRoutine);
    if (_pool != nullptr) {
        _pool->ReturnFX(*this);
    }
}

void ZombieFXController::OnReturnedToPool() {
    _context.scheduler.Cancel(_playRoutine);
    _pool = nullptr;
    // The listener is cleared before the call, so one it registers during the callback is kept.
    if (ZombieFXListener* listener = std::exchange(_listener, nullptr)) {
        listener->OnFXReturned(*this);
    }
}

engine::Routine ZombieFXController::PlayRoutine() {
    // With a play time of 2 seconds, the particles stop at 2 and the effect returns at about 3.
    co_await engine::WaitSeconds{_playTime};
    StopParticles();
    co_await engine::WaitSeconds{FadeOutSeconds};
    ReturnToPool();
}

void ZombieFXController::StartRoutine() {
    // Without this, a replay would leave the earlier routine running, and it would return the
    // effect too soon.
    _context.scheduler.Cancel(_playRoutine);
    _playRoutine = _context.scheduler.StartRoutine(PlayRoutine());
}

void ZombieFXController::StopParticles() noexcept {
    for (engine::ParticleSystem* particles : _particles) {
        particles->Stop();
    }
}

}  // namespace gravetap::zombies
