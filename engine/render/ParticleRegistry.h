// The particle systems that are active and enabled right now: the renderer draws their particles
// without walking the scene, and joining or leaving the list never allocates once it has room.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace gravetap::engine {

class ParticleSystem;

class ParticleRegistry {
public:
    explicit ParticleRegistry(std::size_t capacity = 256) { _systems.reserve(capacity); }
    ParticleRegistry(const ParticleRegistry&) = delete;
    ParticleRegistry& operator=(const ParticleRegistry&) = delete;

    void Add(ParticleSystem& system);
    /// Order is not kept: the renderer sorts particles by depth anyway.
    void Remove(const ParticleSystem& system) noexcept;
    [[nodiscard]] std::span<ParticleSystem* const> Systems() const noexcept { return _systems; }

private:
    std::vector<ParticleSystem*> _systems;
};

}  // namespace gravetap::engine
