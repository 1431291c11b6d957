// Emits simple particles (position, velocity, colour, size, lifetime) from its object and moves them
// in world space by the loop's frame time. The buffer is allocated once, so playing allocates nothing.
// It is in the registry, for the renderer, exactly while it is active and enabled.
#pragma once

#include <cstddef>
#include <glm/vec3.hpp>
#include <span>
#include <vector>

#include "engine/loop/GameTime.h"
#include "engine/random/IRandom.h"
#include "engine/render/ParticleLook.h"
#include "engine/scene/Component.h"

namespace gravetap::engine {

class ParticleRegistry;

struct Particle {
    glm::vec3 position{0.0F};  ///< world space
    glm::vec3 velocity{0.0F};  ///< metres per second
    glm::vec3 colour{1.0F};    ///< linear RGB 0..1 now
    float alpha = 1.0F;        ///< opacity now
    float size = 0.0F;         ///< metres across now, after the object's scale
    float age = 0.0F;          ///< seconds since birth
    float lifetime = 0.0F;     ///< seconds it lives in all
    float scale = 1.0F;        ///< the object's scale at birth, applied to the look's sizes
};

class ParticleSystem : public Component {
public:
    /// The registry, the time (the loop's) and the randomness must outlive the component.
    ParticleSystem(ParticleRegistry& registry, const GameTime& time, IRandom& random,
                   const ParticleLook& look);

    /// Starts emitting: the burst at once, then the look's rate. Playing again while it plays changes
    /// nothing.
    void Play();
    /// Stops emitting; the particles alive live out their lifetime.
    void Stop() noexcept;
    /// Emitting.
    [[nodiscard]] bool IsPlaying() const noexcept { return _isPlaying; }
    /// Emitting, or particles still alive.
    [[nodiscard]] bool IsAlive() const noexcept { return _isPlaying || _aliveCount > 0; }
    /// Drops every particle alive at once.
    void Clear() noexcept { _aliveCount = 0; }

    [[nodiscard]] std::span<const Particle> Particles() const noexcept {
        return {_particles.data(), _aliveCount};
    }
    [[nodiscard]] std::size_t Capacity() const noexcept { return _particles.size(); }
    [[nodiscard]] const ParticleLook& Look() const noexcept { return _look; }

    /// Ages, moves and emits by `seconds` of game time.
    void Advance(float seconds) noexcept;

    void Update() override;
    void OnEnable() override;
    /// A system put away (a pooled effect) stops and forgets its particles.
    void OnDisable() override;

private:
    void Emit(std::size_t count) noexcept;
    void Age(float seconds) noexcept;

    ParticleRegistry& _registry;
    const GameTime& _time;
    IRandom& _random;
    ParticleLook _look;
    std::vector<Particle> _particles;
    std::size_t _aliveCount = 0;
    /// Emissions owed by the rate and not yet made: fractions carry over from frame to frame.
    float _emissionDebt = 0.0F;
    bool _isPlaying = false;
};

}  // namespace gravetap::engine
