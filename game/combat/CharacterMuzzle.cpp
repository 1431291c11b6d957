/*
 * Plays and stops a weapon's particle systems as one group, holding only borrowed pointers: nulls
 * go once, in the constructor, so the loops dereference without a check.
 */
#include "game/combat/CharacterMuzzle.h"

#include <algorithm>
#include <utility>

#include "engine/render/ParticleSystem.h"

namespace gravetap::combat {

CharacterMuzzle::CharacterMuzzle(std::vector<engine::ParticleSystem*> particles) : _particles(std::move(particles)) {
    std::erase(_particles, nullptr);
}

void CharacterMuzzle::Play() {
    for (engine::ParticleSystem* particles : _particles) {
        particles->Play();
    }
}

void CharacterMuzzle::Stop() {
    for (engine::ParticleSystem* particles : _particles) {
        particles->Stop();
    }
}

}  // namespace gravetap::combat
