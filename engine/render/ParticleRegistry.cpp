// Swap-and-pop removal keeps the list dense.
#include "engine/render/ParticleRegistry.h"

#include <algorithm>

namespace gravetap::engine {

// Keeps raw pointers to particle systems it does not own: Add appends without checking for
// duplicates, and Remove ignores a system that is not listed.
void ParticleRegistry::Add(ParticleSystem& system) {
    _systems.push_back(&system);
}

void ParticleRegistry::Remove(const ParticleSystem& system) noexcept {
    const auto found = std::find(_systems.begin(), _systems.end(), &system);
    if (found != _systems.end()) {
        *found = _systems.back();
        _systems.pop_back();
    }
}

}  // namespace gravetap::engine
