// What every area attack, projectile and puddle is made with; all of it must outlive the objects.
// The pools copy it into each object they make.
#pragma once

namespace gravetap::engine {
class IRandom;
class ParticleRegistry;
class PhysicsWorld;
class Scene;
class Scheduler;
class TweenEngine;
struct GameTime;
}  // namespace gravetap::engine
namespace gravetap::core {
struct DotSettings;
}
namespace gravetap::zombies {
class ZombieCollection;
}

namespace gravetap::combat {

class IExplosionSound;
struct ProjectilesConfig;

struct ProjectileContext {
    engine::Scene& scene;
    engine::Scheduler& scheduler;
    engine::TweenEngine& tweens;
    engine::PhysicsWorld& physics;
    const engine::GameTime& time;
    engine::IRandom& random;
    engine::ParticleRegistry& particles;
    zombies::ZombieCollection& zombieCollection;
    const core::DotSettings& dotSettings;  ///< how long a puddle lies
    const ProjectilesConfig& looks;
    IExplosionSound* explosionSound = nullptr;  ///< null: the strikes are silent
};

}  // namespace gravetap::combat
