// The particle systems of one area attack, projectile or puddle, each on a child object of its
// own, made once when the object wakes and then only played and stopped.
#pragma once

#include <span>
#include <vector>

#include "engine/render/ParticleLook.h"

namespace gravetap::engine {
class ParticleSystem;
class Transform;
}  // namespace gravetap::engine

namespace gravetap::combat {

struct ProjectileServices;

class ProjectileParticles {
public:
    /// One system per look, on children of `owner` named "Particles0", "Particles1", …
    void Make(const ProjectileServices& context, engine::Transform& owner,
              std::span<const engine::ParticleLook> looks);
    void Play();
    void Stop() noexcept;
    [[nodiscard]] std::span<engine::ParticleSystem* const> Systems() const noexcept { return _systems; }

private:
    std::vector<engine::ParticleSystem*> _systems;
};

}  // namespace gravetap::combat
