// How one particle system looks and moves: how many particles it emits and how fast, where they go,
// how long they live and how their size and colour change over that life. Authored per effect.
#pragma once

#include <glm/vec3.hpp>
#include <string_view>
#include <vector>

#include "engine/config/ConfigReader.h"

namespace gravetap::engine {

struct ParticleLook {
    /// The most particles one system holds: its buffer is allocated whole at construction.
    static constexpr int MaxParticles = 10'000;
    int maxParticles = 32;        ///< the buffer's size, fixed at construction; extra emissions are dropped
    int burstCount = 0;           ///< particles emitted at once when the system starts
    float emissionRate = 0.0F;    ///< particles per second while it plays
    float lifetime = 0.5F;        ///< seconds each particle lives, above 0
    float speedMin = 1.0F;        ///< metres per second at birth
    float speedMax = 2.0F;        ///< at least speedMin
    float spreadAngle = 30.0F;    ///< degrees between the object's up axis and the widest direction, 0..180
    float emitRadius = 0.0F;      ///< metres: particles are born inside this sphere around the object
    float gravity = 0.0F;         ///< metres per second squared, pulling down (negative lifts)
    float startSize = 0.2F;       ///< metres across at birth
    float endSize = 0.0F;         ///< metres across at death
    glm::vec3 startColour{1.0F};  ///< linear RGB 0..1 at birth
    glm::vec3 endColour{1.0F};    ///< linear RGB 0..1 at death
    float startAlpha = 1.0F;      ///< opacity 0..1 at birth
    float endAlpha = 1.0F;        ///< opacity 0..1 at death

    /// Every field is required; throws ConfigError naming the file and the field.
    [[nodiscard]] static ParticleLook Read(const ConfigReader& reader);
    /// The looks of the array `key`, in order; an effect is drawn with all of them.
    [[nodiscard]] static std::vector<ParticleLook> ReadAll(const ConfigReader& reader, std::string_view key);
};

}  // namespace gravetap::engine
