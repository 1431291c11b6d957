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
namespace gravetap::shared {
struct DotSettings;
}  // namespace gravetap::shared

namespace gravetap::zombies {
class ZombieCollection;
}

namespace gravetap::config {
struct ProjectilesConfig;
}  // namespace gravetap::config

namespace gravetap::combat {

class IExplosionSound;

struct ProjectileServices {
    engine::Scene& scene;
    engine::Scheduler& scheduler;
    engine::TweenEngine& tweens;
    engine::PhysicsWorld& physics;
    const engine::GameTime& time;
    engine::IRandom& random;
    engine::ParticleRegistry& particles;
    zombies::ZombieCollection& zombieCollection;
    const shared::DotSettings& dotSettings;  ///< how long a puddle lies
    const config::ProjectilesConfig& looks;
    IExplosionSound* explosionSound = nullptr;  ///< null: the strikes are silent
};

}  // namespace gravetap::combat
