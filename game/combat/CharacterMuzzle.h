// The flash at the mouth of one weapon model: a few particle systems started and stopped together.
#pragma once

#include <span>
#include <vector>

namespace gravetap::engine {
class ParticleSystem;
}

namespace gravetap::combat {

class CharacterMuzzle {
public:
    /// The systems must outlive the muzzle; null entries are dropped.
    explicit CharacterMuzzle(std::vector<engine::ParticleSystem*> particles);

    /// Each system alone: a muzzle's systems are siblings, not one tree.
    void Play();
    void Stop();

    [[nodiscard]] std::span<engine::ParticleSystem* const> Particles() const noexcept { return _particles; }

private:
    std::vector<engine::ParticleSystem*> _particles;
};

}  // namespace gravetap::combat
