// The base of every zombie effect: a pooled object of particle systems that places itself on a
// zombie, plays for its authored time, stops its particles, lets them fade for a second and goes
// back to its pool by itself.
#pragma once

#include <span>
#include <vector>

#include "engine/loop/GameTime.h"
#include "engine/scene/Component.h"
#include "engine/scheduling/Routine.h"
#include "engine/scheduling/Scheduler.h"
#include "game/config/ZombieFXConfig.h"
#include "game/shared/ZombieFX.h"
#include "game/zombies/ZombiePose.h"

namespace gravetap::engine {
class IRandom;
class MeshRegistry;
class ParticleRegistry;
class ParticleSystem;
class Scene;
class Transform;
}  // namespace gravetap::engine
namespace gravetap::config {
class ZombieConfig;
struct ZombieSettings;
}  // namespace gravetap::config


namespace gravetap::zombies {

class ZombieFXController;
class ZombieFXPool;

/// What every effect object is made with; all of it must outlive the effects.
struct ZombieFXServices {
    engine::Scene& scene;
    engine::Scheduler& scheduler;
    const engine::GameTime& time;
    engine::IRandom& random;
    engine::ParticleRegistry& particles;
    engine::MeshRegistry& meshes;
    const config::ZombieConfig& zombieConfig;
    const config::ZombieFXConfig& fxConfig;
};

/// What a death effect that replaces the body is told of the zombie it replaces.
struct ZombieFXExtra {
    const ZombiePose& pose;                 ///< the body's pose as it shows now
    const config::ZombieSettings& settings;  ///< the zombie's looks
};

/// Told when an effect goes back to its pool, whoever sent it there.
class ZombieFXListener {
public:
    virtual ~ZombieFXListener() = default;
    virtual void OnFXReturned(ZombieFXController& fx) = 0;
};

class ZombieFXController : public engine::Component {
public:
    /// Seconds between stopping the particles and going back to the pool: the last ones fade out.
    static constexpr double FadeOutSeconds = 1.0;

    ZombieFXController(const ZombieFXServices& context, const config::ZombieFXSettings& settings);

    /// Makes one particle system per authored look, each on a child object.
    void Awake() override;

    /// Places the effect: under `parent` at its origin, or (no parent) at `target`'s position; no
    /// turn, and the effect scale of a boss or an ordinary zombie.
    virtual void UpdateInfo(bool isBoss, engine::Transform* parent, const engine::Transform* target,
                            const ZombieFXExtra* extra);
    /// When taken from the pool: remembers the pool and the kind, scale one, any old play stopped.
    virtual void Init(ZombieFXPool& pool, shared::ZombieFX type);
    /// Starts every particle system and the play routine, which ends by returning the effect.
    virtual void Play();
    /// Stops the routine and hands the effect to its pool; harmless when it is already back.
    void ReturnToPool();
    /// Called by the pool as it takes the effect back: no longer taken, no routine, and the
    /// listener told.
    void OnReturnedToPool();

    /// Receives the next return to the pool (once); null for nobody.
    void SetListener(ZombieFXListener* listener) noexcept { _listener = listener; }

    [[nodiscard]] bool RemovesZombie() const noexcept { return _removeZombie; }
    [[nodiscard]] float PlayTime() const noexcept { return _playTime; }
    [[nodiscard]] shared::ZombieFX FXType() const noexcept { return _fxType; }
    /// Taken from the pool and not yet given back.
    [[nodiscard]] bool IsTaken() const noexcept { return _pool != nullptr; }
    /// The play routine runs.
    [[nodiscard]] bool IsPlaying() const noexcept { return _context.scheduler.IsScheduled(_playRoutine); }
    [[nodiscard]] std::span<engine::ParticleSystem* const> Particles() const noexcept { return _particles; }

protected:
    virtual engine::Routine PlayRoutine();
    void StartRoutine();
    void StopParticles() noexcept;
    [[nodiscard]] const ZombieFXServices& Context() const noexcept { return _context; }

private:
    ZombieFXServices _context;
    const config::ZombieFXSettings& _settings;
    bool _removeZombie;
    float _playTime;
    shared::ZombieFX _fxType = shared::ZombieFX::Unknown;
    std::vector<engine::ParticleSystem*> _particles;
    engine::ScheduleHandle _playRoutine;
    ZombieFXPool* _pool = nullptr;
    ZombieFXListener* _listener = nullptr;
};

}  // namespace gravetap::zombies
