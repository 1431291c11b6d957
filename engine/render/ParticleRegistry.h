// The particle systems that are active and enabled right now.
#pragma once

#include <cstddef>
#include <span>

#include "engine/render/DrawRegistry.h"

namespace gravetap::engine {

class ParticleSystem;

class ParticleRegistry final : public DrawRegistry<ParticleSystem> {
public:
    explicit ParticleRegistry(std::size_t capacity = 256) : DrawRegistry(capacity) {}

    [[nodiscard]] std::span<ParticleSystem* const> Systems() const noexcept { return Items(); }
};

}  // namespace gravetap::engine
