// Particles are born at the object's world position (within the emit radius), heading inside a cone
// around its up axis, and keep their own world-space paths afterwards, so effects leave trails.
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/render/ParticleRegistry.h"
#include "engine/scene/Transform.h"

namespace gravetap::engine {

namespace {

/// A unit vector inside the cone of `spreadDegrees` around +y, uniform over the cap of the sphere.
glm::vec3 RandomDirectionInCone(IRandom& random, float spreadDegrees) noexcept {
    const float cosSpread = std::cos(glm::radians(spreadDegrees));
    // Equal steps in height cut equal areas from a sphere, so an evenly spread y covers the cap
    // evenly. At 60 degrees the cosine is 0.5, and a random value of 0.5 gives y = 0.75.
    const float y = 1.0F - random.Value() * (1.0F - cosSpread);
    // Rounding can push y * y just above 1; the clamp keeps the root from becoming NaN.
    const float ring = std::sqrt(std::max(0.0F, 1.0F - y * y));
    const float angle = random.Value() * glm::two_pi<float>();
    return {ring * std::cos(angle), y, ring * std::sin(angle)};
}

glm::vec3 RandomPointInSphere(IRandom& random, float radius) noexcept {
    if (radius <= 0.0F) {
        return glm::vec3{0.0F};
    }
    // At 180 degrees the cosine is -1, so y runs from 1 to -1 and the cone is the whole sphere.
    const glm::vec3 direction = RandomDirectionInCone(random, 180.0F);
    // Volume grows with the cube of the radius, so the cube root keeps points from crowding the
    // centre: a random value of 0.125 lands at half the radius.
    return direction * (radius * std::cbrt(random.Value()));
}

}  // namespace

ParticleSystem::ParticleSystem(ParticleRegistry& registry, const GameTime& time, IRandom& random,
                               const ParticleLook& look)
    : _registry(registry), _time(time), _random(random), _look(look) {
    _particles.resize(static_cast<std::size_t>(std::max(look.maxParticles, 1)));
    // There is no owner yet, so this only sets the flag; attaching the component lists it for
    // Update.
    ReceiveUpdate(true);
}

void ParticleSystem::Play() {
    if (_isPlaying) {
        return;
    }
    _isPlaying = true;
    _emissionDebt = 0.0F;
    Emit(static_cast<std::size_t>(std::max(_look.burstCount, 0)));
}

void ParticleSystem::Stop() noexcept {
    _isPlaying = false;
    _emissionDebt = 0.0F;
}

void ParticleSystem::Advance(float seconds) noexcept {
    if (seconds <= 0.0F) {
        return;
    }
    // Ageing comes before emission, so expired particles free their slots first and new ones are
    // not moved in the step that made them.
    Age(seconds);
    if (_isPlaying) {
        _emissionDebt += _look.emissionRate * seconds;
        const float whole = std::floor(_emissionDebt);
        // Only the fraction is carried over: at 30 per second and steps of 1/60 s the debt grows
        // by 0.5, giving one particle every second step. Emissions dropped by a full buffer are
        // not owed again.
        _emissionDebt -= whole;
        Emit(static_cast<std::size_t>(whole));
    }
}

void ParticleSystem::Update() {
    Advance(_time.deltaTime);
}

void ParticleSystem::OnEnable() {
    _registry.Add(*this);
}

void ParticleSystem::OnDisable() {
    _registry.Remove(*this);
    // Enabling the component again does not resume emission; Play has to be called anew.
    Stop();
    Clear();
}

void ParticleSystem::Age(float seconds) noexcept {
    const glm::vec3 pull{0.0F, -_look.gravity, 0.0F};
    std::size_t index = 0;
    while (index < _aliveCount) {
        Particle& particle = _particles[index];
        particle.age += seconds;
        if (particle.age >= particle.lifetime) {
            // Order does not matter to the renderer: the last one fills the gap.
            particle = _particles[_aliveCount - 1];
            --_aliveCount;
            // The index stays put, so the particle moved into this slot is still aged in this
            // step.
            continue;
        }
        // Velocity changes before position, so the step already moves with the new speed.
        particle.velocity += pull * seconds;
        particle.position += particle.velocity * seconds;
        const float life = particle.age / particle.lifetime;
        particle.colour = glm::mix(_look.startColour, _look.endColour, life);
        particle.alpha = glm::mix(_look.startAlpha, _look.endAlpha, life);
        particle.size = glm::mix(_look.startSize, _look.endSize, life) * particle.scale;
        ++index;
    }
}

void ParticleSystem::Emit(std::size_t count) noexcept {
    const std::size_t room = _particles.size() - _aliveCount;
    count = std::min(count, room);
    if (count == 0) {
        return;
    }
    const Transform& transform = GetTransform();
    const glm::vec3 origin = transform.Position();
    const glm::quat rotation = transform.Rotation();
    const glm::vec3 scale = transform.LossyScale();
    // Effects are scaled for bosses as a whole: sizes, spread and speed follow the largest axis.
    const float uniformScale = std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
    for (std::size_t made = 0; made < count; ++made) {
        // Live particles fill the front of the buffer. The slot may hold a dead particle's data,
        // so every field is written below.
        Particle& particle = _particles[_aliveCount++];
        const float speed = _look.speedMin + (_look.speedMax - _look.speedMin) * _random.Value();
        particle.position = origin + rotation * RandomPointInSphere(_random, _look.emitRadius) * uniformScale;
        particle.velocity =
            rotation * RandomDirectionInCone(_random, _look.spreadAngle) * (speed * uniformScale);
        particle.colour = _look.startColour;
        particle.alpha = _look.startAlpha;
        particle.scale = uniformScale;
        particle.size = _look.startSize * uniformScale;
        particle.age = 0.0F;
        particle.lifetime = _look.lifetime;
    }
}

}  // namespace gravetap::engine
