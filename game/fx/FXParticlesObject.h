// A pooled burst of ricochet sparks: placed on the ground under a hit, fired, and back in its pool
// after its return time, or at once when the pool is reset.
#pragma once

#include <glm/vec3.hpp>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scheduling/Scheduler.h"
#include "game/shared/Character.h"

namespace gravetap::engine {
class ParticleSystem;
}

namespace gravetap::fx {

class FXManager;

class FXParticlesObject final : public engine::Component {
public:
    FXParticlesObject(engine::Scheduler& scheduler, float returnTime, std::vector<engine::ParticleSystem*> particles)
        : _returnTime(returnTime), _particles(std::move(particles)), _scheduler(scheduler) {}

    /// The pool it goes back to; cancels a pending return.
    void Init(FXManager& pool);
    /// On the ground under `position` (its height dropped), fired by `character`.
    void UpdateInfo(const glm::vec3& position, shared::Character character);
    /// Plays the sparks and returns the burst after its return time.
    void Fire();
    /// Cancels the pending return and returns the burst now.
    void ForceReturn();
    [[nodiscard]] shared::Character FXType() const noexcept { return _character; }
    [[nodiscard]] bool IsOut() const noexcept { return _scheduler.IsScheduled(_returnTimer); }

private:
    void Return();

    float _returnTime;
    std::vector<engine::ParticleSystem*> _particles;
    engine::Scheduler& _scheduler;
    engine::ScheduleHandle _returnTimer;
    shared::Character _character = shared::Character::Hand;
    FXManager* _pool = nullptr;
};

}  // namespace gravetap::fx
