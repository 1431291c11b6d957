// Sparks already in the air finish their flight after the return; only new emission stops.
#include "game/fx/FXParticlesObject.h"

#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/fx/FXManager.h"

namespace gravetap::fx {

// Runs one spark burst from placing to return: UpdateInfo puts it on the ground, Fire plays the
// sparks and starts the timer, and Return stops them and hands the burst to its pool. The pending
// timer is also what IsOut reads, so Init and ForceReturn cancel it first.
void FXParticlesObject::Init(FXManager& pool) {
    _pool = &pool;
    _scheduler.Cancel(_returnTimer);
    _returnTimer = {};
}

void FXParticlesObject::UpdateInfo(const glm::vec3& position, shared::Character character) {
    Owner().GetTransform().SetPosition({position.x, 0.0F, position.z});
    _character = character;
}

void FXParticlesObject::Fire() {
    for (engine::ParticleSystem* particles : _particles) {
        particles->Play();
    }
    // Firing again restarts the wait; an old timer left running would return the burst early.
    _scheduler.Cancel(_returnTimer);
    _returnTimer = _scheduler.Delay(_returnTime, [this] { Return(); });
}

void FXParticlesObject::ForceReturn() {
    _scheduler.Cancel(_returnTimer);
    _returnTimer = {};
    Return();
}

void FXParticlesObject::Return() {
    for (engine::ParticleSystem* particles : _particles) {
        particles->Stop();
    }
    if (_pool != nullptr) {
        _pool->ReturnRicochet(*this);
    }
}

}  // namespace gravetap::fx
