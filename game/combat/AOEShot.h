// The base of every area attack: a pooled object that, a moment after it is fired, strikes every
// zombie inside a sphere around its point on the ground, then goes back to its pool by itself.
#pragma once

#include <array>
#include <cstddef>
#include <memory>

#include "engine/scene/Component.h"
#include "engine/scheduling/Routine.h"
#include "engine/scheduling/Scheduler.h"
#include "game/combat/ProjectileParticles.h"
#include "game/combat/ProjectileServices.h"
#include "game/zombies/ZombieHandle.h"

namespace gravetap::engine {
class Collider;
}

namespace gravetap::config {
struct AOEShotSettings;
}  // namespace gravetap::config

namespace gravetap::shared {
class DamageInfo;
}  // namespace gravetap::shared

namespace gravetap::combat {

class ProjectilePool;

class AOEShot : public engine::Component {
public:
    /// The most colliders one strike looks at; any beyond are not struck.
    static constexpr std::size_t ColliderBufferSize = 50;

    /// `settings` are the kind's authored delays, radius and looks; both must outlive the object.
    AOEShot(const ProjectileServices& context, const config::AOEShotSettings& settings);

    /// Makes the particle systems of the strike.
    void Awake() override;
    /// A strike switched off with its object (a reset) neither strikes nor returns.
    void OnDisable() override;

    /// When taken from the pool: remembers it, any old strike and return stopped.
    void Init(ProjectilePool& pool);
    /// Moves to the hit's target on the ground and starts the strike anew; the object keeps the hit
    /// until it is back in its pool.
    virtual void Fire(std::shared_ptr<shared::DamageInfo> hit);
    /// Stops both routines and hands the object to its pool; harmless when it is already back.
    void ReturnToPool(const shared::DamageInfo& hit);
    /// Called by the pool as it takes the object back.
    void OnReturnedToPool() noexcept;

    [[nodiscard]] float Radius() const noexcept { return _radius; }
    [[nodiscard]] float InvokeDelay() const noexcept { return _invokeDelay; }
    [[nodiscard]] float ReturnDelay() const noexcept { return _returnDelay; }
    /// Taken from the pool and not yet given back.
    [[nodiscard]] bool IsTaken() const noexcept { return _projectilePool != nullptr; }
    /// Fired and not yet struck.
    [[nodiscard]] bool IsStriking() const noexcept;
    [[nodiscard]] const ProjectileParticles& Particles() const noexcept { return _particles; }

protected:
    /// Waits, strikes, starts the return and plays the sound.
    virtual engine::Routine FireTask(std::shared_ptr<shared::DamageInfo> hit);

private:
    engine::Routine WaitForReturn(std::shared_ptr<shared::DamageInfo> hit);
    void Strike(shared::DamageInfo& hit);
    void StopRoutines() noexcept;

    float _invokeDelay;
    float _returnDelay;
    float _radius;
    engine::ScheduleHandle _waitForReturn;
    std::array<engine::Collider*, ColliderBufferSize> _colliders{};
    /// The zombies struck, taken before the first of them is: a zombie gone meanwhile is passed over.
    std::array<zombies::ZombieHandle, ColliderBufferSize> _struck{};
    ProjectilePool* _projectilePool = nullptr;
    engine::ScheduleHandle _fireTask;
    ProjectileServices _context;
    const config::AOEShotSettings& _settings;
    ProjectileParticles _particles;
};

}  // namespace gravetap::combat
