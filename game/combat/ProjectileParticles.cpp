// Systems made at wake-up keep their buffers: playing a pooled object again allocates nothing.
#include "game/combat/ProjectileParticles.h"

#include <string>

#include "engine/render/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "game/combat/ProjectileServices.h"

namespace gravetap::combat {

// Appends to the list without clearing it, so a second call would add another full set of children
// whose names start again at 0. Systems() follows the order of the looks.
void ProjectileParticles::Make(const ProjectileServices& context, engine::Transform& owner,
                               std::span<const engine::ParticleLook> looks) {
    _systems.reserve(looks.size());
    for (std::size_t index = 0; index < looks.size(); ++index) {
        // A child for each look lets every system have an object of its own under the owner.
        engine::SceneObject& child = context.scene.CreateObject("Particles" + std::to_string(index), &owner);
        _systems.push_back(&child.AddComponent<engine::ParticleSystem>(context.particles, context.time,
                                                                       context.random, looks[index]));
    }
}

// Before Make the list is empty, and both Play and Stop then do nothing.
void ProjectileParticles::Play() {
    for (engine::ParticleSystem* system : _systems) {
        system->Play();
    }
}

void ProjectileParticles::Stop() noexcept {
    for (engine::ParticleSystem* system : _systems) {
        system->Stop();
    }
}

}  // namespace gravetap::combat
